#pragma once
// Message boxes. A box is modal for the user, but timers and queued events keep running while it
// is open; it carries the program's title when no title is given.

#include <deque>
#include <functional>

#include "runtime/text.h"

namespace qkv {

namespace mb {
// Buttons, icon and default button, combined as flags.
inline constexpr int OkOnly = 0, OkCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4,
                     RetryCancel = 5;
inline constexpr int Critical = 16, Question = 32, Exclamation = 48, Information = 64;
inline constexpr int DefaultButton2 = 256, DefaultButton3 = 512;
// Answers.
inline constexpr int Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7;
}  // namespace mb

inline constexpr char16_t kProgramTitle[] = u"Quillet-KV";

struct MessageBoxRequest {
  Text text;
  int flags = mb::OkOnly;
  Text title;  // already the program's title when none was given
  int buttons() const { return flags & 7; }
  int defaultAnswer() const;
};

class MessageBoxHost {
 public:
  virtual ~MessageBoxHost() = default;
  // Shows the box and returns the answer; keeps the event loop running meanwhile.
  virtual int show(const MessageBoxRequest& request) = 0;
};

class EventLoop;
class EventLog;

// For tests: every box is recorded in the log ("msgbox" with title and text) and answered from a
// script, each answer after its delay in virtual time, during which the loop keeps running; a box
// without a scripted answer gets its default answer at once.
class ScriptedMessageBoxes : public MessageBoxHost {
 public:
  ScriptedMessageBoxes(EventLoop& loop, EventLog& log) : loop_(loop), log_(log) {}
  void answer(int answer, double afterSeconds = 0) { script_.push_back({answer, afterSeconds}); }
  int show(const MessageBoxRequest& request) override;
  const std::deque<MessageBoxRequest>& shown() const { return shown_; }
  int openCount() const { return open_; }

 private:
  struct Scripted {
    int answer;
    double after;
  };
  EventLoop& loop_;
  EventLog& log_;
  std::deque<Scripted> script_;
  std::deque<MessageBoxRequest> shown_;
  int open_ = 0;
};

}  // namespace qkv
