#include "view/accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QHash>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegion>
#include <QWidget>

#include "runtime/controls.h"
#include "runtime/form.h"
#include "runtime/runtime.h"
#include "view/accessible_names.h"
#include "view/page_accessibility.h"
#include "view/page_view.h"
#include "view/qt_text.h"
#include "view/view_context.h"

namespace qkv::view {

namespace {

ViewContext* current = nullptr;
bool askingQt = false;  // while Qt's own interface for a control is made

// Whether a keyboard user's Tab reaches the control: a screen reader announces only those as
// focusable. A click may still give the others the focus.
bool inTabOrder(Control& control) {
  return control.canTakeFocus() && control.tabStop() && control.enabled();
}

// Whether the widget, drawn in front of its siblings behind it, hides them: a see-through label,
// an image drawn on its container and a shape's outline do not; widgets that show no control
// (the focus mark) neither.
bool hidesWhatLiesBehind(const QWidget& widget) {
  if (widget.isHidden() || !current) return false;
  const Target target = current->bindings.targetOf(&widget);
  if (!target.control || target.widget != &widget) return false;
  switch (target.control->kind()) {
    case ControlKind::Image:
    case ControlKind::Shape:
      return false;
    case ControlKind::Label:
      return !target.control->transparent();
    default:
      return true;
  }
}

// The part of the holder that the siblings in front of `widget` cover, in the holder's
// coordinates. Qt keeps a widget's children in their order from back to front.
QRegion coveredInFront(const QWidget& widget, const QWidget& holder) {
  QRegion covered;
  bool inFront = false;
  for (const QObject* child : holder.children()) {
    if (child == &widget) {
      inFront = true;
    } else if (inFront && child->isWidgetType()) {
      const auto* sibling = static_cast<const QWidget*>(child);
      if (hidesWhatLiesBehind(*sibling)) covered += sibling->geometry();
    }
  }
  return covered;
}

// Whether the widget shows on screen: shown, and some part of it inside its window.
bool showing(const QWidget& widget) {
  return widget.isVisible() && liesInsideWindow(widget);
}

// An entry of a list as Qt describes it, with the list's state in front of it: focused only while
// the list has the keyboard focus (Qt calls the current entry focused at any time), and showing
// only while the list shows. It finds Qt's entry by its id at every question, so an entry that Qt
// dropped with the list's old contents leaves it invalid, never dangling.
class EntryAccessible : public QAccessibleInterface {
 public:
  EntryAccessible(QAccessible::Id qt, QWidget* list) : qtId_(qt), list_(list) {}

  QAccessibleInterface* qt() const { return QAccessible::accessibleInterface(qtId_); }

  bool isValid() const override { return list_ && qt() && qt()->isValid(); }
  QObject* object() const override { return isValid() ? qt()->object() : nullptr; }
  QWindow* window() const override { return isValid() ? qt()->window() : nullptr; }
  QAccessibleInterface* childAt(int x, int y) const override {
    return isValid() ? qt()->childAt(x, y) : nullptr;
  }
  QAccessibleInterface* parent() const override { return isValid() ? qt()->parent() : nullptr; }
  QAccessibleInterface* child(int index) const override {
    return isValid() ? qt()->child(index) : nullptr;
  }
  int childCount() const override { return isValid() ? qt()->childCount() : 0; }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return isValid() ? qt()->indexOfChild(child) : -1;
  }
  QString text(QAccessible::Text t) const override { return isValid() ? qt()->text(t) : QString(); }
  void setText(QAccessible::Text t, const QString& text) override {
    if (isValid()) qt()->setText(t, text);
  }
  QRect rect() const override { return isValid() ? qt()->rect() : QRect(); }
  QAccessible::Role role() const override { return isValid() ? qt()->role() : QAccessible::NoRole; }
  QAccessible::State state() const override {
    if (!isValid()) return {};
    QAccessible::State state = qt()->state();
    if (!list_->hasFocus()) state.focused = false;
    if (!showing(*list_)) state.offscreen = true;
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return isValid() ? qt()->interface_cast(type) : nullptr;
  }

