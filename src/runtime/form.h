#pragma once
// A window: its controls, its state and its events. A window exists once and is reached by name
// (see `Forms`); every property access goes through `resolve()`, so code of a window that was
// unloaded reaches the window's fresh instance instead.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/control.h"
#include "runtime/design.h"

namespace qkv {

class Runtime;
class Timer;

enum class UnloadMode { ControlMenu = 0, Code = 1, AppWindows = 2, TaskManager = 3 };
enum class BorderStyle { None = 0, FixedSingle = 1, Sizable = 2, FixedDialog = 3, ToolWindow = 4 };
enum class StartPosition { Manual, CenterScreen, WindowsDefault };

struct FormDesign {
  Text caption;
  int left = 0;  // the outer frame, twips
  int top = 0;
  int clientWidth = 4800;  // the client area, twips
  int clientHeight = 3600;
  BorderStyle border = BorderStyle::Sizable;
  StartPosition startPosition = StartPosition::WindowsDefault;
  Color backColor = kSystemButtonFace;
  bool keyPreview = false;
  bool showInTaskbar = true;
  Text picture;
  // The title bar's maximise button, shown only where the window can be resized.
  bool maxButton = true;
  Text icon;  // a picture file of the program folder; none: the program's icon
};

// The design with its outer frame placed so that its client area begins at the given screen
// point, whatever frame the window system draws around it.
FormDesign withClientAt(FormDesign design, int clientLeft, int clientTop);

class Form {
 public:
  using Handler = Control::Handler;

  Form(std::string name, const FormDesign& design);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& name() const { return name_; }
  bool discarded() const { return discarded_; }

  // Shows the window, activates it and gives its first control the focus on the first showing.
  void show();
  // Shows the window where it stands without taking the activation or the keyboard from the
  // window the user works in; the user's turning to it activates it later.
  void showWithoutActivating();
  // Whether the window comes up by `showWithoutActivating`, for the view that shows it.
  bool showingWithoutActivation() const { return showingWithoutActivation_; }
  void hide();
  bool visible();
  void setVisible(bool visible);
  // Unloads the window: close query, unload, then the window is discarded. Returns false when a
  // handler cancelled.
  bool unload(UnloadMode mode = UnloadMode::Code);
  // Runs Paint, as a repaint of the window does.
  void refresh();

  Text caption();
  void setCaption(TextView caption);
  // The outer frame in twips. A window that is centred at its first showing stands in the centre
  // of the screen as it is now until then, so that a start-up that moves it from where it stands
  // moves it from the centre.
  int left();
  int top();
  int width();
  int height();
  void setLeft(int twips);
  void setTop(int twips);
  void setWidth(int twips);
  void setHeight(int twips);
  void move(int left, int top);
  // The client area in twips.
  int clientWidth();
  int clientHeight();
  Color backColor();
  void setBackColor(Color color);
  bool keyPreview();
  void setKeyPreview(bool preview);
  BorderStyle borderStyle() const { return border_; }
  StartPosition startPosition() const { return startPosition_; }
  bool showInTaskbar() const { return showInTaskbar_; }
  Text picture();
  bool maxButton() const { return maxButton_; }
  const Text& icon() const { return icon_; }
  // Whether the window shows a menu bar above its client area: it has a visible menu item of its
  // own, not held by another menu item.
  bool hasMenuBar() const;

  Control* activeControl();
  const std::vector<Control*>& controls() const { return controls_; }
  Control* control(std::string_view name, int index = -1) const;
  // The controls from the bottom to the top, as they lie on one another within each container
  // (`Control::liesInFrontOf`); the view stacks its widgets so.
  std::vector<Control*> stackingOrder() const;

  // Events.
  Handler Load, Activate, Paint, Resize, Click, DblClick;
  std::function<void(int& cancel, UnloadMode mode)> QueryUnload;
  std::function<void(int& cancel)> Unload;
  Control::KeyHandler KeyDown, KeyUp;
  Control::KeyPressHandler KeyPress;
  Control::MouseHandler MouseDown, MouseMove, MouseUp;

  Runtime& runtime() const { return runtime_; }

 protected:
  // This window, or its fresh instance when this one was discarded.
  Form& resolve();
  void changed(Property property);

 private:
  friend class Control;
  friend class Forms;
  friend class Runtime;
  friend class Timer;

  int addControl(Control* control);
  void removeControl(Control* control);
  void startTimers();
  void stopTimers();
  int frameWidth() const;
  int frameHeight() const;
  // Whether the window is still to be centred at its first showing: placed by nothing before.
  bool takesTheCentre() const;
  // Left and top where the window stands, or would stand if it showed now.
  std::pair<int, int> standsAt();

  Runtime& runtime_;
  std::string name_;
  std::vector<Control*> controls_;
  std::vector<Timer*> timers_;
  Control* activeControl_ = nullptr;
  bool focusByTabRule_ = false;  // the window chose its focused control itself, by Tab's rule
  bool discarded_ = false;
  bool visible_ = false;
  bool shownOnce_ = false;
  bool showingWithoutActivation_ = false;
  bool placedByCode_ = false;  // moved before its first showing: it keeps that place
  Text caption_;
  int left_, top_, clientWidth_, clientHeight_;
  BorderStyle border_;
  StartPosition startPosition_;
  Color backColor_;
  bool keyPreview_;
  bool showInTaskbar_;
  Text picture_;
  bool maxButton_;
  Text icon_;
};

}  // namespace qkv
