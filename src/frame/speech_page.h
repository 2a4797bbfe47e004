#pragma once
// The speech page `sp`: the page in the start window's browser that speaks hilfe.txt. Its first
// form holds the elements Hilfe and Hilfex (speak the file as it stands at the click), pause,
// Weiter (resume), stop and Nochmal (speak the last text again).

#include <string>

#include "pages/local_page.h"

namespace qkv {

class SpeechPage : public LocalPage {
 public:
  explicit SpeechPage(std::filesystem::path file);

 private:
  void speakHelpFile();
};

// The voice a text asks for: the voice tags of the speaking chat's voice list, found anywhere in
// the text, name an engine voice; "#Standart Stimme#", the separator entry and any other text
// mean the default voice (""). Nothing in a text is read as engine markup.
std::string voiceOf(TextView text);
// The text with the voice tag that selected its voice taken out, the default and separator tags
// too: a tag is never spoken.
Text withoutVoiceTag(TextView text);

}  // namespace qkv
