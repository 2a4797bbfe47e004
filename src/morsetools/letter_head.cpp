// The letter head of the Morse window, saved to and read from "briefkopf1.txt" in the current
// folder, and printing the head with the letter on the default printer.
#include <fstream>
#include <sstream>

#include "frame/shared_procedures.h"
#include "morse/morse_look.h"
#include "morse/morse_window.h"
#include "morsetools/letter_head_file.h"
#include "platform/atomic_file.h"
#include "platform/file_error_text.h"
#include "platform/platform.h"
#include "runtime/message_box.h"
#include "runtime/runtime.h"
#include "runtime/windows1252.h"

namespace qkv {

namespace {

constexpr int kHeadInView = 4320;     // between the keying area and the letter panel
constexpr int kHeadOutOfView = 7920;  // below the window even at the letter height
constexpr int kPrintDelay = 5000;     // after "A-Druck", once the list text is in the letter
constexpr double kPrintPoints = 12;

std::filesystem::path letterHeadPath() {
  return platform().folders.currentFolder() / kLetterHeadFile;
}

}  // namespace

void morse::wireLetterHead() {
  druckL1.Click = [this] { druckL1_Click(); };
  kopf.Click = [this] { kopf_Click(); };
  kopfzu.Click = [this] { kopfzu_Click(); };
  kopfeinlesen.Click = [this] { kopfeinlesen_Click(); };
  CmdSpeichern.Click = [this] { CmdSpeichern_Click(); };
  textausdruck.Click = [this] { textausdruck_Click(); };
  Timer19.Tick = [this] { Timer19_Timer(); };
  tabkopf2.GotFocus = [this] { kopfeinlesen.setFocus(); };
  briefkopf.GotFocus = [this] { briefkopf.setBackColor(morse_look::kFocus); };
  focusHelp(druckL1, u"Liste ausdrucken", morse_look::kListGrey);
  focusHelp(kopf,
            u"Kopfzeilen öffnen : Hier können Sie ihren eigenen Briefkopf verfassen und "
            u"abspeichern. Briefkopf wird dann mit ausgedruckt!",
            morse_look::kListGrey);
  focusHelp(kopfeinlesen, u"Brief-Kopf: Zuletzt gespeicherte Adresse einlesen ",
            morse_look::kListGrey);
  focusHelp(CmdSpeichern, u"Brief-Kopf Adresse speichern ", morse_look::kListGrey);
  focusHelp(kopfzu, u"Brief-Kopf schließen ", 0x000080FF);
  focusHelp(textausdruck, u"Brief-Textfeld mit Briefkopf ausdrucken", morse_look::kListGrey);
}

void morse::druckL1_Click() {
  textuebertragen_Click();
  Timer19.restart(kPrintDelay);
}

void morse::Timer19_Timer() {
  textausdruck_Click();
  Timer19.setEnabled(false);
}

void morse::kopf_Click() {
  Frame6.setVisible(true);
  Frame6.setTop(kHeadInView);
  kopfeinlesen_Click();
  briefkopf.setFocus();
}

void morse::kopfzu_Click() {
  Frame6.setTop(kHeadOutOfView);
  Text7.setFocus();
}

// A missing file or one that ends inside a quoted field: the head keeps the last field read.
void morse::kopfeinlesen_Click() {
  std::ifstream in(letterHeadPath(), std::ios::binary);
  LetterHeadFields fields;
  if (in) {
    std::stringstream bytes;
    bytes << in.rdbuf();
    fields = ReadLetterHeadFields(bytes.str());
  }
  if (fields.last) briefkopf.setText(*fields.last);
  if (!in || !fields.complete)
    MsgBox(u"Sie müssen zuerst Ihren Briefkopf abspeichern!", mb::OkOnly, kProgramTitle);
}

// The new head replaces the old one in one step: a full disk or a folder that cannot be written
// leaves the saved head as it was.
void morse::CmdSpeichern_Click() {
  const std::filesystem::path file = letterHeadPath();
  if (const std::error_code error = replaceFileAtomically(file, LetterHeadRecord(briefkopf.text())))
    MsgBox(fileWriteErrorText(error, file), mb::Critical, u"Fehler");
}

// The first step that fails ends the printing with the cue of no printer.
void morse::textausdruck_Click() {
  Text7.setFocus();
  bool printed = Text7.hasFocus();
  if (printed) {
    Text8.setText(briefkopf.text() + Text7.text());
    printed = Drucke(Text8.text());
  }
  PlayWave(printed ? u"ausdrucken" : u"Kein-Drucker-kontakt");
}

bool morse::Drucke(TextView text) {
  Printer& printer = platform().printer;
  if (!printer.available()) return false;
  // The printer gets what the single-byte code page can hold; other characters print as "?".
  return printer.print(fromWindows1252(toWindows1252(text)), kPrintPoints);
}

}  // namespace qkv
