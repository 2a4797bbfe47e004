/*
 * Holds the six answer rows in question order and finds a row by its box. The rows name their
 * controls as pointers to members, so one static table serves any fragen window. AnswerRowOf turns
 * a row's box into a real control by applying it to the given window and comparing addresses.
 */
#include "accessories/questionnaire_answers.h"

#include <stdexcept>

namespace qkv {

namespace {

// Rows follow the questions on screen (Check1, Check3, Check2, Check4, Check5, Check6), not the
// box numbers. Fields a row leaves out stay null or false, so that row skips the matching step in
// Answer_Click.
const AnswerRow kAnswers[] = {
    {.box = &fragen::Check1,
     .question = &fragen::Label1,
     .tickedCaption = u"Ja !",
     .untickedCaption = u"Nein !",
     .hint = &fragen::Label20,
     .sentence = [](fragen& w) { return w.Label20.caption() + u". ." + w.Label18.caption(); },
     .speaks = true},
    {.box = &fragen::Check3,
     .question = &fragen::Label3,
     .tickedCaption = u"Ja !",
     .untickedCaption = u"Nein !",
     .hint = &fragen::Label19,
     .sentence = [](fragen&) { return Text(kSpeakTypedTextAdvice); },
     .speaks = true},
    {.box = &fragen::Check2,
     .question = &fragen::Label2,
     .tickedCaption = u"Ja !",
     .untickedCaption = u"Nein !",
     .hint = &fragen::Label5},
    // Written, not spoken at once: the help window speaks it while it reads every new line.
    {.box = &fragen::Check4,
     .question = &fragen::Label6,
     .tickedCaption = u"Nein !",
     .untickedCaption = u"Ja !",
     .sentence = [](fragen&) { return Text(kKeyingAdvice); }},
    {.box = &fragen::Check5,
     .question = &fragen::Label4,
     .tickedCaption = u"Ja !",
     .untickedCaption = u"Nein !",
     .marks = &fragen::Label8},
    {.box = &fragen::Check6,
     .question = &fragen::Label17,
     .tickedCaption = u"Nein !",
     .untickedCaption = u"Ja !",
     .hint = &fragen::Label18,
     .sentence = [](fragen&) { return Text(kReadAloudWarning); },
     .speaks = true},
};

}  // namespace

// Returns a view over the static array, all six rows, in table order.
std::span<const AnswerRow> AnswerRows() {
  return kAnswers;
}

// This is a linear search over six rows; a box from another table or window is not found and ends
// in a logic_error naming it.
const AnswerRow& AnswerRowOf(fragen& window, const CheckBox& box) {
  for (const AnswerRow& row : kAnswers)
    if (&(window.*row.box) == &box) return row;
  throw std::logic_error("no answer row for " + box.name());
}

}  // namespace qkv
