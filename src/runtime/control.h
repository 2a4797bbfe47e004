#pragma once
// A control of a window. Controls are plain objects owned by their window; every property read
// or write goes through `resolve()`, so a control of a discarded window forwards to the same
// control of the window's fresh instance, which the touch creates.

#include <functional>
#include <string>

#include "runtime/design.h"
#include "runtime/keys.h"
#include "runtime/text.h"

namespace qkv {

class Form;
class Runtime;

enum class ControlKind {
  Label,
  Button,
  CheckBox,
  OptionButton,
  TextBox,
  ListBox,
  ComboBox,
  PictureBox,
  Image,
  Frame,
  Shape,
  ScrollBar,
  Slider,
  ProgressBar,
  Timer,
  MenuItem,
  Browser,
  FolderList,
  DriveList,
};

// What changed, for the view that mirrors a control on screen.
enum class Property { Caption, Value, Geometry, Visible, Enabled, Look, Items, Selection, Picture };

class Control {
 public:
  using Handler = std::function<void()>;
  using MouseHandler = std::function<void(MouseButton, int shift, double x, double y)>;
  using KeyHandler = std::function<void(int& keyCode, int shift)>;
  using KeyPressHandler = std::function<void(int& keyAscii)>;

  Control(Form* owner, ControlKind kind, std::string name, int index, const Design& design);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  ControlKind kind() const { return kind_; }
  const std::string& name() const { return name_; }
  int index() const { return index_; }  // position in its control array, -1 when in none
  std::string fullName() const;         // "Option7(3)"
  Form& form();                         // the live window of this control

  // Visible and enabled as set; `shown` also needs every container and the window visible.
  bool visible();
  void setVisible(bool visible);
  bool enabled();
  virtual void setEnabled(bool enabled);
  bool shown();

  int left();
  int top();
  int width();
  int height();
  void setLeft(int twips);
  void setTop(int twips);
  void setWidth(int twips);
  void setHeight(int twips);
  void move(int left, int top, int width, int height);

  Color foreColor();
  Color backColor();
  void setForeColor(Color color);
  void setBackColor(Color color);
  Font font();
  void setFont(const Font& font);
  Text toolTip();
  void setToolTip(TextView text);

  int tabIndex();
  void setTabIndex(int index);
  bool tabStop();
  void setTabStop(bool stop);
  // Whether some part of the control can be seen as the window stands now: inside the client area
  // and every container, and not behind the controls in front of it, a part large enough to show
  // a focus mark. A control without a size counts as the point where it stands.
  bool seen();
  // Whether the control has no window of its own and is drawn on its container: a label, an image
  // or a shape.
  bool windowless() const;
  // Whether the control lies in front of `other`, for the eye and the mouse, where both lie in
  // one container. As on the platform of the windows, windowless controls lie beneath the
  // windowed ones, and within each of the two layers what is declared later lies in front. A
  // windowless control that its design draws on a picture lies with the windowed ones.
  bool liesInFrontOf(const Control& other) const;
  Control* container();

  // Gives this control the keyboard focus; fails quietly on a hidden window or an invisible or
  // disabled control.
  void setFocus();
  bool hasFocus();
  virtual bool canTakeFocus() const;

  // The kind-specific look fixed at design time (a graphical button, a drop-down list, a shape's
  // form); the same in every instance of the window.
  int style() const { return style_; }
  // Design values the view draws and names the control by; the same in every instance.
  bool transparent() const { return transparent_; }
  bool borderless() const { return borderless_; }
  bool captionLeft() const { return captionLeft_; }
  const Text& accessibleName() const { return accessibleName_; }
  // The sentence that the control's hover or focus writes into the help line to say what it does
  // (where a value follows, the words before it). A screen reader calls the control by it where
  // its caption is only a sign or stands on another control of the window as well.
  const Text& helpSentence() const { return helpSentence_; }
  void setHelpSentence(TextView sentence);
  // The pointer's picture while the mouse is over the control; empty: the system's arrow.
  const Text& mouseIcon() const { return mouseIcon_; }
  MousePointer mousePointer() const { return mousePointer_; }
  bool bordered() const { return bordered_; }

  // The letter after a single "&" of the caption, upper case; 0 when there is none.
  char16_t accessKey();

  // Events. For controls of an array the array's handlers receive the index instead.
  Handler Click, DblClick, Change, GotFocus, LostFocus;
  MouseHandler MouseDown, MouseMove, MouseUp;
  KeyHandler KeyDown, KeyUp;
  KeyPressHandler KeyPress;

  // The user's click as the window system reports it (the view calls this); none on a disabled
  // control.
  virtual void userClick();
  // The user's left click at the control's middle, for a press that comes without a pointer (a
  // screen reader's): the focus where a click gives it, the button down and up, then the click.
  void userClickAtCentre();
  // Applies a keystroke that the program sent to this control (the runtime's editing model).
  // Returns false when the control has no use for the key.
  virtual bool applyKey(const KeyStroke& key);

  // The raw caption, as drawn; `caption()` of the kinds that have one goes through resolve().
  const Text& rawCaption() const { return caption_; }
  Runtime& runtime() const;
  Form& owner() const { return *owner_; }

 protected:
  // This control, or its counterpart in the window's fresh instance when this one's window was
  // discarded (creating that instance).
  Control& resolve();
  template <class C>
  C& live() {
    return static_cast<C&>(resolve());
  }
  // Notes a change for the view.
  void changed(Property property);
  // Stores a new text; false, and nothing noted, when it equals the held one.
  bool assign(Text& field, TextView value, Property property);
  // Runs one of this control's handlers (or its array's) as an event.
  void fire(const Handler& handler);

  Text caption_;
  int value_ = 0;

 private:
  friend class Form;
  friend class Runtime;

  Form* owner_;
  ControlKind kind_;
  std::string name_;
  int index_;
  int slot_ = 0;  // position among the window's controls; the same in every instance
  bool visible_;
  bool enabled_;
  int left_, top_, width_, height_;
  Color foreColor_, backColor_;
  Font font_;
  Text toolTip_;
  int tabIndex_;
  bool tabStop_;
  bool tabStopUnseen_;
  Control* tabStopUnseenBeside_;
  bool accessKeyUnseen_;
  Control* container_;
  int style_;
  bool transparent_;
  bool borderless_;
  bool captionLeft_;
  Text accessibleName_;
  Text helpSentence_;
  Text mouseIcon_;
  MousePointer mousePointer_;
  bool bordered_;
  bool drawnOnPicture_;
};

}  // namespace qkv
