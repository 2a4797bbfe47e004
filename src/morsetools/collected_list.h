#pragma once
// The collected list of the Morse window: every decoded line ends here, and is then read aloud
// or collected for the letter.

#include "runtime/text.h"

namespace qkv {

// By the choice "Automatisch vorlesen:" / "Nicht vorlesen: Sammeln für Brief:": speaks the
// collected list and empties it, or announces the collecting and routes the morsed text.
void ReadOrCollectTranslation();

// Speaks every entry of the collected list through the speech channel, then empties the list.
void SpeakCollectedList();

// By the choice "Nur lesen" / "Brief schreiben": announces the reading, or hands the manual
// input's text over to the letter.
void RouteMorsedText();

// Hands a text over into the letter: it becomes the body of the hidden page "TEXT.HTM", whose
// rendered text reaches the letter box at its caret, after a blank, 2 s later.
void SymbolPageCopy(TextView text);

}  // namespace qkv
