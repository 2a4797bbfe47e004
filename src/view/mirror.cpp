/*
 * Writes the runtime's controls and forms into their Qt widgets, windows and menu actions, one
 * changed property at a time. Mirror::control and Mirror::form look up what the context's bindings
 * hold for the control or form, do nothing when nothing is bound, and hand each property to its
 * own writer. Most writers compare what the widget shows with the runtime's state before they set
 * anything, so writing back an unchanged state touches nothing. allOf replays every property in an
 * order where each step finds what it needs. The context's takingSelectionFrom and takingPlaceFrom
 * name a control or form whose selection or place Input is taking from its widget right now, and
 * the writers leave that one alone.
 */
#include "view/mirror.h"

#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

#include "runtime/browser.h"
#include "runtime/controls.h"
#include "runtime/form.h"
#include "runtime/runtime.h"
#include "view/accessibility.h"
#include "view/accessible_names.h"
#include "view/form_window.h"
#include "view/look.h"
#include "view/menu_bar.h"
#include "view/page_view.h"
#include "view/picture_files.h"
#include "view/pointer_shapes.h"
#include "view/qt_text.h"
#include "view/qt_window_system.h"
#include "view/view_context.h"
#include "view/window_place.h"

namespace qkv::view {

namespace {

// Everything a control shows, in an order where each step finds what it needs: the entries before
// the selection, the widget placed and coloured before it shows.
constexpr Property kAllProperties[] = {Property::Caption,  Property::Items,   Property::Selection,
                                       Property::Value,    Property::Picture, Property::Look,
                                       Property::Geometry, Property::Enabled, Property::Visible};

// Value 1 is checked and 2 is greyed; any other value, 0 included, is unchecked.
Qt::CheckState checkStateOf(int value) {
  return value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked;
}

// Only the two editor kinds have a read-only state; any other widget is left as it is.
void setReadOnly(QWidget& editor, bool readOnly) {
  if (auto* multiLine = qobject_cast<QPlainTextEdit*>(&editor))
    multiLine->setReadOnly(readOnly);
  else if (auto* line = qobject_cast<QLineEdit*>(&editor))
    line->setReadOnly(readOnly);
}

// A list's entries, compared so that the widget is rebuilt only when they differ.
QStringList entriesOf(ListControl& list) {
  QStringList entries;
  for (const Text& item : list.items()) entries.append(toQString(item));
  return entries;
}

QStringList entriesOf(const QListWidget& widget) {
  QStringList entries;
  for (int i = 0; i < widget.count(); ++i) entries.append(widget.item(i)->text());
  return entries;
}

QStringList entriesOf(const QComboBox& widget) {
  QStringList entries;
  for (int i = 0; i < widget.count(); ++i) entries.append(widget.itemText(i));
  return entries;
}

// The selection as start and length, whichever way the user drew it.
std::pair<int, int> selectionOf(const QLineEdit& editor) {
  if (editor.hasSelectedText()) return {editor.selectionStart(), editor.selectionLength()};
  return {editor.cursorPosition(), 0};
}

// What a local page shows in the browser's area: the picture named after its file, such as
// "bilder/sp.png" for the speech page; a remote page has none.
Text pagePicture(Browser& browser) {
  // Example: location "docs/sp" leaves "sp" after the last slash or backslash and gives
  // "bilder/sp.png". A location ending in a separator leaves an empty page name, and so no
  // picture.
  const Text location = browser.locationUrl();
  const size_t slash = location.find_last_of(u"/\\");
  const Text page = slash == Text::npos ? location : location.substr(slash + 1);
  if (page.empty() || location.find(u"://") != Text::npos) return {};
  return u"bilder/" + page + u".png";
}

void setRange(QWidget& widget, RangeControl& range) {
  const int min = range.min(), max = range.max(), value = range.value();
  // A range such as 100 to 0 is given to Qt as 0 to 100, drawn and driven reversed, so each value
  // keeps its place.
  const bool inverted = min > max;
  if (auto* slider = qobject_cast<QAbstractSlider*>(&widget)) {
    slider->setRange(std::min(min, max), std::max(min, max));
    slider->setInvertedAppearance(inverted);
    slider->setInvertedControls(inverted);
    slider->setSingleStep(range.smallChange());
    slider->setPageStep(range.largeChange());
    // The value is set after the range, so Qt does not clamp it to the old range.
    slider->setValue(value);
  } else if (auto* bar = qobject_cast<QProgressBar*>(&widget)) {
    bar->setRange(std::min(min, max), std::max(min, max));
    bar->setInvertedAppearance(inverted);
    bar->setValue(value);
  }
}

// Gives the widget the control's name; a combo box's field, where one types, is called by its
// combo box, as a screen reader lands in it.
void name(QWidget& widget, Control& control) {
  const QString name = accessibleNameOf(control);
  widget.setAccessibleName(name);
  if (auto* combo = qobject_cast<QComboBox*>(&widget); combo && combo->lineEdit())
    combo->lineEdit()->setAccessibleName(name);
}

// The kinds whose caption names them, and whose names therefore depend on each other's captions.
bool namesByCaption(ControlKind kind) {
  return kind == ControlKind::Label || kind == ControlKind::Button ||
         kind == ControlKind::CheckBox || kind == ControlKind::OptionButton;
}

}  // namespace

// ---- Controls ----

void Mirror::control(Control& control, Property property) {
  // Menu items are bound to actions rather than widgets and are written by mirrorMenuItem.
  if (QAction* entry = context_.bindings.action(control)) {
    mirrorMenuItem(static_cast<MenuItem&>(control), *entry, property);
    return;
  }
  QWidget* widget = context_.bindings.widget(control);
  // A control with no bound widget is skipped.
  if (!widget) return;
  switch (property) {
    case Property::Caption:
      caption(control, *widget);
      break;
    case Property::Value:
      value(control, *widget);
      break;
    case Property::Geometry:
      geometry(control, *widget);
      break;
    case Property::Visible:
      widget->setVisible(control.visible());
      break;
    case Property::Enabled:
      widget->setEnabled(control.enabled());
      break;
    case Property::Look:
      applyLook(*widget, control);
      // A tooltip or a help-line sentence may name it.
      name(*widget, control);
      // A text box's Locked is written with its look, so its read-only state follows
      // Property::Look.
      if (control.kind() == ControlKind::TextBox)
        setReadOnly(*widget, static_cast<TextBox&>(control).locked());
      break;
    case Property::Items:
      items(control, *widget);
      break;
    case Property::Selection:
      selection(control, *widget);
      break;
    case Property::Picture:
      picture(control, *widget);
      break;
  }
}

void Mirror::allOf(Control& control) {
  for (Property property : kAllProperties) this->control(control, property);
}

// Accessible names of captioned controls depend on one another's captions. A caption change
// therefore renames this control, the controls a label names, and every other captioned control of
// the same form with an identical caption.
void Mirror::renameAround(Control& control, QWidget& widget) {
  name(widget, control);
  auto rename = [this](Control& other) {
    if (QWidget* otherWidget = context_.bindings.widget(other)) name(*otherWidget, other);
  };
  if (control.kind() == ControlKind::Label)
    for (Control* named : controlsNamedBy(control)) rename(*named);
  // An empty caption names nothing, so no other control is renamed for it.
  if (!namesByCaption(control.kind()) || control.rawCaption().empty()) return;
  for (Control* other : control.owner().controls())
    if (other && other != &control && namesByCaption(other->kind()) &&
        other->rawCaption() == control.rawCaption())
      rename(*other);
}

void Mirror::caption(Control& control, QWidget& widget) {
  const Text& raw = control.rawCaption();
  const QString text = toQString(raw);
  renameAround(control, widget);
  switch (control.kind()) {
    case ControlKind::Label:
      static_cast<QLabel&>(widget).setText(text);
      break;
    case ControlKind::Button:
    case ControlKind::CheckBox:
    case ControlKind::OptionButton: {
      auto& button = static_cast<QAbstractButton&>(widget);
      button.setText(text);
      // QAbstractButton::setText takes the &-marked letter as a shortcut; clearing it leaves the
      // access key to the runtime.
      button.setShortcut(QKeySequence());  // the runtime owns the access keys
      break;
    }
    case ControlKind::Frame:
      static_cast<QGroupBox&>(widget).setTitle(text);
      break;
    case ControlKind::TextBox:
      if (auto* editor = qobject_cast<QPlainTextEdit*>(&widget)) {
        // Returning here, before textSelection, keeps an echo of the user's own typing from
        // resetting the document and its caret.
        if (editor->toPlainText() == toEditorText(raw)) return;
        editor->setPlainText(toEditorText(raw));
      } else {
        auto& line = static_cast<QLineEdit&>(widget);
        if (line.text() == text) return;
        line.setText(text);
      }
      textSelection(control, widget);  // new text puts the caret where the runtime has it
      break;
    case ControlKind::ComboBox: {
      auto& combo = static_cast<QComboBox&>(widget);
      // Only an editable combo shows the caption as text; a drop-down list shows its current
      // entry.
      if (combo.isEditable() && combo.currentText() != text) combo.setEditText(text);
      break;
    }
    case ControlKind::FolderList:
    case ControlKind::DriveList: {
      // Folder and drive lists show the caption as their one entry.
      auto& list = static_cast<QListWidget&>(widget);
      list.clear();
      list.addItem(text);
      break;
    }
    default:
      break;
  }
}

void Mirror::value(Control& control, QWidget& widget) {
  switch (control.kind()) {
    case ControlKind::CheckBox:
      static_cast<QCheckBox&>(widget).setCheckState(
          checkStateOf(static_cast<CheckBox&>(control).value()));
      break;
    case ControlKind::OptionButton:
      static_cast<QAbstractButton&>(widget).setChecked(static_cast<OptionButton&>(control).value());
      break;
    case ControlKind::ScrollBar:
    case ControlKind::Slider:
    case ControlKind::ProgressBar: {
      setRange(widget, static_cast<RangeControl&>(control));
      break;
    }
    case ControlKind::Browser: {
      auto& browser = static_cast<Browser&>(control);
      // A document drawn from HTML is shown as HTML with its address and anchor. Anything else
      // shows the picture that pagePicture names for the page.
      auto& page = static_cast<PageView&>(widget);
      const Document* document = browser.document();
      if (document && document->drawnFromHtml())
        page.showHtml(toQString(document->htmlSource()), toQString(document->address()),
                      toQString(browser.anchor()));
      else
        page.showPicture(loadPicture(context_.programFolder, pagePicture(browser)));
      break;
    }
    default:
      break;
  }
}

void Mirror::geometry(Control& control, QWidget& widget) {
  // Twips become pixels through the context's units.
  QRect rect =
      context_.units.pixelRect(control.left(), control.top(), control.width(), control.height());
  // The window's own controls stand in its client area, below its menu bar.
  if (auto* window = dynamic_cast<FormWindow*>(widget.parentWidget()))
    rect.translate(0, window->clientTop());
  // A slider at least as wide as it is tall lies horizontally, for example 200 by 20 pixels or a
  // square. A taller one stands vertically.
  if (auto* slider = qobject_cast<QAbstractSlider*>(&widget))
    slider->setOrientation(rect.width() >= rect.height() ? Qt::Horizontal : Qt::Vertical);
  widget.setGeometry(rect);
}

void Mirror::items(Control& control, QWidget& widget) {
  if (control.kind() != ControlKind::ListBox && control.kind() != ControlKind::ComboBox) return;
  auto& list = static_cast<ListControl&>(control);
  const QStringList entries = entriesOf(list);
  if (auto* listWidget = qobject_cast<QListWidget*>(&widget)) {
    // Comparing before rebuilding keeps the widget's current row and scroll position when a
    // refresh brings the same entries.
    if (entriesOf(*listWidget) != entries) {
      listWidget->clear();
      listWidget->addItems(entries);
    }
  } else if (auto* combo = qobject_cast<QComboBox*>(&widget)) {
    if (entriesOf(*combo) != entries) {
      combo->clear();
      combo->addItems(entries);
    }
  }
  // The selection is always written after the entries, because a rebuild clears the widget's
  // current entry.
  selection(control, widget);
}

void Mirror::selection(Control& control, QWidget& widget) {
  switch (control.kind()) {
    case ControlKind::ListBox: {
      auto& list = static_cast<QListWidget&>(widget);
      const int index = static_cast<ListControl&>(control).listIndex();
      if (list.currentRow() == index) return;
      // Index -1 clears the highlighted selection as well as the current row.
      if (index < 0) list.clearSelection();
      list.setCurrentRow(index);
      break;
    }
    case ControlKind::ComboBox: {
      auto& combo = static_cast<QComboBox&>(widget);
      const int index = static_cast<ListControl&>(control).listIndex();
      if (combo.currentIndex() != index) combo.setCurrentIndex(index);
      // Written after the index, because setCurrentIndex puts the chosen entry into an editable
      // field, which may differ from the runtime's text.
      caption(control, widget);  // choosing an entry rewrote the edit field
      break;
    }
    case ControlKind::TextBox:
      textSelection(control, widget);
      break;
    default:
      break;
  }
}

void Mirror::textSelection(Control& control, QWidget& widget) {
  // While Input takes this box's selection from the widget, writing it back would undo the user's
  // caret.
  if (context_.takingSelectionFrom == &control) return;
  auto& box = static_cast<TextBox&>(control);
  const int start = box.selStart(), length = box.selLength();
  if (auto* editor = qobject_cast<QPlainTextEdit*>(&widget)) {
    const Text text = box.text();
    const int from = toEditorPosition(text, start), to = toEditorPosition(text, start + length);
    QTextCursor cursor = editor->textCursor();
    if (cursor.selectionStart() == from && cursor.selectionEnd() == to) return;
    cursor.setPosition(from);
    // The anchor stays at from and the caret ends at to, so the caret stands at the selection's
    // end.
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    editor->setTextCursor(cursor);
  } else if (auto* line = qobject_cast<QLineEdit*>(&widget)) {
    if (selectionOf(*line) == std::pair{start, length}) return;
    // With a zero length only the caret moves, to start.
    if (length > 0)
      line->setSelection(start, length);
    else
      line->setCursorPosition(start);
  }
}

void Mirror::picture(Control& control, QWidget& widget) {
  // The pointer is written for every control under Property::Picture; only picture boxes and
  // images also get a pixmap.
  applyPointer(widget, control, context_.programFolder);
  if (control.kind() != ControlKind::PictureBox && control.kind() != ControlKind::Image) return;
  const Text file = static_cast<PictureBox&>(control).picture();
  static_cast<QLabel&>(widget).setPixmap(loadPicture(context_.programFolder, file));
}

void Mirror::focus(Form& form, Control* control) {
  // With no focused control, the window itself takes the focus unless it already has it.
  if (!control) {
    if (QWidget* window = context_.bindings.window(form); window && window->focusWidget() != window)
      window->setFocus(Qt::OtherFocusReason);
    return;
  }
  QWidget* widget = context_.bindings.widget(*control);
  if (!widget) return;
  widget->setFocus(Qt::OtherFocusReason);
  // A line edit that had the focus before dropped its selection then; it shows the box's again.
  if (control->kind() == ControlKind::TextBox) textSelection(*control, *widget);
  QWidget* window = widget->window();
  // Focusing a widget does not activate its window, so a visible window that is not active is
  // activated here.
  if (window->isVisible() && !window->isActiveWindow()) window->activateWindow();
}

// ---- Windows ----

void Mirror::form(Form& form, Property property) {
  FormWindow* window = context_.bindings.window(form);
  if (!window) return;
  switch (property) {
    case Property::Caption:
      window->setWindowTitle(toQString(form.caption()));
      break;
    case Property::Geometry:
      formGeometry(form, *window);
      break;
    case Property::Visible:
      formVisible(form, *window);
      break;
    case Property::Look:
      applyFormLook(*window, form);
      break;
    case Property::Picture:
      window->setPicture(loadPicture(context_.programFolder, form.picture()));
      break;
    default:
      break;
  }
}

void Mirror::allOf(Form& form) {
  // Caption, look and picture are written before geometry and visibility, so the window is titled
  // and placed before it shows.
  for (Property property : {Property::Caption, Property::Look, Property::Picture,
                            Property::Geometry, Property::Visible})
    this->form(form, property);
}

void Mirror::formGeometry(Form& form, FormWindow& window) {
  const Units& units = context_.units;
  const QPoint outer(units.pixels(form.left()), units.pixels(form.top()));
  // While Input gives the form the place the user moved the window to, the window is not moved
  // back.
  if (context_.takingPlaceFrom != &form)
    window.move(movePointFor(window, outer,
                             framePixelsOf(context_.rt.frameMetrics(form.borderStyle()), units)));
  // The window's height adds clientTop, the menu bar above the client area, to the form's client
  // height.
  const QSize client(units.pixels(form.clientWidth()),
                     units.pixels(form.clientHeight()) + window.clientTop());
  // Only a sizable form can be resized by the user; every other border style fixes the size.
  if (form.borderStyle() == BorderStyle::Sizable) {
    window.resize(client);
  } else {
    window.setFixedSize(client);
  }
}

void Mirror::formVisible(Form& form, FormWindow& window) {
  if (!form.visible()) {
    window.hide();
    return;
  }
  // The window system gives a new window the activation unless it is told otherwise.
  window.setAttribute(Qt::WA_ShowWithoutActivating, form.showingWithoutActivation());
  window.show();
}

}  // namespace qkv::view
