#include "frame/speech_page.h"

#include <fstream>
#include <sstream>

#include "chat/voice_list.h"
#include "platform/platform.h"
#include "runtime/windows1252.h"

namespace qkv {

namespace {

// The tag of a voice list entry: the entry without its closing blank.
Text tagOf(TextView entry) {
  return Text(entry.substr(0, entry.size() - 1));
}

// The default and separator entries select no voice of their own: the default voice speaks.
bool selectsDefaultVoice(TextView tag) {
  return tag == tagOf(kDefaultVoiceEntry) || tag == tagOf(kVoiceSeparatorEntry);
}

// The first voice tag of the list that stands in the text, and where.
std::optional<std::pair<size_t, Text>> findVoiceTag(TextView text) {
  std::optional<std::pair<size_t, Text>> first;
  for (const Text& entry : VoiceList()) {
    const Text tag = tagOf(entry);
    const size_t at = text.find(tag);
    if (at != TextView::npos && (!first || at < first->first)) first = {{at, tag}};
  }
  return first;
}

// "#voice=name:lgx.de.silke#" -> the engine voice closest to it: the language, and a female or
// male variant after the speaker's name.
std::string engineVoice(TextView tag) {
  const std::string t = toUtf8(tag);
  const std::string prefix = "#voice=name:lgx.";
  const std::string rest = t.substr(prefix.size(), t.size() - prefix.size() - 1);  // "de.silke"
  const std::string language = rest.substr(0, rest.find('.'));
  const std::string speaker = rest.substr(rest.find('.') + 1);
  const bool female = speaker.rfind("silk", 0) == 0 || speaker.rfind("joha", 0) == 0;
  const std::string base = language == "us" ? "en-us" : language;
  return base + (female ? "+f3" : "+m3");
}

// The file's lines; the quotes around a line of the quoted form are not spoken.
std::vector<Text> linesOf(const Text& text) {
  std::vector<Text> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(u"\r\n", start);
    if (end == Text::npos) end = text.size();
    Text line = text.substr(start, end - start);
    if (line.size() >= 2 && line.front() == u'"' && line.back() == u'"')
      line = line.substr(1, line.size() - 2);
    lines.push_back(line);
    start = end + 2;
  }
  return lines;
}

}  // namespace

std::string voiceOf(TextView text) {
  auto tag = findVoiceTag(text);
  return tag && !selectsDefaultVoice(tag->second) ? engineVoice(tag->second) : std::string();
}

Text withoutVoiceTag(TextView text) {
  Text out(text);
  if (auto tag = findVoiceTag(text)) out.erase(tag->first, tag->second.size());
  return out;
}

SpeechPage::SpeechPage(std::filesystem::path file) : LocalPage(std::move(file)) {
  SpeechEngine& speech = platform().speech;
  addForm(u"sprecher")
      .button(u"Hilfe", [this] { speakHelpFile(); })
      .button(u"Hilfex", [this] { speakHelpFile(); })
      .button(u"pause", [&speech] { speech.pause(); })
      .button(u"Weiter", [&speech] { speech.resume(); })
      .button(u"stop", [&speech] { speech.stop(); })
      .button(u"Nochmal", [&speech] { speech.repeat(); });
}

// Reads the hand-over file as it stands now and speaks it; a missing file speaks nothing.
void SpeechPage::speakHelpFile() {
  std::ifstream in(folder() / "hilfe.txt", std::ios::binary);
  if (!in) return;
  std::stringstream bytes;
  bytes << in.rdbuf();
  const Text text = fromWindows1252(bytes.str());
  const std::string voice = voiceOf(text);
  platform().speech.speak(linesOf(withoutVoiceTag(text)), voice);
}

}  // namespace qkv
