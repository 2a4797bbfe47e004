// A browser that shows a page as HTML: drawn read-only, pictures from this computer only, Tab from
// link to link and out, and a followed link as the runtime's navigation.
#include <QImage>
#include <QTextBrowser>

#include "runtime/browser.h"
#include "view/page_view.h"
#include "view_fixture.h"

namespace qkv {
namespace {

// Pages by address: "/p/index.html" has two links and a picture from the net.
class TwoLinkPages : public PageHost {
 public:
  std::unique_ptr<Document> open(TextView address, Browser&) override {
    opened.push_back(toUtf8(address));
    auto page = std::make_unique<Document>();
    page->setHtmlSource(
        u"<p>Start <a href=\"eins.html\">Eins</a> und "
        u"<a href=\"../zwei.html\">Zwei</a><img src=\"http://example.org/x.png\">"
        u"</p>",
        address);
    return page;
  }
  std::vector<std::string> opened;
};

struct Reader : Form {
  static constexpr const char* kName = "Reader";
  Reader() : Form(kName, {.clientWidth = 6000, .clientHeight = 4500}) {}
  Button Before{this, "Before", {.caption = u"Vor", .width = 900, .height = 375}};
  Browser Page{this, "Page", {.top = 600, .width = 5000, .height = 3000}};
  Button After{this, "After", {.caption = u"Nach", .top = 3800, .width = 900, .height = 375}};
  std::vector<std::string> events;
};

class PageViewTest : public testing::ViewFixture {
 protected:
  PageViewTest() { rt.setPageHost(&pages); }
  view::PageView* pageOf(Reader& w) { return dynamic_cast<view::PageView*>(view.widgetOf(w.Page)); }
  Reader& reading() {
    auto& w = shown<Reader>();
    rt.run([&] {
      w.Page.navigate(u"/p/index.html");
      w.Page.setFocus();
    });
    rt.advance(0);
    settle();
    return w;
  }
  std::string focusName() { return rt.focused() ? rt.focused()->name() : "none"; }
  TwoLinkPages pages;
};

TEST_F(PageViewTest, ThePageIsDrawnReadOnlyWithoutPicturesFromTheNet) {
  auto& w = reading();
  view::PageView* page = pageOf(w);
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(page->showsHtml());
  EXPECT_TRUE(page->html().isReadOnly());
  EXPECT_TRUE(page->html().toPlainText().contains("Start Eins und Zwei"));
  EXPECT_FALSE(page->html()
                   .loadResource(QTextDocument::ImageResource, QUrl("http://example.org/x.png"))
                   .isValid());
}

TEST_F(PageViewTest, TabWalksTheLinksAndLeavesTheBrowserEnterFollowsTheMarkedOne) {
  auto& w = reading();
  ASSERT_EQ(focusName(), "Page");
  press(w, Qt::Key_Tab);
  EXPECT_EQ(focusName(), "Page");
  EXPECT_EQ(pageOf(w)->html().textCursor().selectedText(), "Eins");
  press(w, Qt::Key_Tab);
  EXPECT_EQ(pageOf(w)->html().textCursor().selectedText(), "Zwei");
  press(w, Qt::Key_Tab);
  EXPECT_EQ(focusName(), "After") << "after the last link Tab leaves the browser";

  rt.run([&] { w.Page.setFocus(); });
  settle();
  press(w, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(pageOf(w)->html().textCursor().selectedText(), "Zwei") << "Shift+Tab comes in last";
  press(w, Qt::Key_Return);
  rt.advance(0);
  EXPECT_EQ(pages.opened, (std::vector<std::string>{"/p/index.html", "/zwei.html"}));
  EXPECT_EQ(w.Page.locationUrl(), u"/zwei.html");
}

TEST_F(PageViewTest, AClickedLinkIsResolvedAgainstThePage) {
  auto& w = reading();
  emit pageOf(w)->html().anchorClicked(QUrl("eins.html"));
  rt.advance(0);
  EXPECT_EQ(w.Page.locationUrl(), u"/p/eins.html");
}

}  // namespace
}  // namespace qkv
