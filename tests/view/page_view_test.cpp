// A browser that shows a page as HTML: drawn read-only, pictures from this computer only, set in a
// serif face where the page names none, Tab from link to link and out, a followed link as the
// runtime's navigation, a link to an anchor opening its page there, and the page and its links
// as a screen reader meets them.
#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QFontInfo>
#include <QImage>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>

#include "pages/error_page.h"
#include "runtime/browser.h"
#include "view/page_view.h"
#include "view_fixture.h"

namespace qkv {
namespace {

// A long page whose middle an anchor of each kind marks.
Text longPage() {
  Text html = u"<h1>Oben</h1>";
  for (int i = 0; i < 60; ++i) html += u"<p>Zeile</p>";
  html += u"<h2><a name=\"mitte\">Mitte</a></h2>";
  for (int i = 0; i < 60; ++i) html += u"<p>Zeile</p>";
  html += u"<h2 id=\"unten\">Unten</h2>";
  for (int i = 0; i < 60; ++i) html += u"<p>Zeile</p>";
  return html;
}

// Pages by address: "/p/lang.html" is long, "/p/kopf.html" has a heading and bold type,
// "/gross.html" is the program's error page for a page too large; every other address has two
// links and a picture from the net.
class TwoLinkPages : public PageHost {
 public:
  std::unique_ptr<Document> open(TextView address, Browser&) override {
    opened.push_back(toUtf8(address));
    if (address == u"/gross.html") return errorPage(address, u"Die Seite ist zu groß.");
    auto page = std::make_unique<Document>();
    if (address == u"/p/lang.html")
      page->setHtmlSource(longPage(), address);
    else if (address == u"/p/kopf.html")
      page->setHtmlSource(u"<title>Der Kopf</title><h1>Kopf</h1><p>Text und <b>fett</b></p>",
                          address);
    else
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
  Browser Page{
      this, "Page", {.top = 600, .width = 5000, .height = 3000, .accessibleName = u"Seite"}};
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
  // Follows a link of the shown page as a click does, and lets the page arrive.
  void follow(Reader& w, const char* href) {
    emit pageOf(w)->html().anchorClicked(QUrl(href));
    rt.advance(0);
    settle();
  }
  // The first words of the page's text at the top of the browser's view.
  QString topLine(Reader& w) {
    return pageOf(w)->html().cursorForPosition(QPoint(4, 4)).block().text();
  }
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

TEST_F(PageViewTest, APageWithoutAFontOfItsOwnIsSetInSerifWithLargerHeadingsAndBoldType) {
  auto& w = reading();
  for (const char* address : {"kopf.html", "/gross.html"}) {
    follow(w, address);
    const QTextDocument& page = *pageOf(w)->html().document();
    const QFontInfo face(page.defaultFont());
    EXPECT_EQ(face.family(), "Liberation Serif") << address;
    EXPECT_EQ(face.pointSizeF(), 12) << address;
    const QTextBlock heading = page.begin();
    const QTextBlock text = heading.next();
    EXPECT_GT(page.documentLayout()->blockBoundingRect(heading).height(),
              1.5 * page.documentLayout()->blockBoundingRect(text).height())
        << address << ": the heading is larger";
    const QTextFragment bold = (--text.end()).fragment();
    EXPECT_TRUE(QFontInfo(bold.charFormat().font().resolve(page.defaultFont())).bold())
        << address << ": " << bold.text().toStdString();
  }
}

TEST_F(PageViewTest, ALinkToAnAnchorOfAnotherPageOpensThatPageAtTheAnchor) {
  auto& w = reading();
  follow(w, "lang.html#mitte");
  EXPECT_EQ(pages.opened.back(), "/p/lang.html") << "the anchor is not part of the file";
  EXPECT_EQ(w.Page.locationUrl(), u"/p/lang.html#mitte");
  EXPECT_EQ(topLine(w), "Mitte");
  follow(w, "lang.html#unten");
  EXPECT_EQ(topLine(w), "Unten") << "an anchor named by its element's id";
  follow(w, "lang.html");
  EXPECT_EQ(topLine(w), "Oben") << "a page without an anchor opens at its top";
  follow(w, "#mitte");
  EXPECT_EQ(topLine(w), "Mitte") << "an anchor of the same page";
  EXPECT_EQ(pages.opened.back(), "/p/lang.html");
}

// The page is a document called by its title, or by its browser where it has none; its links are
// links, called by their words, focused while Tab marks them; pressing one follows it.
TEST_F(PageViewTest, AScreenReaderMeetsThePageAsADocumentWithItsLinks) {
  auto& w = reading();
  QAccessibleInterface* page = QAccessible::queryAccessibleInterface(&pageOf(w)->html());
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->role(), QAccessible::Document);
  EXPECT_EQ(page->text(QAccessible::Name), "Seite") << "a page without a title";
  EXPECT_TRUE(page->state().focused);
  EXPECT_FALSE(QAccessible::queryAccessibleInterface(pageOf(w))->state().focused)
      << "only the page holds the focus, not the pane around it";

  std::vector<QAccessibleInterface*> links;
  for (int i = 0; i < page->childCount(); ++i)
    if (page->child(i)->role() == QAccessible::Link) links.push_back(page->child(i));
  ASSERT_EQ(links.size(), 2u);
  EXPECT_EQ(links[0]->text(QAccessible::Name), "Eins");
  EXPECT_EQ(links[1]->text(QAccessible::Name), "Zwei");
  EXPECT_EQ(links[1]->parent(), page);
  EXPECT_EQ(page->indexOfChild(links[1]), page->childCount() - 1);
  EXPECT_TRUE(pageOf(w)->html().viewport()->rect().intersects(
      QRect(pageOf(w)->html().viewport()->mapFromGlobal(links[0]->rect().topLeft()),
            links[0]->rect().size())))
      << "the link stands where its words are drawn";
  EXPECT_FALSE(links[0]->state().focused);
  press(w, Qt::Key_Tab);
  EXPECT_TRUE(links[0]->state().focused) << "Tab marks the first link";
  EXPECT_FALSE(links[1]->state().focused);

  links[1]->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  rt.advance(0);
  settle();
  EXPECT_EQ(w.Page.locationUrl(), u"/zwei.html");

  follow(w, "/p/kopf.html");
  EXPECT_EQ(page->text(QAccessible::Name), "Der Kopf");
  for (int i = 0; i < page->childCount(); ++i)
    EXPECT_NE(page->child(i)->role(), QAccessible::Link) << "the links of the page before";
}

}  // namespace
}  // namespace qkv
