#include "view/accessible_names.h"

#include <QSet>
#include <algorithm>

#include "runtime/controls.h"
#include "runtime/form.h"
#include "view/accessibility.h"
#include "view/qt_text.h"

namespace qkv::view {

namespace {

// How far a label may reach over the edge of the box it names and still stand beside it.
constexpr int kTouchTwips = 60;

// The kinds that show no caption of their own: the boxes, lists, scroll bars and sliders, which
// the label beside them names.
bool namedByLabel(ControlKind kind) {
  switch (kind) {
    case ControlKind::TextBox:
    case ControlKind::ListBox:
    case ControlKind::ComboBox:
    case ControlKind::FolderList:
    case ControlKind::DriveList:
    case ControlKind::ScrollBar:
    case ControlKind::Slider:
      return true;
    default:
      return false;
  }
}

// What stands between a label and its box and so keeps them apart: any control but the labels,
// the drawn shapes and pictures, and what is never drawn.
bool standsBetween(ControlKind kind) {
  switch (kind) {
    case ControlKind::Label:
    case ControlKind::Shape:
    case ControlKind::Image:
    case ControlKind::Timer:
    case ControlKind::MenuItem:
      return false;
    default:
      return true;
  }
}

bool reactsAsAButton(Control& control) {
  switch (control.kind()) {
    case ControlKind::Button:
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
      return true;
    default:
      return actsAsButton(control);
  }
}

QString captionOf(Control& control) {
  return plainCaption(control.rawCaption()).trimmed();
}

// A control's place within its container, in twips.
struct Place {
  int left, top, right, bottom;
  int middle() const { return (top + bottom) / 2; }
};

Place placeOf(Control& control) {
  const int left = control.left(), top = control.top();
  return {left, top, left + control.width(), top + control.height()};
}

// Whether the two stand on one row: the middle of either lies within the height of the other.
bool onOneRow(const Place& a, const Place& b) {
  return (a.middle() >= b.top && a.middle() <= b.bottom) ||
         (b.middle() >= a.top && b.middle() <= a.bottom);
}

// The gap between two places side by side, in twips; -1 where they do not stand side by side.
int gapBetween(const Place& a, const Place& b) {
  if (!onOneRow(a, b)) return -1;
  if (a.right <= b.left + kTouchTwips) return std::max(0, b.left - a.right);
  if (b.right <= a.left + kTouchTwips) return std::max(0, a.left - b.right);
  return -1;
}

// Whether the label stands where it can name the control: beside it on its row, left or right of
// a box, left of a control whose own caption stands at its right.
bool canName(Control& label, Control& control) {
  if (&label == &control || label.container() != control.container()) return false;
  const ControlKind kind = control.kind();
  if (!namedByLabel(kind) && kind != ControlKind::Button && kind != ControlKind::CheckBox &&
      kind != ControlKind::OptionButton)
    return false;
  const Place place = placeOf(label), named = placeOf(control);
  if (gapBetween(place, named) < 0) return false;
  return namedByLabel(control.kind()) || place.left < named.left;
}

// Whether a control stands on the row in the room between the label and the control.
bool anythingBetween(Control& label, Control& control) {
  const Place place = placeOf(label), named = placeOf(control);
  const int from = std::min(place.right, named.right), to = std::max(place.left, named.left);
  for (Control* other : control.owner().controls()) {
    if (!other || other == &control || other == &label ||
        other->container() != control.container() || !standsBetween(other->kind()))
      continue;
    const Place between = placeOf(*other);
    if (between.right > from && between.left < to && onOneRow(named, between)) return true;
  }
  return false;
}

// The control that the label can name which stands nearest to it.
Control* nearestNamedBy(Control& label) {
  const Place place = placeOf(label);
  Control* nearest = nullptr;
  int nearestGap = 0;
  for (Control* other : label.owner().controls()) {
    if (!other || !canName(label, *other)) continue;
    const int gap = gapBetween(place, placeOf(*other));
    if (!nearest || gap < nearestGap) {
      nearest = other;
      nearestGap = gap;
    }
  }
  return nearest;
}

// The label that stands beside the control on its row, with nothing but labels between them,
// and names no other control standing nearer to it; the nearest of such labels. A label that
// only sits there and says what it names goes before one that reacts by itself (a hint shown
// over the row).
Control* labelBeside(Control& control) {
  const Place place = placeOf(control);
  Control* best = nullptr;
  bool bestReacts = false;
  int bestGap = 0;
  for (Control* other : control.owner().controls()) {
    if (!other || other->kind() != ControlKind::Label || !canName(*other, control) ||
        !holdsAWord(captionOf(*other)) || anythingBetween(*other, control) ||
        nearestNamedBy(*other) != &control)
      continue;
    const bool reacts = actsAsButton(*other);
    const int gap = gapBetween(place, placeOf(*other));
    if (!best || (reacts != bestReacts ? bestReacts : gap < bestGap)) {
      best = other;
      bestReacts = reacts;
      bestGap = gap;
    }
  }
  return best;
}

// Whether the user can see the control as its window stands: it and every container visible,
// and some part of it in view.
bool inView(Control& control) {
  for (Control* c = &control; c; c = c->container())
    if (!c->visible()) return false;
  return control.seen();
}

// Whether another control of the window in view beside it, which reacts as a button, shows the
// same caption. A twin that the user never sees (a button outside the window that gives a link
// its access key) does not count.
bool sharesCaption(Control& control, const QString& caption) {
  if (!reactsAsAButton(control)) return false;
  for (Control* other : control.owner().controls())
    if (other && other != &control && showsCaption(other->kind()) && reactsAsAButton(*other) &&
        captionOf(*other) == caption && inView(*other))
      return true;
  return false;
}

// The question that the box answers: the label beside a check box or option button that asks
// ("Sind Sie Blind ?"). An answer's caption ("Ja !") says nothing without it.
Control* questionAnswered(Control& box) {
  if (box.kind() != ControlKind::CheckBox && box.kind() != ControlKind::OptionButton)
    return nullptr;
  Control* label = labelBeside(box);
  return label && captionOf(*label).endsWith(u'?') ? label : nullptr;
}

}  // namespace

bool showsCaption(ControlKind kind) {
  switch (kind) {
    case ControlKind::Label:
    case ControlKind::Button:
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
    case ControlKind::Frame:
      return true;
    default:
      return false;
  }
}

bool holdsAWord(const QString& text) {
  QSet<QChar> letters;
  for (const QChar c : text)
    if (c.isLetter()) letters.insert(c.toLower());
  return letters.size() >= 2;
}

QString accessibleNameOf(Control& control) {
  const QString given = toQString(control.accessibleName()).trimmed();
  if (!given.isEmpty()) return given;
  const QString caption = showsCaption(control.kind()) ? captionOf(control) : QString();
  if (holdsAWord(caption)) {
    if (Control* question = questionAnswered(control)) return captionOf(*question) + u' ' + caption;
    if (!sharesCaption(control, caption)) return caption;
    if (Control* label = labelBeside(control)) return captionOf(*label) + u' ' + caption;
  }
  if (namedByLabel(control.kind()))
    if (Control* label = labelBeside(control)) return captionOf(*label);
  const QString sentence = toQString(control.helpSentence()).trimmed();
  if (!sentence.isEmpty()) return sentence;
  const QString tip = toQString(control.toolTip()).trimmed();
  if (!tip.isEmpty()) return tip;
  return caption;
}

std::vector<Control*> controlsNamedBy(Control& label) {
  std::vector<Control*> named;
  if (label.kind() != ControlKind::Label) return named;
  for (Control* other : label.owner().controls())
    if (other && canName(label, *other) && labelBeside(*other) == &label) named.push_back(other);
  return named;
}

}  // namespace qkv::view
