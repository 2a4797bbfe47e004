// The browser's document as window code reaches it: loading at the next pass, forms and elements
// by index and name, quiet failures of missing targets, navigating again, windows discarded.
#include <functional>

#include "pages_fixture.h"

namespace qkv {
namespace {

using Strings = std::vector<std::string>;
using BrowserDocumentTest = testing::PagesFixture;
using testing::Host;

// Each test drives WebBrowser1 of a window through the fixture's runtime rt. navigate() records
// only the address, and the document appears when rt.advance(0) runs the next pass. Until then,
// and whenever a page, form or element is missing, the call logs a quiet failure and returns an
// empty value, so the calling code goes on. quietFailures() accumulates across the whole test, so
// its size counts every failure so far. journal holds what page handlers wrote.
TEST_F(BrowserDocumentTest, ALocalPageFinishesLoadingAtTheNextPass) {
  Host& w = rt.form<Host>();
  w.WebBrowser1.navigate(address("mco"));

  EXPECT_EQ(w.WebBrowser1.document(), nullptr);
  EXPECT_EQ(w.WebBrowser1.locationUrl(), address("mco"));
  w.WebBrowser1.form(0).element(u"Text").setValue(u"SOS");
  w.WebBrowser1.form(0).element(u"mors2").click();
  // Both statements fail, one failure each: before the pass the browser has an address but no
  // document.
  EXPECT_EQ(quietFailures(), (Strings{"no document in WebBrowser1", "no document in WebBrowser1"}));

  // The pass loads the page, and advance(0) moves no time, which is why now() still reads 0.
  rt.advance(0);
  ASSERT_NE(w.WebBrowser1.document(), nullptr);
  w.WebBrowser1.form(0).element(u"Text").setValue(u"SOS");
  w.WebBrowser1.form(0).element(u"mors2").click();
  // Clicking mors2 runs the page's code, which leaves its answer in the cw field.
  EXPECT_EQ(w.WebBrowser1.form(0).element(u"cw").value(), u"<SOS>");
  // These are still the two failures from before the pass, so none were added once the document
  // existed.
  EXPECT_EQ(quietFailures().size(), 2u);
  EXPECT_EQ(now(), 0.0);
}

TEST_F(BrowserDocumentTest, FormsAreFoundByIndexAndByNameAndTheirButtonsRunThePage) {
  Host& w = showing("mco");
  Browser& b = w.WebBrowser1;

  EXPECT_EQ(b.form(0).element(u"Text").value(), u"Anfang");
  // The name Steuerung reaches the same form as index 0.
  EXPECT_EQ(b.formNamed(u"Steuerung").element(u"Text").value(), u"Anfang");

  b.formNamed(u"FormularPHP").element(u"textinhalt").setValue(u"Grüße ä");
  EXPECT_EQ(b.form(1).element(u"textinhalt").value(), u"Grüße ä");
  EXPECT_EQ(b.form(0).element(u"Text").value(), u"Anfang");  // each form has its own fields

  b.form(0).element(u"Hilfe").click();
  // Changing hilfe.txt between the clicks changes the second entry, so the Hilfe button reads the
  // file at each click, not once at load.
  write("hilfe.txt", "Neuer Text");
  b.form(0).element(u"Hilfe").click();
  EXPECT_EQ(journal, (Strings{"Hilfe: Guten Tag", "Hilfe: Neuer Text"}));
  EXPECT_TRUE(quietFailures().empty());
}

TEST_F(BrowserDocumentTest, AMissingTargetFailsQuietlyOnceAndTheNextStatementRuns) {
  const std::string missingFile = (folder / "fehlt").string();
  struct Case {
    const char* name;
    const char* page;
    std::function<Text(Browser&)> statement;  // returns what it reads, if anything
    Strings log;
  };
  // Each case names the page to show, one statement on it and the whole log it must leave. A
  // missing page file logs two lines: its own and the missing document.
  const Case cases[] = {
      {"missing file",
       "fehlt",
       [](Browser& b) {
         b.form(0).element(u"Hilfe").click();
         return Text();
       },
       {"quiet-failure: no page file " + missingFile, "quiet-failure: no document in WebBrowser1"}},
      {"body of a missing file",
       "fehlt",
       [](Browser& b) {
         b.setBodyHtml(u"Text");
         return Text();
       },
       {"quiet-failure: no page file " + missingFile, "quiet-failure: no document in WebBrowser1"}},
      {"file without a page implementation",
       "blank.htm",
       [](Browser& b) {
         b.form(0).element(u"Hilfe").click();
         return Text();
       },
       {"quiet-failure: no form 0 in the document of WebBrowser1"}},
      {"form index beyond the forms",
       "mco",
       [](Browser& b) {
         // mco has forms 0 and 1, so index 2 lies past the end.
         b.form(2).element(u"textinhalt").setValue(u"x");
         return Text();
       },
       {"quiet-failure: no form 2 in the document of WebBrowser1"}},
      {"form name",
       "mco",
       [](Browser& b) {
         // Form names are matched with their case, so formularphp does not find FormularPHP.
         b.formNamed(u"formularphp").element(u"textinhalt").setValue(u"x");
         return Text();
       },
       {"quiet-failure: no form formularphp in the document of WebBrowser1"}},
      {"element",
       "mco",
       [](Browser& b) {
         b.form(0).element(u"Nochmal").click();
         return Text();
       },
       {"quiet-failure: no element Nochmal in form 0 of WebBrowser1"}},
      {"element read",
       "mco",
       [](Browser& b) { return b.formNamed(u"FormularPHP").element(u"Text").value(); },
       {"quiet-failure: no element Text in form FormularPHP of WebBrowser1"}},
      {"page code that fails",
       "mco",
       [](Browser& b) {
         // The failure of kaputt's handler is logged quietly and is not passed on to the window's
         // code.
         b.form(0).element(u"kaputt").click();
         return Text();
       },
       {"quiet-failure: handler failed: Skriptfehler"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing the log for each case keeps each case's expected lines exact.
    rt.log().clear();
    Host& w = showing(c.page);
    // The value starts non-empty so that an empty result proves the statement returned. Failed
    // reads and statements that read nothing both yield an empty Text.
    Text read = u"unread";
    bool nextRan = false;
    rt.run([&] {
      read = c.statement(w.WebBrowser1);
      // This is reached only if the failed statement let the window's code go on.
      nextRan = true;
    });
    EXPECT_TRUE(nextRan);
    EXPECT_EQ(read, u"");
    EXPECT_EQ(everything(), c.log);
    EXPECT_TRUE(journal.empty());
  }
}

TEST_F(BrowserDocumentTest, NavigatingAgainReplacesTheDocument) {
  Host& w = showing("mco");
  Browser& b = w.WebBrowser1;
  b.form(0).element(u"Text").setValue(u"geändert");

  b.navigate(address("pu"));
  EXPECT_EQ(b.form(0).element(u"Text").value(), u"");  // the old document is left at once
  // Navigating drops the old document before the new one arrives, so the read above is this test's
  // only failure.
  EXPECT_EQ(quietFailures(), Strings{"no document in WebBrowser1"});
  rt.advance(0);
  ASSERT_NE(b.document(), nullptr);
  EXPECT_EQ(b.document()->bodyText(), u".");

  // Of two navigations before a pass, the later one is shown; a page opened again starts afresh.
  b.navigate(address("blank.htm"));
  // Only the later navigation arrives. Its field shows Anfang rather than geändert because the
  // page is built anew.
  b.navigate(address("mco"));
  rt.advance(0);
  EXPECT_EQ(b.locationUrl(), address("mco"));
  EXPECT_EQ(b.form(0).element(u"Text").value(), u"Anfang");
  EXPECT_EQ(quietFailures().size(), 1u);
}

TEST_F(BrowserDocumentTest, APageButtonThatNavigatesItsOwnBrowserFinishesOnItsOwnPage) {
  host.localPages().add(u"weiter.htm", [this](const std::filesystem::path&) {
    auto page = std::make_unique<Document>();
    // The handler keeps a raw pointer to its own document so it can read it after navigating.
    page->addForm().field(u"Text", u"alt").button(u"weiter", [this, left = page.get()] {
      rt.form<Host>().WebBrowser1.navigate(address("mco"));
      journal.push_back(toUtf8(left->form(0)->element(u"Text")->value()));  // still there
    });
    return page;
  });
  // The page file has to exist even though code supplies the page; a missing file is reported as
  // no page file.
  write("weiter.htm", "");
  Host& w = showing("weiter.htm");
  w.WebBrowser1.form(0).element(u"weiter").click();
  rt.advance(0);
  EXPECT_EQ(journal, Strings{"alt"});
  EXPECT_EQ(w.WebBrowser1.form(0).element(u"Text").value(), u"Anfang");
}

TEST_F(BrowserDocumentTest, ABrowserOfADiscardedWindowForwardsToTheFreshWindow) {
  // The window's start-up navigates to startPage, so the pass after creating the window loads mco.
  Host::startPage = address("mco");
  Host& old = rt.form<Host>();
  rt.advance(0);
  old.WebBrowser1.form(0).element(u"Text").setValue(u"alt");

  rt.run([&] {
    old.unload();
    // The touch creates the fresh window, whose start-up navigates; its page is still loading.
    EXPECT_EQ(old.WebBrowser1.form(0).element(u"Text").value(), u"");
    Host& fresh = rt.form<Host>();
    EXPECT_NE(&fresh, &old);
    // This lets the fresh window's page load while the code is still running.
    pause(0);
    old.WebBrowser1.form(0).element(u"Text").setValue(u"neu");
    // A write through the discarded window's browser lands in the fresh window's document.
    EXPECT_EQ(fresh.WebBrowser1.form(0).element(u"Text").value(), u"neu");
    EXPECT_EQ(old.WebBrowser1.document(), fresh.WebBrowser1.document());
  });
  // This is the one read made while the fresh page was still loading.
  EXPECT_EQ(quietFailures(), Strings{"no document in WebBrowser1"});
}

TEST_F(BrowserDocumentTest, AWindowDiscardedWhileItsPageLoadsLeavesNothingBehind) {
  Host::startPage = address("mco");
  rt.run([&] { rt.form<Host>().unload(); });
  // The load begun by the discarded window's start-up comes to nothing: no window reopens and no
  // failure is logged.
  rt.advance(0);
  EXPECT_FALSE(rt.isOpen<Host>());
  EXPECT_TRUE(quietFailures().empty());
}

}  // namespace
}  // namespace qkv
