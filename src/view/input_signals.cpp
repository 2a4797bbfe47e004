// The signals by which the controls' widgets report the user's clicks, edits and choices.
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include "runtime/browser.h"
#include "runtime/controls.h"
#include "view/input.h"
#include "view/page_view.h"
#include "view/qt_text.h"
#include "view/view_context.h"

namespace qkv::view {

namespace {

// Sets the caret guard for as long as the runtime takes a widget's selection.
class TakingSelection {
 public:
  // Marks the control whose selection is being taken, so Mirror::textSelection leaves that
  // widget's caret alone while this guard lives.
  TakingSelection(ViewContext& context, const Control& control) : context_(context) {
    context_.takingSelectionFrom = &control;
  }
  // Clears the mark however the guard's scope is left.
  ~TakingSelection() { context_.takingSelectionFrom = nullptr; }
  // Not copyable: a copy's destructor would clear the mark while the original is still in use.
  TakingSelection(const TakingSelection&) = delete;
  TakingSelection& operator=(const TakingSelection&) = delete;

 private:
  ViewContext& context_;
};

}  // namespace

// Connects the widget's signals for the user's actions by control kind. Each handler passes
// fromWidget the widget and a callback that receives a Control. Kinds without a case here get no
// handlers.
void Input::attach(Control& control, QWidget& widget) {
  QWidget* w = &widget;
  switch (control.kind()) {
    case ControlKind::Button:
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
      // The runtime decides the new state; the widget does not tick itself.
      connect(static_cast<QAbstractButton*>(w), &QAbstractButton::clicked, this,
              [this, w] { fromWidget(w, [](Control& c) { c.userClick(); }); });
      break;
    case ControlKind::TextBox:
      // A multi-line box is a QPlainTextEdit, whose text goes through fromEditorText before the
      // box gets it. Any other widget for a text box is taken to be a QLineEdit.
      if (auto* editor = qobject_cast<QPlainTextEdit*>(w)) {
        connect(editor, &QPlainTextEdit::textChanged, this, [this, editor] {
          fromWidget(editor, [&](Control& c) {
            static_cast<TextBox&>(c).setText(fromEditorText(editor->toPlainText()));
            // The selection is taken after the text, so its positions refer to the new text.
            takeSelection(c, *editor);
          });
        });
        connect(editor, &QPlainTextEdit::cursorPositionChanged, this, [this, editor] {
          fromWidget(editor, [&](Control& c) { takeSelection(c, *editor); });
        });
      } else {
        auto* line = static_cast<QLineEdit*>(w);
        // textEdited, unlike textChanged, fires only for the user's edits, so text that the mirror
        // writes with setText is not reported back.
        connect(line, &QLineEdit::textEdited, this, [this, line](const QString& text) {
          fromWidget(line, [&](Control& c) {
            static_cast<TextBox&>(c).setText(toText(text));
            takeSelection(c, *line);
          });
        });
        auto caretMoved = [this, line] {
          fromWidget(line, [&](Control& c) { takeSelection(c, *line); });
        };
        // A moved caret and a changed selection share one handler; takeSelection drops repeats
        // that change nothing.
        connect(line, &QLineEdit::cursorPositionChanged, this, caretMoved);
        connect(line, &QLineEdit::selectionChanged, this, caretMoved);
      }
      break;
    case ControlKind::ListBox:
      connect(static_cast<QListWidget*>(w), &QListWidget::currentRowChanged, this,
              [this, w](int row) {
                // Row -1 comes when the list has no current row, and is passed on as it is.
                fromWidget(w, [row](Control& c) { static_cast<ListBox&>(c).setListIndex(row); });
              });
      break;
    case ControlKind::ComboBox: {
      auto* combo = static_cast<QComboBox*>(w);
      // activated fires only for the user's choice, not for setCurrentIndex from the mirror.
      connect(combo, &QComboBox::activated, this, [this, w](int index) {
        fromWidget(w, [index](Control& c) { static_cast<ComboBox&>(c).setListIndex(index); });
      });
      if (QLineEdit* line = combo->lineEdit())
        connect(line, &QLineEdit::textEdited, this, [this, w](const QString& text) {
          // Typing in an editable combo's field sets its text without choosing an index.
          fromWidget(w, [&](Control& c) { static_cast<ComboBox&>(c).setText(toText(text)); });
        });
      break;
    }
    case ControlKind::ScrollBar:
    case ControlKind::Slider:
      connect(static_cast<QAbstractSlider*>(w), &QAbstractSlider::valueChanged, this,
              [this, w](int value) {
                fromWidget(w,
                           [value](Control& c) { static_cast<RangeControl&>(c).setValue(value); });
              });
      break;
    case ControlKind::Browser:
      // Only a PageView reports followed links; any other widget for a browser gets no handler.
      if (auto* page = dynamic_cast<PageView*>(w))
        page->linkFollowed = [this, w](const QString& href) {
          fromWidget(w, [&](Control& c) { static_cast<Browser&>(c).followLink(toText(href)); });
        };
      break;
    default:
      break;
  }
}

// Reads the widget's caret and selection as start and length and writes them into the TextBox,
// unless they already match.
void Input::takeSelection(Control& control, QWidget& widget) {
  // A Change handler may have closed the window; its controls must not be touched then.
  if (!context_.bindings.bound(control)) return;
  auto& box = static_cast<TextBox&>(control);
  int start = 0, length = 0;
  if (auto* editor = qobject_cast<QPlainTextEdit*>(&widget)) {
    const QTextCursor cursor = editor->textCursor();
    const Text text = box.text();
    // Both ends are converted separately and the length is taken as their difference, so it is
    // counted in the box's positions, not the editor's.
    start = fromEditorPosition(text, cursor.selectionStart());
    length = fromEditorPosition(text, cursor.selectionEnd()) - start;
  } else if (auto* line = qobject_cast<QLineEdit*>(&widget)) {
    // Qt's line edit drops its selection as it loses the focus; the box keeps it, so that a key
    // written into it from elsewhere in the window replaces what the user selected.
    if (!line->hasFocus()) return;
    // Without a selection the caret counts as an empty selection there: caret 5 gives start 5 and
    // length 0.
    start = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
    length = line->hasSelectedText() ? line->selectionLength() : 0;
  }
  // Caret signals that change nothing set nothing and reach no handler.
  if (box.selStart() == start && box.selLength() == length) return;
  // The guard comes before both setters, so neither of them has the selection written back into
  // the widget halfway through.
  TakingSelection guard(context_, control);
  box.setSelStart(start);
  box.setSelLength(length);
}

}  // namespace qkv::view
