/*
 * Implements the concrete control kinds on top of `Control`. Each accessor reaches the live
 * instance through `live<T>()`, refuses bad input through the runtime's quiet failure, stores the
 * value, notes it for the view and fires the kind's event when the value really changed.
 * `EditableText::edit` is the editing model shared by text boxes and combo boxes: it returns the
 * new text, or nothing when the key has no use, and moves the held selection. Each caller compares
 * the result with its caption to decide between a Caption note with Change and a Selection note.
 * List controls keep the selected index pointing at the same item across inserts and removals.
 * Timers register with their window and schedule their ticks on the runtime's event loop.
 */
#include "runtime/controls.h"

#include <algorithm>

#include "runtime/form.h"
#include "runtime/runtime.h"

namespace qkv {

// ---- Captioned ----

Text Captioned::caption() {
  return live<Captioned>().caption_;
}
void Captioned::setCaption(TextView caption) {
  auto& self = live<Captioned>();
  // Unlike a label, a plain captioned control fires no event on a new caption.
  self.assign(self.caption_, caption, Property::Caption);
}

// ---- Label ----

Text Label::caption() {
  return live<Label>().caption_;
}
void Label::setCaption(TextView caption) {
  auto& self = live<Label>();
  // Change fires only when the caption really differed.
  if (!self.assign(self.caption_, caption, Property::Caption)) return;
  self.fire(self.Change);
}

// ---- Button ----

void Button::press() {
  auto& self = live<Button>();
  // Fires Click without checking enabled, so a program press works even on a disabled button.
  self.fire(self.Click);
}

bool Button::applyKey(const KeyStroke& key) {
  // Only a bare Return presses. With any modifier the key is left unused for someone else.
  if (key.code != key::Return || key.shift != shift::None) return false;
  press();
  return true;
}

// ---- CheckBox ----

int CheckBox::value() {
  return live<CheckBox>().value_;
}
void CheckBox::setValue(int value) {
  auto& self = live<CheckBox>();
  // Values outside 0–2 are refused. An accepted change fires Click, whether a program or the user
  // made it.
  if (value < 0 || value > 2) {
    self.runtime().quietFailure("check box value " + std::to_string(value) + " refused by " +
                                self.fullName());
    return;
  }
  if (self.value_ == value) return;
  self.value_ = value;
  self.changed(Property::Value);
  self.fire(self.Click);
}
void CheckBox::userClick() {
  if (!enabled()) return;
  auto& self = live<CheckBox>();
  // Toggles to 1 from 0, and to 0 from either 1 or 2.
  self.setValue(self.value_ == 0 ? 1 : 0);
}

// ---- OptionButton ----

bool OptionButton::value() {
  return live<OptionButton>().value_ != 0;
}

std::vector<OptionButton*> OptionButton::group() {
  std::vector<OptionButton*> members;
  // Elements of an array group by name, whatever their container. Buttons outside arrays group by
  // sharing a container. The button itself is left out of the result.
  const bool inArray = index() >= 0;
  for (Control* c : owner().controls()) {
    if (c == this || c->kind() != ControlKind::OptionButton) continue;
    const bool sameGroup = inArray ? (c->index() >= 0 && c->name() == name())
                                   : (c->index() < 0 && c->container() == container());
    if (sameGroup) members.push_back(static_cast<OptionButton*>(c));
  }
  return members;
}

void OptionButton::setValue(bool selected) {
  auto& self = live<OptionButton>();
  if ((self.value_ != 0) == selected) return;
  // Turning one button on clears each other selected member and notes it, but fires no Click for
  // those. Turning a button off touches no others, so a group can end with none selected.
  if (selected) {
    for (OptionButton* other : self.group()) {
      if (other->value_ == 0) continue;
      other->value_ = 0;
      other->changed(Property::Value);
    }
  }
  self.value_ = selected ? 1 : 0;
  self.changed(Property::Value);
  if (selected) self.fire(self.Click);
}
void OptionButton::userClick() {
  if (!enabled()) return;
  live<OptionButton>().setValue(true);
}

// ---- Editable text ----

void EditableText::clampSelection(const Text& text) {
  const int size = static_cast<int>(text.size());
  // Start is clamped to the text first, then the length to what remains after it. With 5
  // characters, start 7 and length 3 become start 5 and length 0.
  selStart_ = std::clamp(selStart_, 0, size);
  selLength_ = std::clamp(selLength_, 0, size - selStart_);
}

namespace {

// The lines of a multi-line box end in CR LF (or a lone LF or CR); the caret never stands between
// CR and LF, so a break counts as one character for the caret keys, Backspace and Delete.
bool breakBefore(const Text& text, int pos) {
  return pos >= 2 && text[pos - 2] == u'\r' && text[pos - 1] == u'\n';
}
bool breakAt(const Text& text, int pos) {
  return pos + 1 < static_cast<int>(text.size()) && text[pos] == u'\r' && text[pos + 1] == u'\n';
}
// Stops after either a CR or an LF, so lone breaks of either kind end a line.
int lineStart(const Text& text, int pos) {
  while (pos > 0 && text[pos - 1] != u'\n' && text[pos - 1] != u'\r') --pos;
  return pos;
}
int lineEnd(const Text& text, int pos) {
  const int size = static_cast<int>(text.size());
  while (pos < size && text[pos] != u'\r' && text[pos] != u'\n') ++pos;
  return pos;
}
// The start of the line after the one that ends at `end`, or -1 at the last line.
int nextLineStart(const Text& text, int end) {
  if (end >= static_cast<int>(text.size())) return -1;
  return breakAt(text, end) ? end + 2 : end + 1;
}
// The caret one line up or down, keeping its column as far as the line is long.
int verticalMove(const Text& text, int pos, bool down) {
  // The column is kept only as far as the target line is long. In "abc\r\nde" with the caret at 3,
  // Down reaches line start 5, aims at 8 and is cut to the line end at 7.
  const int start = lineStart(text, pos);
  const int column = pos - start;
  int target;
  if (down) {
    target = nextLineStart(text, lineEnd(text, pos));
    if (target < 0) return pos;
  } else {
    if (start == 0) return pos;
    // Stepping back past the break before `start` means two characters for CR LF, one otherwise.
    target = lineStart(text, breakBefore(text, start) ? start - 2 : start - 1);
  }
  return std::min(target + column, lineEnd(text, target));
}

}  // namespace

std::optional<Text> EditableText::edit(const Text& text, const KeyStroke& key, bool multiLine,
                                       Runtime& rt) {
  // Clamping first means the held selection always fits the text passed in.
  clampSelection(text);
  const int size = static_cast<int>(text.size());
  auto replaceSelection = [&](TextView insert) {
    Text out = text.substr(0, selStart_);
    out += insert;
    out += text.substr(selStart_ + selLength_);
    selStart_ += static_cast<int>(insert.size());
    selLength_ = 0;
    return out;
  };
  // Caret moves return the text unchanged, which lets callers tell a selection change from an
  // edit.
  auto caretTo = [&](int pos) {
    selStart_ = pos;
    selLength_ = 0;
    return text;
  };
  const bool ctrl = key.shift & shift::Ctrl;
  // Only Ctrl without Alt counts as a shortcut. Any other Ctrl letter goes unused, and Ctrl+Alt
  // falls through to the plain keys.
  if (ctrl && !(key.shift & shift::Alt)) {
    switch (key.code) {
      case 'A':
        selStart_ = 0;
        selLength_ = size;
        return text;
      case 'C':
        if (selLength_ > 0) rt.clipboard().setText(text.substr(selStart_, selLength_));
        return text;
      case 'V': {
        // No text on the clipboard: nothing is pasted and the selection stays.
        Text pasted = rt.clipboard().text();
        // A single-line box pastes only up to the first CR or LF. With no break, `npos` keeps the
        // whole text.
        if (!multiLine) pasted = pasted.substr(0, pasted.find_first_of(u"\r\n"));
        if (pasted.empty()) return text;
        return replaceSelection(pasted);
      }
      default:
        return std::nullopt;
    }
  }
  switch (key.code) {
    case key::Back:
      if (selLength_ > 0) return replaceSelection(u"");
      if (selStart_ == 0) return text;
      // Without a selection, the character before the caret is selected, or the whole CR LF pair,
      // and then removed.
      selLength_ = breakBefore(text, selStart_) ? 2 : 1;
      selStart_ -= selLength_;
      return replaceSelection(u"");
    case key::Delete:
      // At the end with nothing selected, the selection stays empty and the text comes back
      // unchanged.
      if (selLength_ == 0 && selStart_ < size) selLength_ = breakAt(text, selStart_) ? 2 : 1;
      return replaceSelection(u"");
    case key::Home:
      // Home ignores Shift and collapses any selection.
      return caretTo(multiLine ? lineStart(text, selStart_) : 0);
    case key::End: {
      const int end = multiLine ? lineEnd(text, selStart_) : size;
      if (!(key.shift & shift::Shift)) return caretTo(end);
      // Shift+End marks from the caret to the end of its line.
      selLength_ = std::max(0, end - selStart_);
      return text;
    }
    case key::Up:
      if (multiLine) return caretTo(verticalMove(text, selStart_, false));
      // In a single-line box Up acts as Left and Down acts as Right. Left steps from the
      // selection's start and Right from its end: start 2 and length 3 give 1 or 6.
      [[fallthrough]];
    case key::Left:
      return caretTo(std::max(0, selStart_ - (breakBefore(text, selStart_) ? 2 : 1)));
    case key::Down:
      if (multiLine) return caretTo(verticalMove(text, selStart_, true));
      [[fallthrough]];
    case key::Right: {
      const int from = selStart_ + selLength_;
      return caretTo(std::min(size, from + (breakAt(text, from) ? 2 : 1)));
    }
    case key::Return:
      // Return goes unused in a single-line box, so it can serve some other purpose.
      if (!multiLine) return std::nullopt;
      return replaceSelection(u"\r\n");
    default:
      break;
  }
  // Any other key that carries a character of code 32 or more, and no Alt, replaces the selection
  // with that single UTF-16 unit.
  if (key.ch >= 32 && !(key.shift & shift::Alt)) return replaceSelection(TextView(&key.ch, 1));
  return std::nullopt;
}

// ---- TextBox ----

Text TextBox::text() {
  return live<TextBox>().caption_;
}
void TextBox::setText(TextView text) {
  auto& self = live<TextBox>();
  if (self.caption_ == text) return;
  // The caret moves before the view hears of the new text, so that it shows both together.
  self.selStart_ = 0;
  self.selLength_ = 0;
  self.assign(self.caption_, text, Property::Caption);
  self.fire(self.Change);
}
int TextBox::selStart() {
  auto& self = live<TextBox>();
  // Getters clamp, and thereby store, before reading, so the selection they report fits the
  // current text.
  self.clampSelection(self.caption_);
  return self.selStart_;
}
int TextBox::selLength() {
  auto& self = live<TextBox>();
  self.clampSelection(self.caption_);
  return self.selLength_;
}
Text TextBox::selText() {
  auto& self = live<TextBox>();
  self.clampSelection(self.caption_);
  return self.caption_.substr(self.selStart_, self.selLength_);
}
void TextBox::setSelStart(int start) {
  auto& self = live<TextBox>();
  // Only negative positions are refused. A start beyond the text is pulled back to its end: with 4
  // characters, 10 becomes 4.
  if (start < 0) {
    self.runtime().quietFailure("negative caret position for " + self.fullName());
    return;
  }
  self.selStart_ = start;
  self.selLength_ = 0;
  self.clampSelection(self.caption_);
  self.changed(Property::Selection);
}
void TextBox::setSelLength(int length) {
  auto& self = live<TextBox>();
  if (length < 0) {
    self.runtime().quietFailure("negative selection length for " + self.fullName());
    return;
  }
  self.selLength_ = length;
  self.clampSelection(self.caption_);
  self.changed(Property::Selection);
}
void TextBox::setSelText(TextView text) {
  auto& self = live<TextBox>();
  self.clampSelection(self.caption_);
  Text out = self.caption_.substr(0, self.selStart_);
  out += text;
  out += self.caption_.substr(self.selStart_ + self.selLength_);
  const int caret = self.selStart_ + static_cast<int>(text.size());
  // Replacing a selection with identical text moves only the caret past it. That gives a Selection
  // note and no Change.
  if (out != self.caption_) {
    self.caption_ = out;
    self.selStart_ = caret;
    self.selLength_ = 0;
    self.changed(Property::Caption);
    self.fire(self.Change);
  } else {
    self.selStart_ = caret;
    self.selLength_ = 0;
    self.changed(Property::Selection);
  }
}
bool TextBox::locked() {
  return live<TextBox>().locked_;
}
void TextBox::setLocked(bool locked) {
  auto& self = live<TextBox>();
  if (self.locked_ == locked) return;
  self.locked_ = locked;
  // The box shows it and a screen reader hears it: a locked box is read-only.
  self.changed(Property::Look);
}

bool TextBox::applyKey(const KeyStroke& key) {
  auto& self = live<TextBox>();
  // The selection is saved because `edit` moves it even when a locked box then refuses the edit.
  const int start = self.selStart_, length = self.selLength_;
  auto edited = self.edit(self.caption_, key, self.multiLine_, self.runtime());
  if (!edited) return false;
  // A locked box still takes the key and restores the selection. Caret moves, which leave the text
  // unchanged, go through as usual.
  if (self.locked_ && *edited != self.caption_) {
    self.selStart_ = start;
    self.selLength_ = length;
    return true;
  }
  if (*edited != self.caption_) {
    self.caption_ = *edited;
    self.changed(Property::Caption);
    self.fire(self.Change);
  } else {
    self.changed(Property::Selection);
  }
  return true;
}

// ---- ListControl ----

void ListControl::addItem(TextView item, int index) {
  auto& self = live<ListControl>();
  const int count = static_cast<int>(self.items_.size());
  if (index < -1 || index > count) {
    self.runtime().quietFailure("list position " + std::to_string(index) + " refused by " +
                                self.fullName());
    return;
  }
  // Index -1 and index `count` both append.
  const int at = index < 0 ? count : index;
  self.items_.insert(self.items_.begin() + at, Text(item));
  // Keeps the same item selected: selected 2, insert at 1, selected becomes 3. With no selection,
  // -1 never reaches `at`, so it stays -1.
  if (self.listIndex_ >= at) ++self.listIndex_;
  self.changed(Property::Items);
}
void ListControl::removeItem(int index) {
  auto& self = live<ListControl>();
  if (index < 0 || index >= static_cast<int>(self.items_.size())) {
    self.runtime().quietFailure("no list entry " + std::to_string(index) + " in " +
                                self.fullName());
    return;
  }
  self.items_.erase(self.items_.begin() + index);
  // Removing the selected item clears the selection without firing Click.
  if (self.listIndex_ == index)
    self.listIndex_ = -1;
  else if (self.listIndex_ > index)
    --self.listIndex_;
  self.changed(Property::Items);
}
void ListControl::clear() {
  auto& self = live<ListControl>();
  // Clearing a list that is already empty and unselected notes nothing.
  if (self.items_.empty() && self.listIndex_ < 0) return;
  self.items_.clear();
  self.listIndex_ = -1;
  self.changed(Property::Items);
}
int ListControl::listCount() {
  return static_cast<int>(live<ListControl>().items_.size());
}
Text ListControl::list(int index) {
  auto& self = live<ListControl>();
  // Reading out of range gives empty text without a failure, unlike `setList`.
  if (index < 0 || index >= static_cast<int>(self.items_.size())) return {};
  return self.items_[index];
}
void ListControl::setList(int index, TextView item) {
  auto& self = live<ListControl>();
  if (index < 0 || index >= static_cast<int>(self.items_.size())) {
    self.runtime().quietFailure("no list entry " + std::to_string(index) + " in " +
                                self.fullName());
    return;
  }
  self.items_[index] = Text(item);
  self.changed(Property::Items);
}
std::vector<Text> ListControl::items() {
  return live<ListControl>().items_;
}
int ListControl::listIndex() {
  return live<ListControl>().listIndex_;
}
void ListControl::setListIndex(int index) {
  auto& self = live<ListControl>();
  if (index < -1 || index >= static_cast<int>(self.items_.size())) {
    self.runtime().quietFailure("list index " + std::to_string(index) + " refused by " +
                                self.fullName());
    return;
  }
  // -1 is accepted and removes the selection. `selectionChanged` runs before the view's note, so a
  // combo box's copied caption is in place when the view redraws, and Click follows every real
  // change.
  if (self.listIndex_ == index) return;
  self.listIndex_ = index;
  self.selectionChanged();
  self.changed(Property::Selection);
  self.fire(self.Click);
}
bool ListControl::applyArrow(const KeyStroke& key) {
  auto& self = live<ListControl>();
  const int count = static_cast<int>(self.items_.size());
  if (key.code == key::Down) {
    // Arrows count as used even at either end. Down from -1 selects the first item, while Up from
    // -1 or 0 does nothing.
    if (self.listIndex_ + 1 < count) self.setListIndex(self.listIndex_ + 1);
    return true;
  }
  if (key.code == key::Up) {
    if (self.listIndex_ > 0) self.setListIndex(self.listIndex_ - 1);
    return true;
  }
  return false;
}

// ---- ListBox ----

ListBox::ListBox(Form* owner, std::string name, const Design& design, int index)
    : ListControl(owner, ControlKind::ListBox, std::move(name), index, design) {
  items_ = design.items;
}
Text ListBox::text() {
  auto& self = live<ListBox>();
  // With nothing selected the text is empty.
  return self.listIndex_ < 0 ? Text() : self.items_[self.listIndex_];
}

// ---- ComboBox ----

ComboBox::ComboBox(Form* owner, std::string name, const Design& design, int index)
    : ListControl(owner, ControlKind::ComboBox, std::move(name), index, design) {
  items_ = design.items;
}
Text ComboBox::text() {
  return live<ComboBox>().caption_;
}
void ComboBox::setText(TextView text) {
  auto& self = live<ComboBox>();
  if (self.caption_ == text) return;
  self.selStart_ = 0;
  self.selLength_ = 0;
  self.assign(self.caption_, text, Property::Caption);
  self.fire(self.Change);
}
void ComboBox::selectionChanged() {
  // Copies the chosen item into the edit field and notes it, without firing Change. Deselecting
  // leaves the caption as it was.
  if (listIndex_ >= 0) {
    caption_ = items_[listIndex_];
    changed(Property::Caption);
  }
}
bool ComboBox::applyKey(const KeyStroke& key) {
  auto& self = live<ComboBox>();
  // Up and Down go to the list first and never reach the caret. All other editing is single-line.
  if (self.applyArrow(key)) return true;
  auto edited = self.edit(self.caption_, key, false, self.runtime());
  if (!edited) return false;
  if (*edited != self.caption_) {
    self.caption_ = *edited;
    self.changed(Property::Caption);
    self.fire(self.Change);
  }
  return true;
}

// ---- Pictures and frames ----

Text PictureBox::picture() {
  return live<PictureBox>().picture_;
}
void PictureBox::setPicture(TextView file) {
  auto& self = live<PictureBox>();
  self.assign(self.picture_, file, Property::Picture);
}

// ---- Ranges ----

int RangeControl::value() {
  return live<RangeControl>().value_;
}
void RangeControl::setValue(int value) {
  auto& self = live<RangeControl>();
  // The range may run backwards. Values are accepted between the lower and the higher end: with
  // min 10 and max 0, 5 is allowed and 11 refused.
  if (value < std::min(self.min_, self.max_) || value > std::max(self.min_, self.max_)) {
    self.runtime().quietFailure("value " + std::to_string(value) + " out of range of " +
                                self.fullName());
    return;
  }
  if (self.value_ == value) return;
  self.value_ = value;
  self.changed(Property::Value);
  self.fire(self.Change);
}
int RangeControl::min() {
  return live<RangeControl>().min_;
}
int RangeControl::max() {
  return live<RangeControl>().max_;
}
void RangeControl::setRange(int min, int max) {
  auto& self = live<RangeControl>();
  self.min_ = min;
  self.max_ = max;
  // The value note comes first so the view redraws the new range. A value now outside it is then
  // moved to the nearer end through `setValue`, which fires Change.
  self.changed(Property::Value);
  const int clamped = std::clamp(self.value_, std::min(min, max), std::max(min, max));
  if (clamped != self.value_) self.setValue(clamped);
}

int RangeControl::smallChange() {
  return live<RangeControl>().smallChange_;
}
int RangeControl::largeChange() {
  return live<RangeControl>().largeChange_;
}
bool RangeControl::applyKey(const KeyStroke& key) {
  auto& self = live<RangeControl>();
  // A progress bar takes no keys, and any Ctrl or Alt combination is left unused.
  if (self.kind() == ControlKind::ProgressBar || (key.shift & (shift::Ctrl | shift::Alt)))
    return false;
  // In a reversed range the steps are flipped so Right, Down and PageDown still head for `max`.
  // From 50, Right gives 51 in 0–100 and 49 in 100–0. Overshoots are clamped to the range.
  const int towardsMax = self.max_ >= self.min_ ? 1 : -1;
  int target = self.value_;
  switch (key.code) {
    case key::Left:
    case key::Up:
      target -= towardsMax * self.smallChange_;
      break;
    case key::Right:
    case key::Down:
      target += towardsMax * self.smallChange_;
      break;
    case key::PageUp:
      target -= towardsMax * self.largeChange_;
      break;
    case key::PageDown:
      target += towardsMax * self.largeChange_;
      break;
    case key::Home:
      target = self.min_;
      break;
    case key::End:
      target = self.max_;
      break;
    default:
      return false;
  }
  self.setValue(std::clamp(target, std::min(self.min_, self.max_), std::max(self.min_, self.max_)));
  return true;
}

// ---- Timer ----

Timer::Timer(Form* owner, std::string name, const Design& design, int index)
    : Control(owner, ControlKind::Timer, std::move(name), index, design),
      interval_(design.interval) {
  // Registering lets the window reach its timers; the destructor cancels and unregisters.
  owner->timers_.push_back(this);
}
Timer::~Timer() {
  stop();
  auto& timers = owner().timers_;
  timers.erase(std::remove(timers.begin(), timers.end(), this), timers.end());
}
int Timer::interval() {
  return live<Timer>().interval_;
}
void Timer::restart(int milliseconds) {
  // Disabling first stops the old countdown. Enabling again then passes `setEnabled`'s equality
  // check, so exactly one fresh countdown starts.
  setEnabled(false);
  setInterval(milliseconds);
  setEnabled(true);
}

void Timer::setInterval(int milliseconds) {
  auto& self = live<Timer>();
  // Intervals from 0 to 65535 ms are accepted. An interval of 0 leaves the timer enabled but
  // unscheduled, since `countFrom` schedules nothing for it.
  if (milliseconds < 0 || milliseconds > 65535) {
    self.runtime().quietFailure("timer interval " + std::to_string(milliseconds) + " refused by " +
                                self.fullName());
    return;
  }
  self.interval_ = milliseconds;
  // A new interval on a running timer restarts its count.
  if (self.Control::enabled()) self.start();
}
void Timer::setEnabled(bool enabled) {
  auto& self = live<Timer>();
  // The base setter also passes focus on and notes the change; the timer then schedules or
  // cancels.
  if (self.Control::enabled() == enabled) return;
  self.Control::setEnabled(enabled);
  if (enabled)
    self.start();
  else
    self.stop();
}
// Started by work of the loop's own schedule, a timer counts from when that work was due, as a
// pause does, so that a walk on timers (the Morse chat's player) keeps its beat when a tick came
// late; started by the user's input, from now.
void Timer::start() {
  const EventLoop& loop = runtime().loop();
  countFrom(loop.due());
}
void Timer::countFrom(Micros due) {
  stop();
  // Stopping first ensures at most one pending tick. Nothing is scheduled when the timer is
  // disabled or its window discarded.
  if (interval_ <= 0 || !Control::enabled() || owner().discarded()) return;
  EventLoop& loop = runtime().loop();
  const Micros period = Micros(interval_) * 1000;
  // The next tick is due one period after this one was due, however late this one came; ticks
  // that fell due while the loop was busy come as one, so the countdown skips them.
  due_ = due + period;
  // With a 100 ms period (100000 µs), due 0 and now 350000, due_ starts at 100000, is
  // (250000/100000 + 1) = 3 periods late, and becomes 400000.
  if (due_ <= loop.now()) due_ += ((loop.now() - due_) / period + 1) * period;
  // The callback holds `this`; the destructor's `stop()` cancels it.
  scheduled_ = loop.schedule(due_, [this] { tick(); });
}
void Timer::stop() {
  if (scheduled_) runtime().loop().cancel(*scheduled_);
  scheduled_.reset();
}
void Timer::tick() {
  // The handle is cleared because this tick has already run. The next tick is scheduled before
  // Tick fires, so a handler that disables the timer or changes its interval cancels or replaces
  // it.
  scheduled_.reset();
  countFrom(due_);
  fire(Tick);
}

// ---- Menus and paths ----

bool MenuItem::checked() {
  return live<MenuItem>().value_ != 0;
}
void MenuItem::setChecked(bool checked) {
  auto& self = live<MenuItem>();
  if ((self.value_ != 0) == checked) return;
  // A menu item's check mark is noted for the view but fires no event.
  self.value_ = checked ? 1 : 0;
  self.changed(Property::Value);
}

Text PathList::path() {
  return live<PathList>().caption_;
}
void PathList::setPath(TextView path) {
  auto& self = live<PathList>();
  // Change fires only when the path really changed.
  if (!self.assign(self.caption_, path, Property::Caption)) return;
  self.fire(self.Change);
}

}  // namespace qkv