 private:
  QAccessible::Id qtId_;
  QPointer<QWidget> list_;
};

// Qt's interface for the widget, with the view's rules in front of it. Qt registers its own
// interface for the widget when the view asks for it; the view's then takes the widget's place in
// the registry, so every later question about the widget reaches it. Qt's interface keeps an id
// that nobody learns, and goes with the view's.
class ControlAccessible : public QAccessibleInterface,
                          public QAccessibleActionInterface,
                          public QAccessibleEditableTextInterface {
 public:
  ControlAccessible(QAccessibleInterface* qt, QWidget* widget) : qt_(qt), widget_(widget) {}
  ~ControlAccessible() override {
    for (QAccessible::Id entry : entries_)
      if (QAccessible::accessibleInterface(entry)) QAccessible::deleteAccessibleInterface(entry);
    if (const QAccessible::Id id = QAccessible::uniqueId(qt_))
      QAccessible::deleteAccessibleInterface(id);
  }

  bool isValid() const override { return qt_->isValid(); }
  QObject* object() const override { return qt_->object(); }
  QWindow* window() const override { return qt_->window(); }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    return qt_->relations(match);
  }
  QAccessibleInterface* focusChild() const override { return entry(qt_->focusChild()); }
  QAccessibleInterface* childAt(int x, int y) const override { return entry(qt_->childAt(x, y)); }
  QAccessibleInterface* parent() const override { return qt_->parent(); }
  QAccessibleInterface* child(int index) const override { return entry(qt_->child(index)); }
  int childCount() const override { return qt_->childCount(); }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (auto it = entries_.cbegin(); it != entries_.cend(); ++it)
      if (QAccessible::accessibleInterface(it.value()) == child)
        return qt_->indexOfChild(QAccessible::accessibleInterface(it.key()));
    return qt_->indexOfChild(child);
  }
  // A control is called by its own name only, never by the frame around it, where Qt would take
  // a nameless box's name from the frame's caption (a status line). Where the name is not the
  // caption, the caption follows as its description: a counter's number, a placeholder.
  QString text(QAccessible::Text t) const override {
    if (Control* control = this->control()) {
      if (t == QAccessible::Name) return accessibleNameOf(*control);
      if (t == QAccessible::Description && showsCaption(control->kind())) {
        const QString caption = plainCaption(control->rawCaption()).trimmed();
        if (!caption.isEmpty() && !accessibleNameOf(*control).contains(caption)) return caption;
      }
    }
    if (t == QAccessible::Name && widget_ && !widget_->accessibleName().isEmpty())
      return widget_->accessibleName();
    // The picture a browser shows for a page of the program's own is called by the browser.
    if (t == QAccessible::Name && widget_ && current &&
        dynamic_cast<PageView*>(widget_->parentWidget()))
      if (Control* browser = current->bindings.targetOf(widget_).control)
        return accessibleNameOf(*browser);
    return qt_->text(t);
  }
  void setText(QAccessible::Text t, const QString& text) override {
    if (t == QAccessible::Value && qt_->editableTextInterface()) {
      replaceText(0, qt_->text(QAccessible::Value).size(), text);
      return;
    }
    qt_->setText(t, text);
  }
  QRect rect() const override { return qt_->rect(); }
  QColor foregroundColor() const override { return qt_->foregroundColor(); }
  QColor backgroundColor() const override { return qt_->backgroundColor(); }
  void virtual_hook(int id, void* data) override { qt_->virtual_hook(id, data); }

  QAccessible::Role role() const override {
    // A window is a frame to a screen reader, a fixed dialog a dialog; Qt calls a plain widget's
    // window a client area.
    if (widget_ && widget_->isWindow() && current) {
      const Form* form = current->bindings.targetOf(widget_).form;
      return form && form->borderStyle() == BorderStyle::FixedDialog ? QAccessible::Dialog
                                                                     : QAccessible::Window;
    }
    if (Control* control = this->control()) {
      if (actsAsButton(*control)) return QAccessible::Button;
      // Qt calls a radio button that does not deselect its group by itself a check box.
      if (control->kind() == ControlKind::OptionButton) return QAccessible::RadioButton;
    }
    return qt_->role();
  }

  QAccessible::State state() const override {
    QAccessible::State state = qt_->state();
    if (widget_ && !liesInsideWindow(*widget_)) state.offscreen = true;
    if (Control* control = this->control()) state.focusable = inTabOrder(*control);
    // Only the widget that holds the keyboard focus is focused; Qt calls a widget focused also
    // while the focus sits in the widget it hands the focus on to (a page in its pane, a box's
    // inner field), and a screen reader would then hear two focused things at once.
    if (widget_ && !widget_->isWindow() && QApplication::focusWidget() != widget_)
      state.focused = false;
    return state;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ActionInterface && (clickable() || qtActions()))
      return static_cast<QAccessibleActionInterface*>(this);
    if (type == QAccessible::EditableTextInterface && qt_->editableTextInterface())
      return static_cast<QAccessibleEditableTextInterface*>(this);
    return qt_->interface_cast(type);
  }

  // A screen reader's edit of a text box is the user's typing: made from the program's loop as a
  // press is, only where the user could type (the box there, enabled and not locked, no message box
  // open), and handed to the runtime as typing is. Qt would write the widget behind the runtime's
  // back, even a locked one.
  void deleteText(int start, int end) override {
    editSoon([=](QAccessibleEditableTextInterface& qt) { qt.deleteText(start, end); });
  }
  void insertText(int offset, const QString& text) override {
    editSoon([=](QAccessibleEditableTextInterface& qt) { qt.insertText(offset, text); });
  }
  void replaceText(int start, int end, const QString& text) override {
    editSoon([=](QAccessibleEditableTextInterface& qt) { qt.replaceText(start, end, text); });
  }

  // Pressing or toggling a control is the user's left click at its middle, which the runtime
  // answers, the button's going down included: a key that keys as it goes down keys. Qt would
  // tick a check box behind the runtime's back. A label or picture that acts as a button is
  // pressed. The press is answered at once and clicks from the program's loop right after.
  // Focusing a control is the runtime's focus.
  QStringList actionNames() const override {
    Control* control = this->control();
    if (control && actsAsButton(*control)) return {pressAction()};
    return qtActions() ? qtActions()->actionNames() : QStringList{};
  }
  void doAction(const QString& name) override {
    Control* control = this->control();
    if (clickable() && (name == pressAction() || name == toggleAction())) {
      pressSoon(*current, *widget_, [](Control& pressed) { pressed.userClickAtCentre(); });
      return;
    }
    // The runtime owns the focus: it moves it, runs the focus events and activates the window.
    if (control && current && name == setFocusAction()) {
      current->rt.runFromOutside([control] { control->setFocus(); });
      // Where the control had the focus already, its window is brought to the user all the same.
      if (widget_ && control->hasFocus()) widget_->window()->activateWindow();
      return;
    }
    if (qtActions()) qtActions()->doAction(name);
  }
  QStringList keyBindingsForAction(const QString& name) const override {
    return qtActions() ? qtActions()->keyBindingsForAction(name) : QStringList{};
  }

 private:
  Control* control() const {
    if (!current || !widget_) return nullptr;
    const Target target = current->bindings.targetOf(widget_);
    return target.widget == widget_ ? target.control : nullptr;
  }
  // Whether the user's click on the control runs its click in the runtime.
  bool clickable() const {
    Control* control = this->control();
    if (!control || !current) return false;
    switch (control->kind()) {
      case ControlKind::Button:
      case ControlKind::CheckBox:
      case ControlKind::OptionButton:
        return true;
      default:
        return actsAsButton(*control);
    }
  }
  QAccessibleActionInterface* qtActions() const { return qt_->actionInterface(); }

  void editSoon(std::function<void(QAccessibleEditableTextInterface&)> edit) {
    if (!current || !widget_) return;
    pressSoon(*current, *widget_, [widget = widget_, edit = std::move(edit)](Control& box) {
      if (box.kind() == ControlKind::TextBox && static_cast<TextBox&>(box).locked()) return;
      if (!widget || isReadOnly(*widget)) return;
      // The interface of the moment: the one asked may have gone with its widget's window.
      auto* now = dynamic_cast<ControlAccessible*>(QAccessible::queryAccessibleInterface(widget));
      QAccessibleEditableTextInterface* qt = now ? now->qt_->editableTextInterface() : nullptr;
      if (!qt) return;
      edit(*qt);
      // Qt's line edit takes the edit as the program's own writing; the user made it.
      if (auto* line = qobject_cast<QLineEdit*>(widget.data())) emit line->textEdited(line->text());
    });
  }
  static bool isReadOnly(const QWidget& widget) {
    if (auto* line = qobject_cast<const QLineEdit*>(&widget)) return line->isReadOnly();
    if (auto* editor = qobject_cast<const QPlainTextEdit*>(&widget)) return editor->isReadOnly();
    return false;
  }

  // An entry of a list (a list box, a combo box's drop-down list) with the list's state in front
  // of Qt's; any other child as Qt has it. One interface per entry for as long as Qt keeps it.
  QAccessibleInterface* entry(QAccessibleInterface* qtChild) const {
    if (!qtChild || !qobject_cast<QAbstractItemView*>(widget_.data())) return qtChild;
    const QAccessible::Id qtId = QAccessible::uniqueId(qtChild);
    if (QAccessibleInterface* known = QAccessible::accessibleInterface(entries_.value(qtId)))
      return known;
    forgetDroppedEntries();
    auto* made = new EntryAccessible(qtId, widget_);
    entries_.insert(qtId, QAccessible::registerAccessibleInterface(made));
    return made;
  }
  // The entries whose Qt entry went with the list's old contents.
  void forgetDroppedEntries() const {
    for (auto it = entries_.begin(); it != entries_.end();) {
      if (QAccessible::accessibleInterface(it.key())) {
        ++it;
        continue;
      }
      if (QAccessible::accessibleInterface(it.value()))
        QAccessible::deleteAccessibleInterface(it.value());
      it = entries_.erase(it);
    }
  }

  QAccessibleInterface* qt_;
  QPointer<QWidget> widget_;
  mutable QHash<QAccessible::Id, QAccessible::Id> entries_;  // Qt's entry to the view's
};

