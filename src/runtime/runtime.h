#pragma once
// The runtime that every window stands on: the windows by name, events and their nesting, the
// event loop, focus and keystrokes, message boxes, quiet failures and the end of the program.
//
// One Runtime exists while the program (or a test) runs; window code reaches it through the free
// functions at the end of this header.

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "runtime/clipboard.h"
#include "runtime/event_log.h"
#include "runtime/event_loop.h"
#include "runtime/form.h"
#include "runtime/keys.h"
#include "runtime/message_box.h"
#include "runtime/view_hooks.h"

namespace qkv {

class PageHost;

// Thrown by `endProgram` to leave every running handler at once, as ending the program does.
struct ProgramEnded {};

// The outer frame that the window system adds to a window's client area, in twips.
struct FrameMetrics {
  int border = 0;   // each side
  int caption = 0;  // the title bar
  int base = 0;     // what the bottom edge has beyond the border (a window manager's grip)
};

class Runtime {
 public:
  explicit Runtime(LoopBackend& backend);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& current();
  static bool exists();

  EventLoop& loop() { return loop_; }
  EventLog& log() { return log_; }

  // ---- Windows by name ----
  // The open window of this class, created hidden with its start-up when it is not open.
  template <class F>
  F& form();
  // Whether the window is open; never creates it.
  template <class F>
  bool isOpen() const {
    return open_.count(std::string(F::kName)) > 0;
  }
  bool isOpen(const std::string& name) const { return open_.count(name) > 0; }
  // The open window of that name, created when a window of that name was opened before.
  Form& formNamed(const std::string& name);
  std::vector<Form*> openForms() const;

  // ---- Events ----
  // Runs a handler as an event: nested in the caller, guarded so that a failing handler is
  // recorded and skipped. Discarded windows are destroyed once no handler runs any more.
  template <class Fn, class... Args>
  void fire(const Fn& handler, Args&&... args);
  int handlerDepth() const { return depth_; }

  // ---- Quiet failures ----
  // A statement that the system lets fail: recorded in the log, the next statement runs.
  void quietFailure(std::string_view what);

  // ---- Focus and keys ----
  Form* activeForm() const { return activeForm_; }
  Control* focused() const;
  void focus(Control& control);  // the checks of Control::setFocus already done
  // Makes the window the active one, as showing it or the user's turning to it does; the focus
  // goes where the user can see it (see runtime.cpp).
  void activate(Form& form);
  // Moves the focus along the tab order of the active window (backwards with -1).
  void tab(int direction);
  // Handles Alt+letter on the active window; false when no control has that access key. Like Tab,
  // a key reaches only a control the user sees, or one that its window keeps reachable unseen.
  bool accessKey(char16_t letter);
  // Queues keystrokes for the next pass of the loop; they reach whichever control has the focus
  // then and are applied by the runtime's editing model. `sequence` is written as "^a" (Ctrl+A),
  // "%x" (Alt+X), "+a" (Shift+A), "{DOWN}", "{ENTER}" or "~", "{BS}", "{DEL}", "{TAB}", "{F5}".
  void sendKeys(TextView sequence);
  void sendKey(const KeyStroke& key);
  // A key from the user: the same route, but what nobody swallows is left to the real widget.
  // Returns true when the key was swallowed or handled by the runtime.
  bool userKey(const KeyStroke& key) { return deliverKey(key, false); }

  // ---- Message boxes ----
  int messageBox(TextView text, int flags = 0, TextView title = {});
  void setMessageBoxHost(MessageBoxHost* host) { messageBoxes_ = host; }

  // ---- Services the runtime itself uses ----
  TextClipboard& clipboard() { return *clipboard_; }
  void setClipboard(TextClipboard* clipboard) {
    clipboard_ = clipboard ? clipboard : &ownClipboard_;
  }
  // Where browsers get their documents; none installed: a navigation gives no document.
  PageHost* pageHost() const { return pageHost_; }
  void setPageHost(PageHost* host) { pageHost_ = host; }
  void setViewHooks(ViewHooks* hooks) { hooks_ = hooks ? hooks : &noHooks_; }
  // Told when a window stops showing: hidden, unloaded, or destroyed at the end of the program.
  // What a window holds only while it shows (the pointer's confinement) is given back here, so
  // that no window's code has to remember it.
  void setOnFormHidden(std::function<void(Form&)> onHidden) { onFormHidden_ = std::move(onHidden); }
  ViewHooks& hooks() { return *hooks_; }
  FrameMetrics frameMetrics(BorderStyle border) const;
  // The height of a window's menu bar, counted in the outer height of each window that shows one
  // (0 where the platform draws none).
  int menuBarTwips() const { return menuBar_; }
  void setMenuBarTwips(int twips) { menuBar_ = twips; }
  // The screen's size in twips as it is now, for windows centred on it: asked of the source where
  // one is set (the display, whose mode may change while the program runs).
  std::pair<int, int> screenTwips() const { return screenSource_ ? screenSource_() : screen_; }
  void setScreenTwips(int width, int height) { screen_ = {width, height}; }
  void setScreenSource(std::function<std::pair<int, int>()> source) {
    screenSource_ = std::move(source);
  }
  void setFrameMetrics(BorderStyle border, FrameMetrics metrics) { frames_[border] = metrics; }

