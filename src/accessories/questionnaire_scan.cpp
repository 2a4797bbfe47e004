// The questionnaire's scan: the answers into a status line and the program list marked, in the
// order of its steps. Each status word goes in front, so the words stand in the reverse order of
// the steps, and the status line speaks the statuses it answers as it passes through them.
#include <initializer_list>
#include <vector>

#include "accessories/questionnaire.h"

namespace qkv {

namespace {

enum class ReadAloudHint { Unchanged, Shown, Hidden };

// What one ticked answer does to the status and the list; an unticked one only answers.
struct ScanStep {
  CheckBox fragen::*box;
  const char16_t* tickedCaption;
  const char16_t* untickedCaption;
  const char16_t* statusWord;  // none: the status stays
  std::vector<Label fragen::*> recommended;
  std::vector<Label fragen::*> notRecommended;
  ReadAloudHint readAloudHint = ReadAloudHint::Unchanged;
};

using F = fragen;

// Steps 5 to 8: the handicaps.
const ScanStep kHandicaps[] = {
    {&F::Check1, u"Ja !", u"Nein !", u"Blind, ", {}, {&F::Label10, &F::Label13}},
    {&F::Check2, u"Ja !", u"Nein !", u"Gehörlos, ", {}, {&F::Label11}},
    {&F::Check3, u"Ja !", u"Nein !", u"Stumm, ", {}, {&F::Label7}, ReadAloudHint::Hidden},
    {&F::Check5, u"Ja !", u"Nein !", u"Gelähmt, ", {&F::Label8, &F::Label13}, {}},
};

// Steps 10 and 11: what the user cannot do, weighed after the status is set.
const ScanStep kAbilities[] = {
    {&F::Check6, u"Nein !", u"Ja !", nullptr, {&F::Label11}, {}, ReadAloudHint::Shown},
    {&F::Check4,
     u"Nein!",
     u"Ja !",
     u"No-Maus, ",
     {&F::Label7},
     {&F::Label13, &F::Label10},
     ReadAloudHint::Hidden},
};

// A recommended program of these gets its caption back with its colour.
const char16_t* restoredCaption(fragen& window, const Label& label) {
  if (&label == &window.Label7) return kDictationCaption;
  if (&label == &window.Label8) return kKeyingCaption;
  if (&label == &window.Label11) return kClipboardSpeechCaption;
  return nullptr;
}

void apply(fragen& window, const ScanStep& step) {
  CheckBox& box = window.*step.box;
  if (box.value() != 1) {
    box.setCaption(step.untickedCaption);
    return;
  }
  box.setCaption(step.tickedCaption);
  if (step.statusWord) window.Text1.setText(step.statusWord + window.Text1.text());
  for (Label fragen::*member : step.recommended) {
    Label& label = window.*member;
    label.setForeColor(kRecommended);
    if (const char16_t* caption = restoredCaption(window, label)) label.setCaption(caption);
  }
  if (step.readAloudHint != ReadAloudHint::Unchanged)
    window.Label18.setVisible(step.readAloudHint == ReadAloudHint::Shown);
  for (Label fragen::*member : step.notRecommended) (window.*member).setEnabled(false);
}

}  // namespace

void fragen::HandicapScan() {
  for (Label* label : {&Label7, &Label10, &Label13, &Label11}) label->setEnabled(true);
  Label7.setCaption(kDictationCaption);
  Label8.setCaption(kKeyingCaption);
  Label11.setCaption(kClipboardSpeechCaption);
  for (Label* label : {&Label8, &Label13, &Label7, &Label11}) label->setForeColor(kUsable);
  Text1.setText(u"");
  for (const ScanStep& step : kHandicaps) apply(*this, step);
  if (Text1.text().empty()) Text1.setText(u"Status Gesund");
  for (const ScanStep& step : kAbilities) apply(*this, step);
}

}  // namespace qkv