// An entry of a menu bar that does nothing and only stands between others (" + "): a separator
// to a screen reader, which nothing presses. Qt would offer it as an entry to press.
class SeparatorEntry : public QAccessibleInterface {
 public:
  SeparatorEntry(QAction* action, QMenuBar* bar) : action_(action), bar_(bar) {}

  bool isValid() const override { return action_ && bar_; }
  QObject* object() const override { return action_; }
  QWindow* window() const override { return bar_ ? bar_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return bar_ ? QAccessible::queryAccessibleInterface(bar_) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text) const override { return {}; }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return {};
    const QRect place = bar_->actionGeometry(action_);
    return QRect(bar_->mapToGlobal(place.topLeft()), place.size());
  }
  QAccessible::Role role() const override { return QAccessible::Separator; }
  QAccessible::State state() const override {
    QAccessible::State state;
    if (!isValid() || !action_->isVisible() || !bar_->isVisible()) state.invisible = true;
    return state;
  }

 private:
  QPointer<QAction> action_;
  QPointer<QMenuBar> bar_;
};

// Whether the menu item does nothing when chosen: no click of its own and no items under it.
bool inert(Control& item) {
  if (item.Click) return false;
  for (Control* other : item.owner().controls())
    if (other && other->container() == &item) return false;
  return true;
}

