#pragma once
// The kinds of control. Writing a property to the value it holds runs nothing; a real change runs
// the control's handler at once, nested in the code that wrote it.

#include <optional>
#include <vector>

#include "runtime/control.h"
#include "runtime/event_loop.h"

namespace qkv {

class Label : public Control {
 public:
  Label(Form* owner, std::string name, const Design& design = {}, int index = -1)
      : Control(owner, ControlKind::Label, std::move(name), index, design) {}
  Text caption();
  void setCaption(TextView caption);  // a change runs Change
  bool canTakeFocus() const override { return false; }
};

// A control whose caption is a plain property: writing it runs no handler.
class Captioned : public Control {
 public:
  using Control::Control;
  Text caption();
  void setCaption(TextView caption);
};

class Button : public Captioned {
 public:
  Button(Form* owner, std::string name, const Design& design = {}, int index = -1)
      : Captioned(owner, ControlKind::Button, std::move(name), index, design) {}
  // Pressing in code (setting its value) always runs its click, wherever the button lies.
  void press();
  void setValue(bool pressed) {
    if (pressed) press();
  }
  // A sent Enter presses the button that has the focus, as the user's Enter does.
  bool applyKey(const KeyStroke& key) override;
};

// The style of a button that draws its face in its back colour; a standard button shows the
// system's button face whatever its back colour.
inline constexpr int kGraphicalButton = 1;

class CheckBox : public Captioned {
 public:
  CheckBox(Form* owner, std::string name, const Design& design = {}, int index = -1)
      : Captioned(owner, ControlKind::CheckBox, std::move(name), index, design) {}
  // 0 unticked, 1 ticked, 2 greyed; any other value is refused quietly.
  int value();
  void setValue(int value);
  // The user's click ticks an unticked box and unticks a ticked or greyed one.
  void userClick() override;
};

class OptionButton : public Captioned {
 public:
  OptionButton(Form* owner, std::string name, const Design& design = {}, int index = -1)
      : Captioned(owner, ControlKind::OptionButton, std::move(name), index, design) {}
  bool value();
  // Selecting deselects the rest of its group and runs its click; deselecting runs nothing and
  // selects no other button, so a group can have none selected.
  void setValue(bool selected);
  void userClick() override;

 private:
  std::vector<OptionButton*> group();
};

// The editable text of a text box or a combo box, with its selection.
class EditableText {
 public:
  int selStart() const { return selStart_; }
  int selLength() const { return selLength_; }

 protected:
  // Applies an editing key to `text`; returns the new text, or nothing when the key is no edit.
  std::optional<Text> edit(const Text& text, const KeyStroke& key, bool multiLine, Runtime& rt);
  void clampSelection(const Text& text);
  int selStart_ = 0;
  int selLength_ = 0;
};

class TextBox : public Control, public EditableText {
 public:
  TextBox(Form* owner, std::string name, const Design& design = {}, int index = -1)
      : Control(owner, ControlKind::TextBox, std::move(name), index, design),
        multiLine_(design.multiLine),
        locked_(design.locked) {}
  Text text();
  void setText(TextView text);  // a change runs Change; the caret goes to the start
  int selStart();
  int selLength();
  Text selText();
  void setSelStart(int start);
  void setSelLength(int length);
  void setSelText(TextView text);  // replaces the selection; a change runs Change
  bool locked();
  void setLocked(bool locked);
  bool multiLine() const { return multiLine_; }
  bool applyKey(const KeyStroke& key) override;

 private:
  bool multiLine_;
  bool locked_;
};

// The entries of a list box or a combo box and the selected one.
class ListControl : public Control {
 public:
  using Control::Control;
  void addItem(TextView item, int index = -1);
  void removeItem(int index);
  void clear();
  int listCount();
  Text list(int index);
  void setList(int index, TextView item);
  std::vector<Text> items();
  int listIndex();
  // Selecting an entry in code runs the list's click, as the user's selection does.
  void setListIndex(int index);

 protected:
  // Moves the selection one entry up or down for Up and Down.
  bool applyArrow(const KeyStroke& key);
  virtual void selectionChanged() {}
  std::vector<Text> items_;
  int listIndex_ = -1;
};

class ListBox : public ListControl {
 public:
  ListBox(Form* owner, std::string name, const Design& design = {}, int index = -1);
  Text text();  // the selected entry, "" when none
  bool applyKey(const KeyStroke& key) override { return applyArrow(key); }
};

class ComboBox : public ListControl, public EditableText {
 public:
  ComboBox(Form* owner, std::string name, const Design& design = {}, int index = -1);
  Text text();
  void setText(TextView text);  // a change runs Change
  bool applyKey(const KeyStroke& key) override;

