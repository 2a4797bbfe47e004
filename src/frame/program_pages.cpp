#include "frame/program_pages.h"

#include "frame/speech_page.h"
#include "morse/morse_code_page.h"
#include "pages/local_page.h"

namespace qkv {

namespace {

// The help window's own page: a quiet page whose stop has nothing to stop.
class HelpWindowPage : public LocalPage {
 public:
  explicit HelpWindowPage(std::filesystem::path file) : LocalPage(std::move(file)) {
    addForm(u"hilfe").button(u"stop", [] {});
  }
};

}  // namespace

void registerProgramPages(PageRegistry& registry) {
  registry.add<SpeechPage>(u"sp");
  registry.add<HelpWindowPage>(u"blank.htm");
  registry.add<MorseCodePage>(u"mco");
}

}  // namespace qkv
