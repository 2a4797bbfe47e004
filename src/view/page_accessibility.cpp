/*
 * Gives a screen reader the links of a browser control's HTML page as children of the page's
 * document. PageAccessible wraps Qt's own interface for the HtmlView, forwarding most calls to it
 * and appending one LinkAccessible per link after Qt's own children. Link interfaces are
 * registered with QAccessible, and their ids are kept until the page number changes, at which
 * point they are deleted and made anew. A link reads its words, place and marking from the
 * PageView on each call, so it holds no copy of the page's state. A press goes through the
 * program's loop by way of PageHandling, while a focus request marks the link at once.
 */
#include "view/page_accessibility.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QPointer>
#include <QTextDocument>
#include <QWindow>
#include <vector>

#include "view/accessibility.h"
#include "view/page_view.h"

namespace qkv::view {

namespace {

// One link of the page, valid while the page it was found on shows.
class LinkAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  // Keeps the page number from when the link was found, so that a later page with the same link
  // count does not revive this interface.
  LinkAccessible(PageView& page, int index, const PageHandling& handling)
      : page_(&page), pageNumber_(page.pageNumber()), index_(index), handling_(handling) {}

  // The QPointer becomes null once the page widget is destroyed; a new page counts the number up,
  // so the check fails then too.
  bool isValid() const override {
    return page_ && page_->pageNumber() == pageNumber_ &&
           index_ < static_cast<int>(page_->links().size());
  }
  // No object of its own: the page's document widget stays the page's alone.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return page_ ? page_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return page_ ? QAccessible::queryAccessibleInterface(&page_->html()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    if (!isValid()) return {};
    const PageLink& link = page_->links()[index_];
    if (t == QAccessible::Name) return link.words;
    if (t == QAccessible::Description) return link.href;
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return {};
    const QRect place = page_->linkPlace(index_);
    return QRect(page_->mapToGlobal(place.topLeft()), place.size());
  }
  QAccessible::Role role() const override { return QAccessible::Link; }
  QAccessible::State state() const override {
    QAccessible::State state;
    if (!isValid() || !page_->isVisible()) {
      state.invisible = true;
      return state;
    }
    state.focusable = true;
    state.linked = true;
    // Focused only while the document widget has the focus and the cursor's selection spans
    // exactly this link.
    state.focused = QApplication::focusWidget() == &page_->html() && page_->marked(index_);
    const QRect place = page_->linkPlace(index_);
    // linkPlace is in the page's coordinates, so it is compared with page_->rect(), not with the
    // screen.
    if (!liesInsideWindow(*page_) || !page_->rect().intersects(place)) state.offscreen = true;
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
  }

  // Pressing the link follows it, as Enter on the marked link does, from the program's loop once
  // the press is answered (a page may open a message box); focusing it marks it at once.
  QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
  // Any name other than the press action is handled as setFocusAction.
  void doAction(const QString& name) override {
    if (!isValid()) return;
    if (name != pressAction()) {
      mark(page_, pageNumber_, index_, handling_.focusBrowser);
      return;
    }
    if (!handling_.pressBrowser) return;
    // The step captures the page pointer, number and index by value, not this, because by the time
    // it runs this interface may have been deleted by forgetLinks.
    handling_.pressBrowser([page = page_, number = pageNumber_, index = index_,
                            focus = handling_.focusBrowser](Control&) {
      if (mark(page, number, index, focus)) page->followMarkedLink();
    });
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  // Gives the browser the focus and marks the link, while the page it was found on shows.
  static bool mark(const QPointer<PageView>& page, int number, int index,
                   const std::function<void()>& focusBrowser) {
    // The check is made again after focusBrowser runs, so a page it changed or removed is not
    // marked.
    if (!page || page->pageNumber() != number) return false;
    if (focusBrowser) focusBrowser();
    return page && page->pageNumber() == number && page->markLink(index);
  }

  QPointer<PageView> page_;
  int pageNumber_;
  int index_;
  PageHandling handling_;
};

class PageAccessible : public QAccessibleInterface {
 public:
  PageAccessible(QAccessibleInterface* qt, PageView& page, PageHandling handling)
      : qt_(qt), page_(&page), handling_(std::move(handling)) {}
  // Deletes the link interfaces first, then Qt's interface, which this object took over; an id of
  // 0 means Qt's interface was never registered, so nothing is deleted.
  ~PageAccessible() override {
    forgetLinks();
    if (const QAccessible::Id id = QAccessible::uniqueId(qt_))
      QAccessible::deleteAccessibleInterface(id);
  }