 protected:
  void selectionChanged() override;
};

// Picture boxes and images show a picture file; picture boxes and frames hold other controls.
class PictureBox : public Control {
 public:
  PictureBox(Form* owner, std::string name, const Design& design = {}, int index = -1,
             ControlKind kind = ControlKind::PictureBox)
      : Control(owner, kind, std::move(name), index, design), picture_(design.picture) {}
  Text picture();
  void setPicture(TextView file);
  bool canTakeFocus() const override { return kind() == ControlKind::PictureBox; }

 private:
  Text picture_;
};

class Image : public PictureBox {
 public:
  Image(Form* owner, std::string name, const Design& design = {}, int index = -1)
      : PictureBox(owner, std::move(name), design, index, ControlKind::Image) {}
};

class Frame : public Captioned {
 public:
  Frame(Form* owner, std::string name, const Design& design = {}, int index = -1)
      : Captioned(owner, ControlKind::Frame, std::move(name), index, design) {}
  bool canTakeFocus() const override { return false; }
};

// The form of a shape that is a line: one solid stroke as thick as the shape is high, or as wide
// where it stands upright. The forms before it are the outlines (rectangle, square, oval, circle,
// rounded rectangle, rounded square).
inline constexpr int kLineShape = 6;

class Shape : public Control {
 public:
  Shape(Form* owner, std::string name, const Design& design = {}, int index = -1)
      : Control(owner, ControlKind::Shape, std::move(name), index, design) {}
  bool canTakeFocus() const override { return false; }
};

// Scroll bars, sliders and progress bars: a value within min..max. A scroll bar's Change comes
// once per step: an arrow, a click on the track, a key, or the end of a drag of its thumb.
class RangeControl : public Control {
 public:
  RangeControl(Form* owner, ControlKind kind, std::string name, const Design& design, int index)
      : Control(owner, kind, std::move(name), index, design),
        min_(design.min),
        max_(design.max),
        smallChange_(design.smallChange),
        largeChange_(design.largeChange) {
    value_ = design.value;
  }
  int value();
  // A value outside min..max is refused quietly; a change runs Change.
  void setValue(int value);
  int min();
  int max();
  void setRange(int min, int max);
  int smallChange();
  int largeChange();
  bool canTakeFocus() const override { return kind() != ControlKind::ProgressBar; }
  // The arrow keys step by the small change, Page Up and Down by the large one, Home and End go
  // to min and max; Right, Down and Page Down step towards max.
  bool applyKey(const KeyStroke& key) override;

 private:
  int min_, max_, smallChange_, largeChange_;
};

class ScrollBar : public RangeControl {
 public:
  ScrollBar(Form* owner, std::string name, const Design& design = {}, int index = -1)
      : RangeControl(owner, ControlKind::ScrollBar, std::move(name), design, index) {}
};
class Slider : public RangeControl {
 public:
  Slider(Form* owner, std::string name, const Design& design = {}, int index = -1)
      : RangeControl(owner, ControlKind::Slider, std::move(name), design, index) {}
};
class ProgressBar : public RangeControl {
 public:
  ProgressBar(Form* owner, std::string name, const Design& design = {}, int index = -1)
      : RangeControl(owner, ControlKind::ProgressBar, std::move(name), design, index) {}
};

// A timer: interval 0 never fires; enabling an enabled timer leaves its countdown alone; enabling
// a disabled one, or assigning the interval of an enabled one, starts a fresh countdown. A
// running timer keeps its period: each countdown runs from the due time of the tick before, not
// from its late delivery. Ticks that fell due while the loop was busy come as one.
class Timer : public Control {
 public:
  Timer(Form* owner, std::string name, const Design& design = {}, int index = -1);
  ~Timer() override;
  int interval();
  void setInterval(int milliseconds);
  void setEnabled(bool enabled) override;
  // Switches the timer on with a fresh countdown of this interval, whether it ran or not.
  void restart(int milliseconds);
  bool canTakeFocus() const override { return false; }

  Handler Tick;  // the timer's event

 private:
  friend class Form;
  void start();                // (re)starts the countdown when enabled with an interval
  void countFrom(Micros due);  // the countdown of the tick after one due at `due`
  void stop();
  void tick();
  int interval_;
  Micros due_ = 0;
  std::optional<EventLoop::TimerId> scheduled_;
};

class MenuItem : public Captioned {
 public:
  MenuItem(Form* owner, std::string name, const Design& design = {}, int index = -1)
      : Captioned(owner, ControlKind::MenuItem, std::move(name), index, design),
        shortcut_(design.shortcut) {
    value_ = design.value;
  }
  bool checked();
  void setChecked(bool checked);
  bool canTakeFocus() const override { return false; }
  const Text& shortcut() const { return shortcut_; }

 private:
  Text shortcut_;
};

// A folder or drive list: its path; a change runs Change.
class PathList : public Control {
 public:
  PathList(Form* owner, ControlKind kind, std::string name, const Design& design = {},
           int index = -1)
      : Control(owner, kind, std::move(name), index, design) {}
  Text path();
  void setPath(TextView path);
};

}  // namespace qkv