QAccessibleInterface* entryInterface(QAction* action) {
  Control* item = current->bindings.menuItemOf(action);
  if (!item || !inert(*item)) return nullptr;
  for (QObject* holder : action->associatedObjects())
    if (auto* bar = qobject_cast<QMenuBar*>(holder)) return new SeparatorEntry(action, bar);
  return nullptr;
}

// The page view whose document the widget draws; nullptr for any other widget.
PageView* pageDrawnBy(QWidget& widget) {
  auto* page = dynamic_cast<PageView*>(widget.parentWidget());
  return page && &widget == &page->html() ? page : nullptr;
}

QAccessibleInterface* controlInterface(const QString& className, QObject* object) {
  if (askingQt || !current) return nullptr;
  if (auto* action = qobject_cast<QAction*>(object))
    return className == QLatin1String("QAction") ? entryInterface(action) : nullptr;
  if (!object->isWidgetType()) return nullptr;
  // Asked once per class from the most derived upwards: the first question decides.
  if (className != QLatin1String(object->metaObject()->className())) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  // A window, and also the parts of a control, such as the viewport of a text box, which show no
  // more than their control does; and every list, a combo box's drop-down list among them, whose
  // entries show and take the focus only with it.
  const Target target = current->bindings.targetOf(widget);
  const bool ours = target && (target.control || target.widget == widget);
  if (!ours && !qobject_cast<QAbstractItemView*>(widget)) return nullptr;
  askingQt = true;
  QAccessibleInterface* qt = QAccessible::queryAccessibleInterface(object);
  askingQt = false;
  if (!qt) return nullptr;
  if (auto* page = pageDrawnBy(*widget); page && target.control) {
    Control* browser = target.control;
    QPointer<QWidget> drawn = widget;
    return pageInterface(
        qt, *page,
        {[browser] { return accessibleNameOf(*browser); },
         [browser] { current->rt.runFromOutside([browser] { browser->setFocus(); }); },
         [drawn](std::function<void(Control&)> press) {
           if (drawn && current) pressSoon(*current, *drawn, std::move(press));
         }});
  }
  return new ControlAccessible(qt, widget);
}

}  // namespace

