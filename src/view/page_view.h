#pragma once
// What a browser control shows. A page that comes as HTML (a help page, a web page, an error
// page, the speech page) is drawn read-only by a QTextBrowser, after the one step that bounds
// what any page may cost Qt to draw (pages/page_bounds.h): it runs no scripts, loads pictures
// only from this computer and only for a page of this computer, and hands every followed link to
// the program, which navigates the runtime's browser. A page of our own shows its picture
// instead.

#include <QLabel>
#include <QStackedWidget>
#include <QTextBrowser>
#include <functional>
#include <vector>

namespace qkv::view {

// Draws HTML; never anything from the net, and pictures and style sheets of this computer only
// for a page of this computer. A page without a font of its own is set as a web browser sets
// it: in a scalable serif face at 12 points, whatever font the browser control's design names,
// so that headings and bold show as their tags say.
class HtmlView : public QTextBrowser {
 public:
  explicit HtmlView(QWidget* parent);
  // Whether the page shown may load this computer's pictures and style sheets.
  void allowLocalFiles(bool allowed) { localFiles_ = allowed; }
  QVariant loadResource(int type, const QUrl& name) override;

 protected:
  // Copies leave out the zero-width spaces that break up a page's long runs of text.
  QMimeData* createMimeDataFromSelection() const override;

 private:
  bool localFiles_ = false;
};

// A link of the page: where its words stand in the document, its address as the page writes it,
// and its words.
struct PageLink {
  int start, end;
  QString href;
  QString words;
};

class PageView : public QStackedWidget {
 public:
  explicit PageView(QWidget* parent);

  void showPicture(const QPixmap& picture);
  // Draws the page unless it shows already; `address` is where its pictures are found. The page
  // opens at the anchor of that name where one is given and the page has it, else at its top.
  void showHtml(const QString& source, const QString& address, const QString& anchor = {});
  bool showsHtml() const { return currentWidget() == html_; }

  // Marks the next (or previous) link of the page for the keyboard; false, and no link marked,
  // when there is none that way, so that Tab leaves the browser.
  bool moveAmongLinks(bool forward);
  // Follows the marked link, as Enter does; false when none is marked.
  bool followMarkedLink();

  // The links of the page shown, in reading order; none while it shows a picture. They are the
  // same until the page changes, which counts up `pageNumber`.
  const std::vector<PageLink>& links() const;
  int pageNumber() const { return pageNumber_; }
  // Marks the link for the keyboard, as Tab does, and shows it; false when there is none such.
  bool markLink(int index);
  // Whether the link is the one marked.
  bool marked(int index) const;
  // Where the link's words stand, in the page's own coordinates.
  QRect linkPlace(int index) const;

  // A link followed by a click or by Enter, its address as the page writes it.
  std::function<void(const QString& href)> linkFollowed;

  QLabel& picture() { return *picture_; }
  HtmlView& html() { return *html_; }

 private:
  QLabel* picture_;
  HtmlView* html_;
  QString source_, address_;
  int pageNumber_ = 0;
  mutable std::vector<PageLink> links_;
  mutable int linksOfPage_ = -1;
};

}  // namespace qkv::view
