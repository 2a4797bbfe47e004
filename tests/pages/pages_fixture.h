#pragma once
// A runtime with the program's page host on a temporary program folder, a probe page registered
// under "mco" and "sprecher.html", and a window with a browser.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "pages/local_page.h"
#include "pages/program_page_host.h"
#include "runtime/browser.h"
#include "runtime/controls.h"
#include "support/runtime_fixture.h"

namespace qkv::testing {

// A page with two forms. Its button `mors2` converts `Text` into `cw`; `Hilfe` reads the file
// "hilfe.txt" next to the page into the journal, as the speech page reads its hand-over file.
class ProbePage : public LocalPage {
 public:
  ProbePage(std::filesystem::path file, std::vector<std::string>& journal)
      : LocalPage(std::move(file)) {
    addForm(u"Steuerung")
        .field(u"Text", u"Anfang")
        .field(u"cw")
        .button(u"mors2", [this] { setValueOf(u"cw", u"<" + valueOf(u"Text") + u">"); })
        .button(u"Hilfe", [this, &journal] { journal.push_back("Hilfe: " + handOver()); })
        .button(u"kaputt", [] { throw std::runtime_error("Skriptfehler"); });
    addForm(u"FormularPHP").field(u"textinhalt");
  }

 private:
  std::string handOver() const {
    std::ifstream in(folder() / "hilfe.txt");
    std::string line;
    std::getline(in, line);
    return line;
  }
};

// A window whose start-up navigates its browser to `startPage` when one is set.
struct Host : Form {
  static constexpr const char* kName = "Host";
  static inline Text startPage;
  Host() : Form(kName, {}) {
    Load = [this] {
      if (!startPage.empty()) WebBrowser1.navigate(startPage);
    };
  }
  TextBox Text1{this, "Text1"};
  Browser WebBrowser1{this, "WebBrowser1", {.left = 9840, .top = 4440}};  // outside the window
};

class PagesFixture : public RuntimeFixture {
 protected:
  PagesFixture() : base(makeTemporaryFolder()), folder(base / "program"), host(folder) {
    std::filesystem::create_directories(folder / "daten");
    write("mco", "<html>Morse</html>");
    write("daten/sprecher.html", "<html>Sprecher</html>");
    write("blank.htm", "leer\r\nzweite Zeile");
    write("pu", ".");
    write("hilfe.txt", "Guten Tag");
    auto probe = [this](const std::filesystem::path& file) {
      return std::make_unique<ProbePage>(file, journal);
    };
    host.localPages().add(u"mco", probe);
    host.localPages().add(u"sprecher.html", probe);
    rt.setPageHost(&host);
    Host::startPage.clear();
  }
  ~PagesFixture() override {
    std::error_code ignored;
    std::filesystem::remove_all(base, ignored);
  }

  // The address of a page as window code writes it: the program folder, a backslash, the name.
  Text address(std::string_view page) const {
    return fromUtf8(folder.string() + "\\" + std::string(page));
  }
  void write(const std::filesystem::path& relative, std::string_view content) {
    std::ofstream(folder / relative, std::ios::binary) << content;
  }
  // Navigates the window's browser and lets the page finish loading.
  Host& showing(std::string_view page) {
    Host& w = rt.form<Host>();
    w.WebBrowser1.navigate(address(page));
    rt.advance(0);
    return w;
  }
  // Every entry of the log, as "channel: detail".
  std::vector<std::string> everything() {
    std::vector<std::string> out;
    for (const auto& e : rt.log().entries()) out.push_back(e.channel + ": " + toUtf8(e.detail));
    return out;
  }

  static std::filesystem::path makeTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qkv-pages-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    return pattern;
  }

  std::filesystem::path base;    // holds the program folder, and files outside it
  std::filesystem::path folder;  // the program folder
  ProgramPageHost host;
  std::vector<std::string> journal;  // what the probe page's code did
};

}  // namespace qkv::testing
