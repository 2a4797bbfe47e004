#include "view/page_view.h"

#include <QFileInfo>
#include <QImage>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QUrl>
#include <memory>
#include <vector>

#include "pages/page_bounds.h"
#include "view/qt_text.h"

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

namespace {

constexpr QChar kZeroWidthSpace(0x200B);

// What a page that may not load this computer's files gets for any picture or style sheet: never
// nothing, as for nothing Qt reads a file: address itself, and its picture handler loads the
// path the page names. A picture shows as Qt's sign for a missing one.
QVariant nothingOfThisComputer(int type) {
  if (type != QTextDocument::ImageResource) return QVariant(QString());
  static const QImage missing = [] {
    QImage sign(QStringLiteral(":/qt-project.org/styles/commonstyle/images/file-16.png"));
    if (sign.isNull()) {
      sign = QImage(1, 1, QImage::Format_ARGB32);
      sign.fill(Qt::transparent);
    }
    return sign;
  }();
  return missing;
}

}  // namespace

QVariant HtmlView::loadResource(int type, const QUrl& name) {
  if (!localFiles_) return nothingOfThisComputer(type);
  // Style sheets and pictures of this computer only: a page never reaches the net by itself.
  const QUrl resolved = source().isValid() ? source().resolved(name) : name;
  if (!resolved.isLocalFile() || !QFileInfo(resolved.toLocalFile()).isFile()) return {};
  if (type == QTextDocument::ImageResource) return QImage(resolved.toLocalFile());
  return QTextBrowser::loadResource(type, resolved);
}

QMimeData* HtmlView::createMimeDataFromSelection() const {
  const std::unique_ptr<QMimeData> copied(QTextBrowser::createMimeDataFromSelection());
  auto* copy = new QMimeData;
  if (copied->hasText()) copy->setText(copied->text().remove(kZeroWidthSpace));
  if (copied->hasHtml()) copy->setHtml(copied->html().remove(kZeroWidthSpace));
  return copy;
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
  if (!showsHtml() && source_.isEmpty()) return;
  const bool focused = html_->hasFocus();
  setFocusProxy(nullptr);
  if (focused) setFocus(Qt::OtherFocusReason);
  setCurrentWidget(picture_);
  source_.clear();
  address_.clear();
  ++pageNumber_;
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
    html_->allowLocalFiles(mayLoadLocalFiles(toText(address)));
    html_->setHtml(toQString(boundedPage(toText(source), toText(address))));
    html_->moveCursor(QTextCursor::Start);
    ++pageNumber_;
  }
  // Scrolled once the page is laid out, also when it shows for the first time only later.
  if (!anchor.isEmpty()) html_->scrollToAnchor(anchor);
}

const std::vector<PageLink>& PageView::links() const {
  if (linksOfPage_ == pageNumber_) return links_;
  links_.clear();
  linksOfPage_ = pageNumber_;
  if (!showsHtml()) return links_;
  const QTextDocument& document = *html_->document();
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const QTextCharFormat format = fragment.charFormat();
      if (!format.isAnchor() || format.anchorHref().isEmpty()) continue;
      const int start = fragment.position(), end = start + fragment.length();
      if (!links_.empty() && links_.back().end == start &&
          links_.back().href == format.anchorHref()) {
        links_.back().end = end;
        links_.back().words += fragment.text();
      } else {
        links_.push_back({start, end, format.anchorHref(), fragment.text()});
      }
    }
  }
  for (PageLink& link : links_) link.words = link.words.remove(kZeroWidthSpace).simplified();
  return links_;
}

bool PageView::markLink(int index) {
  if (index < 0 || index >= static_cast<int>(links().size())) return false;
  QTextCursor cursor = html_->textCursor();
  cursor.setPosition(links()[index].start);
  cursor.setPosition(links()[index].end, QTextCursor::KeepAnchor);
  html_->setTextCursor(cursor);
  html_->ensureCursorVisible();
  return true;
}

bool PageView::marked(int index) const {
  if (index < 0 || index >= static_cast<int>(links().size())) return false;
  const QTextCursor cursor = html_->textCursor();
  return cursor.selectionStart() == links()[index].start &&
         cursor.selectionEnd() == links()[index].end;
}

QRect PageView::linkPlace(int index) const {
  if (index < 0 || index >= static_cast<int>(links().size())) return {};
  QTextCursor cursor = html_->textCursor();
  cursor.setPosition(links()[index].start);
  QRect place = html_->cursorRect(cursor);
  cursor.setPosition(links()[index].end);
  place = place.united(html_->cursorRect(cursor));
  return QRect(html_->viewport()->mapTo(this, place.topLeft()), place.size());
}

bool PageView::moveAmongLinks(bool forward) {
  if (!showsHtml()) return false;
  QTextCursor cursor = html_->textCursor();
  const bool marked = cursor.hasSelection();
  const int at = cursor.selectionStart();
  const std::vector<PageLink>& links = this->links();
  const PageLink* next = nullptr;
  if (forward) {
    for (const PageLink& link : links)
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
  for (const PageLink& link : links())
    if (link.start == cursor.selectionStart() && link.end == cursor.selectionEnd()) {
      emit html_->anchorClicked(QUrl(link.href));
      return true;
    }
  return false;
}

}  // namespace qkv::view
