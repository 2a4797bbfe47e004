#pragma once
// The questionnaire's six answers as a table: what a tick or an untick of each box does at once,
// and which question it answers.

#include <span>

#include "accessories/questionnaire.h"

namespace qkv {

struct AnswerRow {
  CheckBox fragen::*box;
  Label fragen::*question;
  const char16_t* tickedCaption;
  const char16_t* untickedCaption;
  Label fragen::*hint = nullptr;   // shown while ticked
  Label fragen::*marks = nullptr;  // recommended while ticked, usable while not
  // The help line that a tick writes; none: the help line is left alone.
  Text (*sentence)(fragen& window) = nullptr;
  bool speaks = false;  // the sentence is spoken at once
};

// In the order of the questions.
std::span<const AnswerRow> AnswerRows();
const AnswerRow& AnswerRowOf(fragen& window, const CheckBox& box);

// `Label18`'s caption, and the warning that its click and a tick on "cannot read" speak.
inline constexpr const char16_t* kReadAloudHint =
    u"Mit der [F2]-Taste: Kann der Klickbutton unter der Maus vorgelesen werden. ";
inline constexpr const char16_t* kReadAloudWarning =
    u"Achtung:    Mit der [F2]-Taste: Kann der Klickbutton unter der Maus vorgelesen werden !";
// What the start window's "&Text sprechen:" offers the mute.
inline constexpr const char16_t* kSpeakTypedTextAdvice =
    u"Aktiviren Sie das Feld [Text sprechen], im Start-Fenster. Dann können Sie über die "
    u"Tastatur Eingabe die Quillet Sprecherin Ihren Text vorlesen lassen. Sprechen nach [Enter] "
    u"Klick!";
// What "Morsen+Sprechen [F5]." offers.
inline constexpr const char16_t* kKeyingAdvice =
    u"Morsen+Sprechen [F5]:  Das Programm ist mit nur einer Taste steuerbar,  Zwei Tasten oder "
    u"einer 3-Tastenmaus!  Hier können Sie durch morsen über die Sprecherin sprechen, oder einen "
    u"Brief verfassen und ausdrucken! ";

}  // namespace qkv
