/*
 * Works out a box's default answer from its flags and shows boxes for tests from a script. Each
 * box is logged and kept in the list of shown boxes. It counts as open while the loop pauses for
 * its scripted delay, then returns the scripted answer, or the default one when the script is
 * empty.
 */
#include "runtime/message_box.h"

#include "runtime/event_log.h"
#include "runtime/event_loop.h"

namespace qkv {

using namespace mb;

int MessageBoxRequest::defaultAnswer() const {
  // DefaultButton3 is tested first, so flags that carry both bits pick the third button. A default
  // past the last button falls back to the first: YesNo | DefaultButton3 (4 | 512) gives Yes.
  const int which = flags & DefaultButton3 ? 2 : flags & DefaultButton2 ? 1 : 0;
  auto pick = [&](std::initializer_list<int> answers) {
    const int* list = answers.begin();
    return which < static_cast<int>(answers.size()) ? list[which] : list[0];
  };
  switch (buttons()) {
    case OkCancel:
      return pick({Ok, Cancel});
    case AbortRetryIgnore:
      return pick({Abort, Retry, Ignore});
    case YesNoCancel:
      return pick({Yes, No, Cancel});
    case YesNo:
      return pick({Yes, No});
    case RetryCancel:
      return pick({Retry, Cancel});
    default:
      return Ok;
  }
}

int ScriptedMessageBoxes::show(const MessageBoxRequest& request) {
  log_.record("msgbox", request.title + u": " + request.text);
  shown_.push_back(request);
  ++open_;
  int answer = request.defaultAnswer();
  double after = 0;
  if (!script_.empty()) {
    answer = script_.front().answer;
    after = script_.front().after;
    script_.pop_front();
  }
  // The box stays open until the answer comes; the loop runs meanwhile.
  struct Closing {
    int& open;
    ~Closing() { --open; }
  } closing{open_};
  loop_.pause(after);
  return answer;
}

}  // namespace qkv