  bool isValid() const override { return page_ && qt_->isValid(); }
  QObject* object() const override { return qt_->object(); }
  QWindow* window() const override { return qt_->window(); }
  QAccessibleInterface* parent() const override { return qt_->parent(); }
  // A marked link stands in as the focused child only while the document widget itself holds the
  // focus.
  QAccessibleInterface* focusChild() const override {
    for (int i = 0; i < linkCount(); ++i)
      if (page_->marked(i) && QApplication::focusWidget() == &page_->html()) return link(i);
    return qt_->focusChild();
  }
  int childCount() const override { return qt_->childCount() + linkCount(); }
  // Qt's children come first and links follow. For example, with 2 own children and 3 links, index
  // 3 gives link(1).
  QAccessibleInterface* child(int index) const override {
    const int own = qt_->childCount();
    return index < own ? qt_->child(index) : link(index - own);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int i = 0; i < linkCount(); ++i)
      if (link(i) == child) return qt_->childCount() + i;
    return qt_->indexOfChild(child);
  }
  // Links are tested before Qt's children because they lie over the document's own area; both the
  // point and link rects are in screen coordinates.
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int i = 0; i < linkCount(); ++i)
      if (link(i)->rect().contains(x, y)) return link(i);
    return qt_->childAt(x, y);
  }
  // Called by the page's title; a page without one by the browser that shows it.
  QString text(QAccessible::Text t) const override {
    // A title that is only whitespace simplifies to empty and falls back to the browser's name, or
    // to an empty name when browserName is not set.
    if (t == QAccessible::Name && page_) {
      const QString title =
          page_->html().document()->metaInformation(QTextDocument::DocumentTitle).simplified();
      if (!title.isEmpty()) return title;
      return handling_.browserName ? handling_.browserName() : QString();
    }
    return qt_->text(t);
  }
  void setText(QAccessible::Text t, const QString& text) override { qt_->setText(t, text); }
  QRect rect() const override { return qt_->rect(); }
  QAccessible::Role role() const override { return QAccessible::Document; }
  QAccessible::State state() const override {
    QAccessible::State state = qt_->state();
    if (page_ && !liesInsideWindow(*page_)) state.offscreen = true;
    // Overrides Qt's focus flag, so the page reads as focused exactly when its document widget has
    // the keyboard focus.
    state.focused = page_ && QApplication::focusWidget() == &page_->html();
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return qt_->interface_cast(type);
  }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    return qt_->relations(match);
  }
  void virtual_hook(int id, void* data) override { qt_->virtual_hook(id, data); }

 private:
  int linkCount() const { return page_ ? static_cast<int>(page_->links().size()) : 0; }

  // One interface per link of the page shown; a new page brings new ones.
  QAccessibleInterface* link(int index) const {
    if (!page_ || index < 0 || index >= linkCount()) return nullptr;
    // A new page makes every cached interface stale, so all of them are deleted before any new one
    // is made.
    if (linksOfPage_ != page_->pageNumber()) {
      forgetLinks();
      linksOfPage_ = page_->pageNumber();
    }
    // Slots that are filled later hold id 0, which stands for no interface.
    if (links_.size() <= static_cast<size_t>(index)) links_.resize(index + 1, 0);
    // An id of 0, or one whose interface is gone, yields nothing, so a new interface is made.
    if (QAccessibleInterface* known = QAccessible::accessibleInterface(links_[index])) return known;
    auto* made = new LinkAccessible(*page_, index, handling_);
    // Once registered, the interface is owned by QAccessible's cache and is deleted through its
    // id.
    links_[index] = QAccessible::registerAccessibleInterface(made);
    return made;
  }
  void forgetLinks() const {
    for (QAccessible::Id id : links_)
      if (id && QAccessible::accessibleInterface(id)) QAccessible::deleteAccessibleInterface(id);
    links_.clear();
  }

  QAccessibleInterface* qt_;
  QPointer<PageView> page_;
  PageHandling handling_;
  // Mutable because link() and forgetLinks() fill the cache from const accessors.
  mutable std::vector<QAccessible::Id> links_;
  mutable int linksOfPage_ = -1;
};

}  // namespace

// The returned interface owns qt and deletes it when it is destroyed itself.
QAccessibleInterface* pageInterface(QAccessibleInterface* qt, PageView& page,
                                    PageHandling handling) {
  return new PageAccessible(qt, page, std::move(handling));
}

}  // namespace qkv::view
