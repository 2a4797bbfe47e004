#pragma once
// Recording fakes of the desktop services. Each appends what the program asked of it to the one
// ordered log, under its own channel, so a test can assert the exact sequence.

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/display.h"
#include "platform/http.h"
#include "platform/mail_composer.h"
#include "platform/pictures.h"
#include "platform/pointer.h"
#include "platform/printer.h"
#include "platform/shell.h"
#include "platform/tray.h"
#include "platform/window_system.h"
#include "runtime/event_log.h"

namespace qkv {

// "shell": "open <target>", "start <program> <args...>", "search <folder>".
class FakeShell : public Shell {
 public:
  explicit FakeShell(EventLog& log) : log_(log) {}
  bool open(TextView target) override;
  bool startProgram(const std::filesystem::path& program,
                    const std::vector<Text>& arguments) override;
  bool searchFolder(const std::filesystem::path& folder) override;
  bool succeed = true;

 private:
  EventLog& log_;
};

// "display": "change 800x600@85", "refuse 800x600@85", "restore".
class FakeDisplay : public Display {
 public:
  explicit FakeDisplay(EventLog& log) : log_(log) {}
  ScreenMode currentMode() override { return changed_ ? mode_ : original; }
  bool changeMode(const ScreenMode& mode) override;
  void restoreMode() override;
  double twipsPerPixel() override { return 15; }
  ScreenMode original{1920, 1080, 60};
  bool offersModes = true;  // false: every change is refused ("refuse 800x600@85")

 private:
  EventLog& log_;
  ScreenMode mode_ = original;
  bool changed_ = false;
};

// "desktop": "hide <colour>", "show", "offer colour".
class FakeDesktop : public Desktop {
 public:
  explicit FakeDesktop(EventLog& log) : log_(log) {}
  void hide(Color backdrop) override;
  void show() override;
  bool hidden() const override { return hidden_; }
  void offerBackdropColor() override;

 private:
  EventLog& log_;
  bool hidden_ = false;
};

// "pointer": "move x y", "confine l t r b <owner>", "release <owner>", "busy", "normal". A
// release is logged only when it ends a confinement: the owner's own release, or `releaseAll`.
class FakePointer : public Pointer {
 public:
  explicit FakePointer(EventLog& log) : log_(log) {}
  void moveTo(int x, int y) override;
  void confine(const ScreenRect& rect, std::string_view owner) override;
  void release(std::string_view owner) override;
  void releaseAll() override;
  void setBusy(bool busy) override;
  // The window whose confinement holds the pointer; empty when it is free.
  const std::string& confinedBy() const { return owner_; }

 private:
  EventLog& log_;
  std::string owner_;
};

// "clipboard": "set <text>", "join", "leave". A test changes the content as another program
// would with `copy`; the watch hears of each change at the next pass of the loop.
class FakeClipboard : public Clipboard {
 public:
  FakeClipboard(EventLog& log, std::function<void(std::function<void()>)> post)
      : log_(log), post_(std::move(post)) {}
  Text text() override { return text_.value_or(Text()); }
  void setText(TextView text) override;
  void join(Notice notice) override;
  void leave() override;
  bool hasText() override { return text_.has_value(); }
  std::optional<Bitmap> picture() override { return picture_; }
  // Another program copies a text, a picture or both.
  void copy(std::optional<Text> text, std::optional<Bitmap> picture = std::nullopt);
  bool joined() const { return joined_; }

 private:
  void changed();
  EventLog& log_;
  std::function<void(std::function<void()>)> post_;
  std::optional<Text> text_;
  std::optional<Bitmap> picture_;
  Notice notice_;
  bool joined_ = false;
  unsigned generation_ = 0;  // a notice posted for an earlier join is dropped
};

// "tray": "add <tooltip>", "remove", "menu <count>".
class FakeTray : public Tray {
 public:
  explicit FakeTray(EventLog& log) : log_(log) {}
  bool available() const override { return hostPresent; }
  void add(TextView toolTip) override;
  void remove() override;
  bool present() const override { return present_; }
  void setMenu(std::vector<TrayMenuEntry> entries) override;
  std::vector<TrayMenuEntry> menu;
  bool hostPresent = true;  // the desktop has a notification area

 private:
  EventLog& log_;
  bool present_ = false;
};

// "printer": "print <text>"; `present` chooses whether a printer exists, `jobsFail` whether the
// printer there takes the job (paper jam, a full disk under the PDF file).
class FakePrinter : public Printer {
 public:
  explicit FakePrinter(EventLog& log) : log_(log) {}
  bool available() override { return present; }
  bool print(TextView text, double points) override;
  bool present = true;
  bool jobsFail = false;

 private:
  EventLog& log_;
};

// "http": "GET <url> <agent>", "POST <url> <agent> k=v&..."; answers come from `answers` by URL
// (a missing one is a failed request), delivered at the next pass of the loop; a URL in `silent`
// never answers. `open()` lists the requests neither answered nor cancelled yet; `via` tells how
// each URL was asked for last.
class FakeHttp : public Http {
 public:
  FakeHttp(EventLog& log, std::function<void(std::function<void()>)> post)
      : log_(log), post_(std::move(post)) {}
  ~FakeHttp() override;
  HttpRequest get(const std::string& url, const std::string& userAgent, HttpVia via,
                  HttpSizeCap cap, Done done) override;
  HttpRequest postForm(const std::string& url, const std::string& userAgent, const Fields& fields,
                       HttpVia via, HttpSizeCap cap, Done done) override;
  std::vector<std::string> open() const;
  std::map<std::string, HttpAnswer> answers;
  std::set<std::string> silent;
  std::map<std::string, HttpVia> via;

 private:
  HttpRequest answer(const std::string& url, Done done);
  EventLog& log_;
  std::function<void(std::function<void()>)> post_;
  std::map<int, std::string> open_;  // by request number
  int requests_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // for handles that outlive us
};

// "save-dialog": "ask <default>"; answers from `answers`, nothing (cancel) when none is left.
class FakeSaveDialog : public SaveDialog {
 public:
  explicit FakeSaveDialog(EventLog& log) : log_(log) {}
  std::optional<Text> ask(TextView defaultName) override;
  std::deque<std::optional<Text>> answers;

 private:
  EventLog& log_;
};

// "window": "topmost <form> <mode>", "shape <form> <runs>", "drag <form>".
class FakeWindowSystem : public WindowSystem {
 public:
  explicit FakeWindowSystem(EventLog& log) : log_(log) {}
  void setTopMost(Form& form, TopMost mode) override;
  void setShape(Form& form, const Region* region) override;
  void beginDrag(Form& form) override;
  std::pair<int, int> clientToScreen(Form& form, int xTwips, int yTwips) override;

 private:
  EventLog& log_;
};

// Pictures that a test puts in place by file name; others are missing.
class FakePictures : public Pictures {
 public:
  std::optional<Bitmap> load(const std::filesystem::path& file) override {
    auto it = bitmaps.find(file.filename().string());
    if (it == bitmaps.end()) return std::nullopt;
    return it->second;
  }
  std::map<std::string, Bitmap> bitmaps;
};

// "mail": "send" when a new-message window is in front, "nothing in front" otherwise.
class FakeMailComposer : public MailComposer {
 public:
  explicit FakeMailComposer(EventLog& log) : log_(log) {}
  bool sendMessageInFront() override;
  bool composerInFront = false;  // the mail program's new-message window is in front

 private:
  EventLog& log_;
};

}  // namespace qkv
