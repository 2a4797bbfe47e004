#pragma once
// The speech page daten/sprecher.html, which the help browser asks for the installed voice. Its
// first form holds the field `stimme` (element 0) and the button `erkennung`, whose click writes
// the speech engine's German voice into the field, or "keine Stimme" when there is none. The
// page's file gives what the small browser shows.

#include "pages/local_page.h"
#include "pages/page_registry.h"

namespace qkv::wegweiser {

class VoicePage : public LocalPage {
 public:
  explicit VoicePage(std::filesystem::path file);

 private:
  void recognise();
};

// Registers the help browser's pages of our own.
void registerHelpBrowserPages(PageRegistry& registry);

}  // namespace qkv::wegweiser
