#pragma once
// The one way the program speaks: the text goes into the hand-over file hilfe.txt of the program
// folder, then an element of the speech page in the start window's browser is clicked, and the
// page reads the file and speaks it.

#include <filesystem>
#include <vector>

#include "runtime/text.h"

namespace qkv {

// The hand-over file, always by its full path in the program folder.
std::filesystem::path helpFilePath();

// Replaces hilfe.txt by the items, each as one line ended by CR LF, in Windows-1252; no items
// give an empty file. Returns false when the file could not be written.
bool writeHelpFile(const std::vector<Text>& items);
// The quoted form: one item inside double quotes, ended by CR LF.
bool writeQuotedHelpFile(TextView item);

// Clicks an element of the first form of the speech page; a page that is missing or has not
// loaded yet does nothing.
void clickSpeechPage(TextView element);

// Writes the items and, once they are written, clicks `Hilfe` (or `Hilfex` for typed text and
// chat lines, whose voice selector the page honours). A file that cannot be written speaks
// nothing, rather than an older text.
void SpeechPageCall(const std::vector<Text>& items, TextView element = u"Hilfe");
// The same with the quoted form of one item.
void SpeechPageCallQuoted(TextView item, TextView element = u"Hilfe");

}  // namespace qkv
