/*
 * Serves the speech page from its file: the constructor declares the form the help browser reads,
 * then loads the file's bytes and decodes them as the page's HTML.
 */
#include "helpbrowser/voice_page.h"

#include <fstream>
#include <iterator>

#include "pages/page_text.h"
#include "platform/platform.h"

namespace qkv::wegweiser {

VoicePage::VoicePage(std::filesystem::path file) : LocalPage(std::move(file)) {
  addForm(u"sprecher").field(u"stimme").button(u"erkennung", [this] { recognise(); });
  std::ifstream in(this->file(), std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  setHtmlSource(decodePage(bytes), fromUtf8(this->file().string()));
}

void VoicePage::recognise() {
  // An empty voice name becomes "keine Stimme", the exact text that Form1::Command7_Click tests
  // for.
  const std::string voice = platform().speech.germanVoice();
  setValueOf(u"stimme", voice.empty() ? Text(u"keine Stimme") : fromUtf8(voice));
}

void registerHelpBrowserPages(PageRegistry& registry) {
  registry.add<VoicePage>(u"sprecher.html");
}

}  // namespace qkv::wegweiser
