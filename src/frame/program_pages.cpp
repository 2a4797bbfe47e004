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

// A page that shows one Morse sign, "." or "-": select-all and copy put exactly the sign on the
// clipboard.
class SignPage : public LocalPage {
 public:
  SignPage(std::filesystem::path file, TextView sign) : LocalPage(std::move(file)) {
    setBodyHtml(sign);
  }
};

}  // namespace

void registerProgramPages(PageRegistry& registry) {
  registry.add<SpeechPage>(u"sp");
  registry.add<HelpWindowPage>(u"blank.htm");
  registry.add(u"pu", [](const std::filesystem::path& file) {
    return std::make_unique<SignPage>(file, u".");
  });
  registry.add(u"st", [](const std::filesystem::path& file) {
    return std::make_unique<SignPage>(file, u"-");
  });
  registry.add<MorseCodePage>(u"mco");
  // The Morse window's hand-over page: its body shows the handed-over text as it was written.
  registry.add<LocalPage>(u"TEXT.HTM");
}

}  // namespace qkv
