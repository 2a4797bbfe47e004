#include "view/page_view.h"

#include <QFileInfo>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QUrl>
#include <vector>

namespace qkv::view {

HtmlView::HtmlView(QWidget* parent) : QTextBrowser(parent) {
  // Every part of the font set here, so that none comes from the browser control's design font.
  QFont page(QStringLiteral("Liberation Serif"));
  page.setStyleHint(QFont::Serif);
  page.setPointSizeF(12);
  page.setWeight(QFont::Normal);
  page.setItalic(false);
  page.setUnderline(false);
  setFont(page);
  setReadOnly(true);
  setOpenLinks(false);
  setOpenExternalLinks(false);
  setTextInteractionFlags(Qt::TextBrowserInteraction);
  setFocusPolicy(Qt::ClickFocus);
}

QVariant HtmlView::loadResource(int type, const QUrl& name) {
  // Style sheets and pictures of this computer only: a page never reaches the net by itself.
  const QUrl resolved = source().isValid() ? source().resolved(name) : name;
  if (!resolved.isLocalFile() || !QFileInfo(resolved.toLocalFile()).isFile()) return {};
  if (type == QTextDocument::ImageResource) return QImage(resolved.toLocalFile());
  return QTextBrowser::loadResource(type, resolved);
}

PageView::PageView(QWidget* parent)
    : QStackedWidget(parent), picture_(new QLabel(this)), html_(new HtmlView(this)) {
  picture_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  picture_->setBackgroundRole(QPalette::Window);
  picture_->setAutoFillBackground(true);
  addWidget(picture_);
  addWidget(html_);
  setCurrentWidget(picture_);
  QObject::connect(html_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
    const QString href = url.toString();
    if (href.startsWith('#')) {
      html_->scrollToAnchor(url.fragment());
    } else if (linkFollowed) {
      linkFollowed(href);
    }
  });
}

// The page that shows holds the keyboard focus: the HTML view its own, a picture none, so that the
// browser itself keeps it. A focus handed to a page out of sight would leave the window to give it
// to any widget it likes.
void PageView::showPicture(const QPixmap& picture) {
  picture_->setPixmap(picture);
  const bool focused = html_->hasFocus();
  setFocusProxy(nullptr);
  if (focused) setFocus(Qt::OtherFocusReason);
  setCurrentWidget(picture_);
  source_.clear();
  address_.clear();
}

void PageView::showHtml(const QString& source, const QString& address, const QString& anchor) {
  setCurrentWidget(html_);
  const bool focused = hasFocus();
  setFocusProxy(html_);
  if (focused) html_->setFocus(Qt::OtherFocusReason);
  const bool drawn = source == source_ && address == address_;
  if (!drawn) {
    source_ = source;
    address_ = address;
    // The document's own address lets relative pictures resolve; setHtml loads nothing itself.
    const QUrl base = address.startsWith('/') ? QUrl::fromLocalFile(address) : QUrl(address);
    html_->document()->setMetaInformation(QTextDocument::DocumentUrl, base.toString());
    html_->document()->setBaseUrl(base);
    html_->setHtml(source);
    html_->moveCursor(QTextCursor::Start);
  }
  // Scrolled once the page is laid out, also when it shows for the first time only later.
  if (!anchor.isEmpty()) html_->scrollToAnchor(anchor);
}

namespace {

struct Link {
  int start, end;
  QString href;
};

// The page's links in reading order.
std::vector<Link> linksOf(const QTextDocument& document) {
  std::vector<Link> links;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const QTextCharFormat format = fragment.charFormat();
      if (!format.isAnchor() || format.anchorHref().isEmpty()) continue;
      const int start = fragment.position(), end = start + fragment.length();
      if (!links.empty() && links.back().end == start && links.back().href == format.anchorHref())
        links.back().end = end;
      else
        links.push_back({start, end, format.anchorHref()});
    }
  }
  return links;
}

}  // namespace

bool PageView::moveAmongLinks(bool forward) {
  if (!showsHtml()) return false;
  QTextCursor cursor = html_->textCursor();
  const bool marked = cursor.hasSelection();
  const int at = cursor.selectionStart();
  const std::vector<Link> links = linksOf(*html_->document());
  const Link* next = nullptr;
  if (forward) {
    for (const Link& link : links)
      if (marked ? link.start > at : link.start >= at) {
        next = &link;
        break;
      }
  } else if (marked) {
    for (auto it = links.rbegin(); it != links.rend(); ++it)
      if (it->start < at) {
        next = &*it;
        break;
      }
  } else if (!links.empty()) {
    next = &links.back();  // Shift+Tab into the page comes to its last link
  }
  if (!next) {
    cursor.clearSelection();
    cursor.setPosition(forward ? 0 : html_->document()->characterCount() - 1);
    html_->setTextCursor(cursor);
    return false;
  }
  cursor.setPosition(next->start);
  cursor.setPosition(next->end, QTextCursor::KeepAnchor);
  html_->setTextCursor(cursor);
  html_->ensureCursorVisible();
  return true;
}

bool PageView::followMarkedLink() {
  if (!showsHtml()) return false;
  const QTextCursor cursor = html_->textCursor();
  if (!cursor.hasSelection()) return false;
  for (const Link& link : linksOf(*html_->document()))
    if (link.start == cursor.selectionStart() && link.end == cursor.selectionEnd()) {
      emit html_->anchorClicked(QUrl(link.href));
      return true;
    }
  return false;
}

}  // namespace qkv::view
