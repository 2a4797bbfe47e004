/*
 * Fills the hand-over file, then clicks an element of the start window's speech page only if the
 * write succeeded.
 */
#include "frame/speech_channel.h"

#include <fstream>

#include "frame/start_window.h"
#include "platform/platform.h"
#include "runtime/runtime.h"
#include "runtime/windows1252.h"

namespace qkv {

namespace {

// Opening with trunc drops the old text before the write. Only a failure to open is reported. The
// result is read after close, so it also catches a failed write or flush.
bool replaceHelpFile(const std::string& bytes) {
  std::ofstream out(helpFilePath(), std::ios::binary | std::ios::trunc);
  if (!out) {
    Runtime::current().quietFailure("cannot write " + helpFilePath().string());
    return false;
  }
  out << bytes;
  out.close();
  return static_cast<bool>(out);
}

}  // namespace

std::filesystem::path helpFilePath() {
  return platform().folders.programFolder() / "hilfe.txt";
}

bool writeHelpFile(const std::vector<Text>& items) {
  std::string bytes;
  for (const Text& item : items) bytes += toWindows1252(item) + "\r\n";
  return replaceHelpFile(bytes);
}

bool writeQuotedHelpFile(TextView item) {
  return replaceHelpFile("\"" + toWindows1252(item) + "\"\r\n");
}

void clickSpeechPage(TextView element) {
  form<Form1>().WebBrowser1.form(0).element(element).click();
}

void SpeechPageCall(const std::vector<Text>& items, TextView element) {
  if (writeHelpFile(items)) clickSpeechPage(element);
}

void SpeechPageCallQuoted(TextView item, TextView element) {
  if (writeQuotedHelpFile(item)) clickSpeechPage(element);
}

}  // namespace qkv
