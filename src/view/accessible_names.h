#pragma once
// The name a screen reader says for a control: what the control is or does, in the window's own
// words. A caption that holds a word names its control; a caption that is only a sign ("^",
// "[+]", "L"), or that stands on another control of the window as well ("< Löschen"), gives way
// to the sentence the control writes into the help line. A box is named by the label that stands
// beside it on its row, never by a label above it or by the frame that holds it.

#include <QString>
#include <vector>

namespace qkv {
class Control;
enum class ControlKind;
}  // namespace qkv

namespace qkv::view {

// The name, in this order: the name the window's design gives the control; an answer after the
// question beside it ("Sind Sie Blind ? Ja !"); its caption where the caption says what it is and
// no other control of the window shows the same; a shared caption after the label beside it;
// its help-line sentence; its tooltip; a box's label beside it; its caption as it stands. Empty
// where none of them exists. The name follows the caption as it changes.
QString accessibleNameOf(Control& control);

// Whether controls of the kind show a caption of their own: labels, buttons, boxes and frames.
bool showsCaption(ControlKind kind);

// Whether the text holds a word rather than only signs, digits or one letter repeated.
bool holdsAWord(const QString& text);

// The controls whose names the label gives or joins, standing beside them on their row.
std::vector<Control*> controlsNamedBy(Control& label);

}  // namespace qkv::view
