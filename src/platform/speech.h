#pragma once
// The text-to-speech voice through which every window speaks.

#include <string>
#include <vector>

#include "runtime/text.h"

namespace qkv {

class SpeechEngine {
 public:
  virtual ~SpeechEngine() = default;

  // Speaks the lines one after another and returns at once; what was being spoken ends here.
  // `voice` "" is the default German female voice; otherwise an espeak-ng voice name such as
  // "de+f3" or "en" (an unknown name falls back to the default). The lines are plain text:
  // nothing in them is read as markup.
  virtual void speak(const std::vector<Text>& lines, const std::string& voice) = 0;
  // Ends the speech at once and forgets a pause.
  virtual void stop() = 0;
  // Holds the speech where it is; resume() goes on from there. Neither does anything when
  // nothing is being spoken.
  virtual void pause() = 0;
  virtual void resume() = 0;
  // Speaks the last text of speak() again, in its voice; nothing before the first speak().
  virtual void repeat() = 0;
  // True from speak() or repeat() until the text has been heard to its end or stopped; a
  // paused speech is still speaking.
  virtual bool speaking() const = 0;

  // The name of the installed German voice, as the speech engine calls it; "" when the engine
  // cannot start or has no German voice.
  virtual std::string germanVoice() = 0;
};

}  // namespace qkv
