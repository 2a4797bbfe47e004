// A browser that shows a page as HTML: drawn read-only, pictures and style sheets of this computer
// only for a page of this computer, set in a serif face where the page names none, Tab from link to
// link and out, a followed link as the runtime's navigation, a link to an anchor opening its page
// there, and the page and its links as a screen reader meets them.
#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QClipboard>
#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextObjectInterface>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "pages/error_page.h"
#include "pages/page_bounds.h"
#include "pages/page_text.h"
#include "runtime/browser.h"
#include "view/page_view.h"
#include "view/qt_text.h"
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

constexpr const char16_t* kHeadPage =
    u"<title>Der Kopf</title><h1>Kopf</h1><p>Text und <b>fett</b></p>";
constexpr const char16_t* kLinkPage =
    u"<p>Start <a href=\"eins.html\">Eins</a> und <a href=\"../zwei.html\">Zwei</a>"
    u"<img src=\"http://example.org/x.png\"></p>";

// Pages by address: "/p/lang.html" is long, "/p/kopf.html" has a heading and bold type,
// "/gross.html" is the program's error page for a page too large, those in `more` are as given;
// every other address has two links and a picture from the net.
class TwoLinkPages : public PageHost {
 public:
  std::unique_ptr<Document> open(TextView address, Browser&) override {
    opened.push_back(toUtf8(address));
    if (address == u"/gross.html") return errorPage(address, u"Die Seite ist zu groß.");
    auto page = std::make_unique<Document>();
    if (auto given = more.find(Text(address)); given != more.end())
      page->setHtmlSource(given->second, address);
    else if (address == u"/p/lang.html")
      page->setHtmlSource(longPage(), address);
    else if (address == u"/p/kopf.html")
      page->setHtmlSource(kHeadPage, address);
    else
      page->setHtmlSource(kLinkPage, address);
    return page;
  }
  std::vector<std::string> opened;
  std::map<Text, Text> more;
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

TEST_F(PageViewTest, ThePageIsDrawnReadOnly) {
  auto& w = reading();
  view::PageView* page = pageOf(w);
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(page->showsHtml());
  EXPECT_TRUE(page->html().isReadOnly());
  EXPECT_TRUE(page->html().toPlainText().contains("Start Eins und Zwei"));
}

// The pictures laid out in the page that are the fixture's local one (12 x 8 pixels).
int localPicturesIn(const QTextDocument& page) {
  auto* images = page.documentLayout()->handlerForObject(QTextFormat::ImageObject);
  int found = 0;
  for (QTextBlock block = page.begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().isImageFormat() &&
          images->intrinsicSize(const_cast<QTextDocument*>(&page), it.fragment().position(),
                                it.fragment().charFormat()) == QSizeF(12, 8))
        ++found;
  return found;
}

// A page from the net names pictures and a style sheet of this computer in every way a page can:
// none is laid out, and the text keeps its colour. The same page of this computer shows them.
TEST_F(PageViewTest, APageFromTheNetLaysOutNothingOfThisComputer) {
  const QString picture = folder.filePath("bilder/punkt.png");
  const QString sheet = folder.filePath("rot.css");
  QFile css(sheet);
  ASSERT_TRUE(css.open(QIODevice::WriteOnly));
  css.write("p { color: #ff0000 }");
  css.close();
  const QString url = QUrl::fromLocalFile(picture).toString();
  const Text html = view::toText(
      "<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"" +
      QUrl::fromLocalFile(sheet).toString() + "\"></head><body background=\"" + url +
      "\"><p>Text</p><img src=\"" + url + "\"><img src=\"" + picture + "\"><table background=\"" +
      picture + "\"><tr><td style=\"background-image: url(" + url +
      ")\">Zelle</td></tr></table></body></html>");
  const Text local = view::toText(folder.filePath("bilder.html"));
  pages.more[u"http://example.org/bilder.html"] = html;
  pages.more[local] = html;
  auto& w = reading();
  const QTextDocument& page = *pageOf(w)->html().document();
  const auto textColour = [&] { return page.begin().charFormat().foreground().color(); };

  follow(w, view::toQString(local).toStdString().c_str());
  ASSERT_TRUE(page.toPlainText().contains("Zelle"));
  EXPECT_EQ(localPicturesIn(page), 2) << "a page of this computer keeps its pictures";
  EXPECT_EQ(textColour(), QColor(Qt::red)) << "and its style sheets";

  follow(w, "http://example.org/bilder.html");
  ASSERT_TRUE(page.toPlainText().contains("Zelle"));
  EXPECT_EQ(localPicturesIn(page), 0);
  EXPECT_NE(textColour(), QColor(Qt::red));
  EXPECT_EQ(page.rootFrame()->frameFormat().background().style(), Qt::NoBrush);

  // Qt's own ways to this computer stay closed also for a page that names the files itself:
  // the document reads no file: address, the picture handler loads no path.
  view::HtmlView& drawn = pageOf(w)->html();
  drawn.allowLocalFiles(false);
  drawn.setHtml("<img src=\"" + url + "\"><img src=\"" + picture + "\">");
  EXPECT_EQ(localPicturesIn(*drawn.document()), 0);
}

// The document Qt builds from a page, drawn as the view draws it.
QString qtDocument(const Text& html, const Text& address) {
  view::HtmlView drawn(nullptr);
  const QString where = view::toQString(address);
  drawn.allowLocalFiles(mayLoadLocalFiles(address));
  drawn.document()->setBaseUrl(where.startsWith('/') ? QUrl::fromLocalFile(where) : QUrl(where));
  drawn.setHtml(view::toQString(html));
  return drawn.document()->toHtml();
}

// The program's own pages and those of these tests: the document Qt builds from the bounded page
// is the one it builds from the page itself, at the address the page comes from.
TEST_F(PageViewTest, TheProgramsOwnPagesAreDrawnAsTheyAre) {
  struct Own {
    std::string name;
    Text html;
    Text address;
  };
  const std::filesystem::path program = QKV_PROGRAM_DIR;
  const Text here = fromUtf8((program / "hilfe1" / "seite.html").string());
  std::vector<Own> own = {
      {"error page",
       errorPage(u"http://example.org/gross.html", u"Die Seite ist zu groß.")->htmlSource(),
       u"http://example.org/gross.html"},
      {"plain text from the net",
       u"<pre>" + htmlEscaped(u"Zeile eins\n  Zeile <zwei> & \"drei\"\n\tvier\n\n") + u"</pre>",
       u"http://example.org/liesmich.txt"},
      {"long page", longPage(), here},
      {"head page", kHeadPage, here},
      {"link page", kLinkPage, u"http://example.org/seiten/seite.html"}};
  for (const auto& where : {program / "hilfe1", program / "daten"})
    for (const auto& file : std::filesystem::directory_iterator(where)) {
      if (!file.is_regular_file()) continue;
      std::ifstream in(file.path(), std::ios::binary);
      own.push_back({file.path().filename().string(),
                     decodePage(std::string(std::istreambuf_iterator<char>(in), {})),
                     fromUtf8(file.path().string())});
    }
  ASSERT_GT(own.size(), 10u);
  for (const Own& page : own) {
    EXPECT_EQ(qtDocument(boundedPage(page.html, page.address), page.address).toStdString(),
              qtDocument(page.html, page.address).toStdString())
        << page.name;
  }
}

TEST_F(PageViewTest, ACopyOfThePageLeavesOutTheBreaksOfLongWords) {
  const std::string word(450, 'x');
  pages.more[u"/p/wort.html"] = fromUtf8("<p>Ein " + word + " Wort</p>");
  auto& w = reading();
  follow(w, "wort.html");
  view::HtmlView& page = pageOf(w)->html();
  ASSERT_TRUE(page.toPlainText().contains(QChar(0x200B))) << "the long word may break";
  page.selectAll();
  page.copy();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromStdString("Ein " + word + " Wort"));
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
