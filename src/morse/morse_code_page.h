#pragma once
// The Morse page `mco` in the Morse window's hidden browser. Its first form holds the fields Text
// (plain text) and cw (Morse), the button mors2, which writes the Morse of Text into cw, and the
// button Text1, which writes the text of cw into Text.

#include "pages/local_page.h"

namespace qkv {

class MorseCodePage : public LocalPage {
 public:
  explicit MorseCodePage(std::filesystem::path file);
};

}  // namespace qkv