void installAccessibility(ViewContext& context) {
  current = &context;
  QAccessible::installFactory(controlInterface);
}

void removeAccessibility(ViewContext& context) {
  if (current != &context) return;
  QAccessible::removeFactory(controlInterface);
  current = nullptr;
}

bool actsAsButton(Control& control) {
  switch (control.kind()) {
    case ControlKind::Label:
    case ControlKind::PictureBox:
    case ControlKind::Image:
      return static_cast<bool>(control.Click) || static_cast<bool>(control.DblClick);
    default:
      return false;
  }
}

void pressSoon(ViewContext& context, QWidget& widget, std::function<void(Control&)> click) {
  context.rt.runFromOutsideSoon(
      [&context, pressed = QPointer<QWidget>(&widget), click = std::move(click)] {
        // Widgets go with the view, so one that is still there has its context too.
        if (!pressed || !pressed->isVisible() || QGuiApplication::modalWindow()) return;
        Control* control = context.bindings.targetOf(pressed).control;
        if (control && control->enabled()) click(*control);
      });
}

QRect seenPart(const QWidget& widget) {
  QRegion seen(widget.rect());
  for (const QWidget* w = &widget; w && !w->isWindow(); w = w->parentWidget()) {
    seen.translate(w->pos());
    const QWidget* holder = w->parentWidget();
    if (!holder) break;
    seen &= holder->rect();
    seen -= coveredInFront(*w, *holder);
  }
  return seen.boundingRect();
}

bool liesInsideWindow(const QWidget& widget) {
  return !seenPart(widget).isEmpty();
}

}  // namespace qkv::view
