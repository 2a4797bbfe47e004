#pragma once
// The handicap questionnaire: six yes/no questions about what the user can and cannot do. Its
// scan turns the answers into a status line, speaks it through the help line and marks each
// program of its list recommended (green), usable (blue) or not recommended (disabled, grey);
// each program label, and F5 to F12 also for a disabled one, opens its window in its layout.
// The answers are not stored: every opening starts from the questions.

#include "runtime/controls.h"
#include "runtime/form.h"

namespace qkv {

class fragen : public Form {
 public:
  static constexpr const char* kName = "fragen";
  fragen();

  // The questions, in the frame "Fragen zur Handicap Programm Einstellung:".
  Frame Frame2;
  Shape Line1, Line2, Line3, Line4, Line5, Line6;  // between the questions
  Label Label1;                                    // "Sind Sie Blind ?"
  CheckBox Check1;                                 // blind
  Label Label3;                                    // "Sind Sie Stumm ?"
  CheckBox Check3;                                 // mute
  Label Label2;                                    // "Sind Sie Gehörlos ?"
  CheckBox Check2;                                 // deaf
  Label Label6;     // "Können Sie die Computer Maus bewegen und klicken?"
  CheckBox Check4;  // cannot use a mouse
  Label Label4;     // "Sind Sie Ganz-Körper-Gelähmt ?"
  CheckBox Check5;  // paralysed in the whole body
  Label Label17;    // "Können Sie lesen?"
  CheckBox Check6;  // cannot read
  // Hints, shown by a ticked answer.
  Label Label20;    // the start window's "&Desktop"
  Label Label19;    // the start window's "&Text sprechen:"
  Label Label5;     // the page of aids
  Label Label18;    // F2 reads the button under the pointer
  Button Command6;  // "?     OK     ?"
  Shape Line7;
  // The colour legend.
  Label Label15;  // "Grün Empfohlen, "
  Label Label16;  // "Blau Funktionsfähig,"
  Label Label14;  // " Grau nicht Empfohlen."
  TextBox Text1;  // the status line
  // The programs, in the frame "Programme:" ("Ergebnis:" after a scan).
  Frame Frame1;
  Label Label7;     // "Diktier Modus Morsen [F8]."
  Label Label9;     // "Morsen-Audio [F6]."
  Label Label8;     // "Morsen+Sprechen [F5]."
  Label Label10;    // "2 Kanal-Morsen [F11]."
  Label Label11;    // "Zwischen-Ablage-Sprechen [F9]."
  Label Label12;    // "Zwischen-Ablage-Morsen [F7]."
  Label Label13;    // "Maus Tastatur [F10]."
  Button Command1;  // "Ende >>", shown by the first scan
  Button Command2;  // hidden "scann 1": the scan

 private:
  void Form_KeyDown(int& keyCode, int shift);
  void Answer_Click(CheckBox& box);
  void Label20_Click();
  void Label19_Click();
  void Label5_Click();
  void Label18_Click();
  void Command6_Click();
  void Command1_Click();
  void Text1_Change();
  void HandicapScan();

  void wireLaunchers();
  void wireHover();
};

// The captions that the scan writes back, as the program list shows them at the start.
inline constexpr const char16_t* kDictationCaption = u"Diktier Modus Morsen [F8].";
inline constexpr const char16_t* kKeyingCaption = u"Morsen+Sprechen [F5].";
inline constexpr const char16_t* kClipboardSpeechCaption = u"Zwischen-Ablage-Sprechen [F9].";
// The program list's colours: recommended, usable; a disabled label is drawn grey.
inline constexpr Color kRecommended = 0x00008000;
inline constexpr Color kUsable = 0x00C00000;

}  // namespace qkv
