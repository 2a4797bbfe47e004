// The editing model of a focused browser: Ctrl+A selects the page's text, Ctrl+C copies it.
#include "pages_fixture.h"

namespace qkv {
namespace {

using BrowserKeysTest = testing::PagesFixture;
using testing::Host;

// Each case focuses WebBrowser1 on a shown page, sends keys, runs a pass and checks the clipboard.
// The clipboard starts as vorher, so any case that copies nothing leaves it unchanged. Ctrl+A
// selects the body's text and Ctrl+C copies the selection. A body set through setBodyHtml is
// copied exactly as written, markup and line breaks included.
TEST_F(BrowserKeysTest, CtrlAAndCtrlCPutTheBodyTextOnTheClipboard) {
  struct Case {
    const char* name;
    const char* page;
    const char16_t* body;  // written into the body first unless null
    const char16_t* keys;
    Text clipboard;
  };
  const Case cases[] = {
      {"page file as it stands", "pu", nullptr, u"^a^c", u"."},
      {"body set by the window, taken as written", "blank.htm", u"Brief <b>&\r\n  zwei", u"^a^c",
       u"Brief <b>&\r\n  zwei"},
      {"copy without a selection", "pu", nullptr, u"^c", u"vorher"},
      {"other keys", "pu", nullptr, u"x{DEL}^v", u"vorher"},
      {"page not found", "fehlt", nullptr, u"^a^c", u"vorher"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rt.clipboard().setText(u"vorher");
    Host& w = showing(c.page);
    w.show();
    if (c.body) w.WebBrowser1.setBodyHtml(c.body);
    w.WebBrowser1.setFocus();
    SendKeys(c.keys);
    rt.advance(0);
    EXPECT_EQ(rt.clipboard().text(), c.clipboard);
  }
}

TEST_F(BrowserKeysTest, ANewBodyClearsTheSelection) {
  Host& w = showing("blank.htm");
  w.show();
  w.WebBrowser1.setFocus();
  rt.clipboard().setText(u"vorher");
  SendKeys(u"^a");
  rt.advance(0);
  // Replacing the body drops the selection that Ctrl+A made, so the following Ctrl+C copies
  // nothing.
  w.WebBrowser1.setBodyHtml(u"neu");
  SendKeys(u"^c");
  rt.advance(0);
  EXPECT_EQ(rt.clipboard().text(), u"vorher");
}

}  // namespace
}  // namespace qkv