  // ---- The end ----
  // Ends the program: every window is destroyed at once without its close handlers, then the
  // running handlers are left. The program's main loop ends.
  [[noreturn]] void endProgram();
  bool ended() const { return ended_; }
  void setOnEnd(std::function<void()> onEnd) { onEnd_ = std::move(onEnd); }

  // Runs outside code (a test's step, the main loop's pass) and catches the end of the program.
  void run(const std::function<void()>& step);
  // The same for what a loop of the window system brings from outside the runtime (the user's
  // input, a pass, an end signal), also while a handler waits: should it end the program, the end
  // never passes through that loop; the waiting handler is left once the loop has returned.
  void runFromOutside(const std::function<void()>& step);
  // The same for outside input that must not run inside the call that brings it (a screen
  // reader's press, whose caller waits for the answer while a message box that the press opens
  // would wait for the user): it comes through that door at the loop's next pass, with the user's
  // other input, in the order it came and before any queued event or timer.
  void runFromOutsideSoon(std::function<void()> step);
  // For tests: runs the loop until `seconds` more have passed, and delivers everything queued at
  // that last instant before it returns.
  void advance(double seconds);

 private:
  friend class Form;
  friend class Control;

  Form& create(const std::string& name);
  void discard(Form& form);
  void collectDiscarded();
  bool deliverKey(const KeyStroke& key, bool sent);
  static bool focusShows(Control& control);
  static bool tabLandsOn(Control& control);
  std::vector<Control*> tabOrder(Form& form) const;
  // The control after `from` in its window's tab order that Tab lands on; none when there is none.
  Control* nextInTabOrder(Control& from) const;
  // The focused control was hidden or disabled: the next control in the tab order that can take
  // the focus gets it, with the focus events; with none, the window keeps no focused control.
  void passFocusOn(Control& from);
  void formHidden(Form& form);
  // Who chose the focused control: code or the user, or the window by Tab's seen rule (as it was
  // activated, or as its focused control was hidden or disabled).
  enum class FocusGiven { ByCode, ByTabRule };
  // Makes `form` the active window and `control` (may be none) the focus, running lost-focus,
  // activate and got-focus in that order for what changed.
  void moveFocus(Form& form, Control* control, FocusGiven given);
  // The active window stops showing: its control loses the focus, no window is active.
  void deactivate(Form& form);
  void enter() { ++depth_; }
  void leave();

  LoopBackend& backend_;
  EventLoop loop_;
  EventLog log_;
  std::map<std::string, std::unique_ptr<Form>> open_;
  std::map<std::string, std::function<std::unique_ptr<Form>()>> factories_;
  std::vector<std::unique_ptr<Form>> discarded_;
  Form* activeForm_ = nullptr;
  int depth_ = 0;
  bool ended_ = false;
  std::function<void()> onEnd_;
  std::function<void(Form&)> onFormHidden_;
  MessageBoxHost* messageBoxes_ = nullptr;
  MemoryClipboard ownClipboard_;
  TextClipboard* clipboard_ = &ownClipboard_;
  ViewHooks noHooks_;
  ViewHooks* hooks_ = &noHooks_;
  PageHost* pageHost_ = nullptr;
  std::map<BorderStyle, FrameMetrics> frames_;
  int menuBar_ = 0;
  std::pair<int, int> screen_{1920 * 15, 1080 * 15};
  std::function<std::pair<int, int>()> screenSource_;
  Runtime* previous_;
};

template <class F>
F& Runtime::form() {
  const std::string name(F::kName);
  auto it = open_.find(name);
  if (it != open_.end()) return static_cast<F&>(*it->second);
  if (!factories_.count(name)) factories_[name] = [] { return std::make_unique<F>(); };
  return static_cast<F&>(create(name));
}

template <class Fn, class... Args>
void Runtime::fire(const Fn& handler, Args&&... args) {
  if (!handler || ended_) return;
  enter();
  try {
    handler(std::forward<Args>(args)...);
  } catch (const ProgramEnded&) {
    leave();
    throw;
  } catch (const std::exception& error) {
    quietFailure(std::string("handler failed: ") + error.what());
  } catch (...) {
    quietFailure("handler failed");
  }
  leave();
}

// ---- What window code calls ----
template <class F>
F& form() {
  return Runtime::current().form<F>();
}
template <class F>
bool isOpen() {
  return Runtime::current().isOpen<F>();
}
// Waits the given seconds while the loop keeps delivering events: handlers, clicks, keys and
// timer ticks run nested inside the wait. Measured on the monotonic clock; never spins.
void pause(double seconds);
int MsgBox(TextView text, int flags = 0, TextView title = {});
void SendKeys(TextView sequence);
[[noreturn]] void endProgram();
// Runs one step that can fail (a number conversion, a platform call); a failure is recorded and
// the next statement runs. Returns whether the step succeeded.
bool guard(const std::function<void()>& step);

}  // namespace qkv
