// The questionnaire's hover help: what each control writes into the help line as the mouse
// moves over it. The question frame, the legend and the window's background write nothing.
#include <functional>

#include "accessories/questionnaire.h"
#include "accessories/questionnaire_answers.h"
#include "frame/help_window.h"

namespace qkv {

namespace {

// The words the status line's sentence starts with, which also name the line.
constexpr const char16_t* kStatusWords = u"Status:";

struct HoverRow {
  const char* control;
  std::function<Text(fragen&)> sentence;
};

std::function<Text(fragen&)> fixed(const char16_t* sentence) {
  return [sentence](fragen&) { return Text(sentence); };
}

std::function<Text(fragen&)> ownCaption(Label fragen::*label) {
  return [label](fragen& w) { return (w.*label).caption(); };
}

const HoverRow kHoverRows[] = {
    {"Label17",
     [](fragen& w) {
       return w.Label17.caption() + u" " + w.Check6.caption() + u" " + w.Label18.caption();
     }},
    {"Label18", ownCaption(&fragen::Label18)},
    {"Label20",
     fixed(u"Aktivieren Sie das Feld [Desktop], im Start-Fenster. So wird verhindert das "
           u"unerwünschte Klicks auf dem Desktop  vorkommen. Der Desktop ist somit versteckt, "
           u"kann aber jeder Zeit wieder sichtbar gemacht werden. Mit der [F2]-Taste: Kann der "
           u"Klickbutton unter der Maus vorgelesen werden!")},
    {"Label19", fixed(kSpeakTypedTextAdvice)},
    {"Label5",
     fixed(u"Empfohlene Hilfsmittel: Beispiel zeigt einen Morse-Taster um die Morsezeichen zu "
           u"fühlen.")},
    {"Label7",
     fixed(u"Diktier Modus Morsen [F8]: Über Spracherkennungs  Software im Diktier Modus in "
           u"Morsecodes wiedergeben !")},
    {"Label8", fixed(kKeyingAdvice)},
    {"Label9",
     fixed(u" Morsen Audio [F6]: Einen Text in Morsecodes umwandeln ! So wie Buchstaben während "
           u"der Eingabe. Geschwindigkeit einstellbar!")},
    {"Label10",
     fixed(u"2 Kanal - Morsen [F11]: Mit der Linke und Rechte und Mittlere Maus-Taste morsen! "
           u"Mono + Stereo.")},
    {"Label11", ownCaption(&fragen::Label11)},
    {"Label12", ownCaption(&fragen::Label12)},
    {"Label13", ownCaption(&fragen::Label13)},
    {"Frame1", fixed(u" Geeignete Programme: ")},
    {"Command6",
     [](fragen& w) {
       return u"OK: Ihr Status ist: " + w.Text1.text() +
              u" In der unteren Liste finden Sie die geeignete Programm-Fenster!";
     }},
    {"Command1", fixed(u"Fenster schließen, beenden!")},
    {"Text1", [](fragen& w) { return Text(kStatusWords) + u" " + w.Text1.text(); }},
};

void onHover(Control& control, std::function<Text()> sentence) {
  control.MouseMove = [sentence = std::move(sentence)](MouseButton, int, double, double) {
    setHelpLine(sentence());
  };
}

}  // namespace

void fragen::wireHover() {
  // Each box tells its answer; each question, except the reading one, asks it with its answer.
  for (const AnswerRow& row : AnswerRows()) {
    CheckBox& box = this->*row.box;
    onHover(box, [&box] { return box.caption(); });
    if (row.question == &fragen::Label17) continue;
    Label& question = this->*row.question;
    onHover(question, [&question, &box] { return question.caption() + u" " + box.caption(); });
  }
  Text1.setHelpSentence(kStatusWords);
  for (const HoverRow& row : kHoverRows)
    onHover(*control(row.control), [this, &row] { return row.sentence(*this); });
}

}  // namespace qkv
