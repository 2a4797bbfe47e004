// Which document an address gives: a registered page of the program folder, a plain page file,
// or none.
#include <stdexcept>

#include "pages_fixture.h"

namespace qkv {
namespace {

using Strings = std::vector<std::string>;
using ProgramPageHostTest = testing::PagesFixture;
using testing::Host;

// Each case navigates the one Host window and checks whether a document appears, whether it has a
// form (a registered page) or only body text (a plain file), and which quiet failure is logged.
TEST_F(ProgramPageHostTest, AnAddressGivesThePageTheFileOrNothing) {
  enum Shows { Implementation, PlainText, Nothing };
  // "MCO" differs from the registered "mco" only in case, and both files exist side by side, so
  // this case expects a case-sensitive file system.
  write("MCO", "gross");
  // base is the folder above the program folder, so "..\\mco" points to a real file and must still
  // be refused.
  std::ofstream(base / "mco") << "daneben";
  // The factory for this registered page throws, and its message must appear in the "failed to
  // open" failure.
  host.localPages().add(u"kaputt", [](const std::filesystem::path&) -> std::unique_ptr<Document> {
    throw std::runtime_error("Datei beschädigt");
  });
  // The file has to exist so that the factory is reached instead of the "no page file" failure.
  write("kaputt", "");
  const std::string p = folder.string();
  struct Case {
    Text address;
    Shows shows;
    Text text;            // the body text of a plain page
    std::string failure;  // the quiet failure of the navigation, "" for none
  };
  const Case cases[] = {
      {address("mco"), Implementation, u"", ""},
      {fromUtf8(p + "/mco"), Implementation, u"", ""},
      {address("daten\\sprecher.html"), Implementation, u"", ""},
      {address("MCO"), PlainText, u"gross", ""},  // the registry tells case apart
      {address("blank.htm"), PlainText, u"leer\r\nzweite Zeile", ""},
      {fromUtf8(p + "/./daten/../pu"), PlainText, u".", ""},
      {address("fehlt"), Nothing, u"", "no page file " + p + "/fehlt"},
      {address("daten"), Nothing, u"", "no page file " + p + "/daten"},
      {address("..\\mco"), Nothing, u"", "page outside the program folder: " + p + "/../mco"},
      {address("kaputt"), Nothing, u"", "page " + p + "/kaputt failed to open: Datei beschädigt"},
      {u"http://www.example.org/kv/chat1.php", Nothing, u"",
       "remote page not served: http://www.example.org/kv/chat1.php"},
      {u"HTTPS://www.example.org/", Nothing, u"",
       "remote page not served: HTTPS://www.example.org/"},
      {u"mco", Nothing, u"", "no page at address mco"},
      {u"about:blank", Nothing, u"", "no page at address about:blank"},
      {u"", Nothing, u"", "no page at address "},
  };
  Host& w = rt.form<Host>();
  for (const Case& c : cases) {
    SCOPED_TRACE(toUtf8(c.address));
    // Clearing the log for each case leaves quietFailures() holding only this navigation's
    // failure.
    rt.log().clear();
    w.WebBrowser1.navigate(c.address);
    rt.advance(0);
    Document* shown = w.WebBrowser1.document();
    EXPECT_EQ(shown != nullptr, c.shows != Nothing);
    EXPECT_EQ(quietFailures(), c.failure.empty() ? Strings{} : Strings{c.failure});
    // form(0) and bodyText() need a document, so a case without one ends here.
    if (!shown) continue;
    EXPECT_EQ(shown->form(0) != nullptr, c.shows == Implementation);
    if (c.shows == PlainText) {
      EXPECT_EQ(shown->bodyText(), c.text);
    }
  }
}

TEST_F(ProgramPageHostTest, WithoutAPageHostANavigationGivesNoDocument) {
  // With no page host, even a registered address gives no document, and the failure names the full
  // address.
  rt.setPageHost(nullptr);
  Host& w = rt.form<Host>();
  w.WebBrowser1.navigate(address("mco"));
  rt.advance(0);
  EXPECT_EQ(w.WebBrowser1.document(), nullptr);
  EXPECT_EQ(quietFailures(), Strings{"no page host to open " + toUtf8(address("mco"))});
}

}  // namespace
}  // namespace qkv
