/*
 * Builds the form morsen on the local page; its two buttons convert between the Text and cw fields
 * through the Morse codec.
 */
#include "morse/morse_code_page.h"

#include "morse/morse_codec.h"

namespace qkv {

MorseCodePage::MorseCodePage(std::filesystem::path file) : LocalPage(std::move(file)) {
  addForm(u"morsen")
      .field(u"Text")
      .field(u"cw")
      .button(u"mors2", [this] { setValueOf(u"cw", encodeMorse(valueOf(u"Text"))); })
      .button(u"Text1", [this] { setValueOf(u"Text", decodeMorse(valueOf(u"cw"))); });
}

}  // namespace qkv
