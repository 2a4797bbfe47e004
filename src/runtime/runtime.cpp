#include "runtime/runtime.h"

#include <algorithm>

#include "runtime/controls.h"

namespace qkv {

namespace {
thread_local Runtime* currentRuntime = nullptr;
}

Runtime::Runtime(LoopBackend& backend)
    : backend_(backend),
      loop_(backend),
      log_([this] { return loop_.seconds(); }),
      previous_(currentRuntime) {
  currentRuntime = this;
  loop_.setLeaveCheck([this] {
    if (ended_) throw ProgramEnded{};
  });
}

Runtime::~Runtime() {
  // Windows go first: their timers and controls still reach the loop while they are destroyed.
  open_.clear();
  discarded_.clear();
  currentRuntime = previous_;
}

Runtime& Runtime::current() {
  if (!currentRuntime) throw std::logic_error("no runtime");
  return *currentRuntime;
}
bool Runtime::exists() {
  return currentRuntime != nullptr;
}

// ---- Windows ----

Form& Runtime::create(const std::string& name) {
  if (ended_) throw ProgramEnded{};
  auto factory = factories_.find(name);
  if (factory == factories_.end()) throw std::logic_error("unknown window " + name);
  std::unique_ptr<Form> made = factory->second();
  Form& form = *made;
  // The window exists from the first line of its start-up on, so that the start-up can touch it.
  open_[name] = std::move(made);
  hooks_->formCreated(form);
  form.startTimers();
  fire(form.Load);
  return form;
}

Form& Runtime::formNamed(const std::string& name) {
  auto it = open_.find(name);
  return it != open_.end() ? *it->second : create(name);
}

std::vector<Form*> Runtime::openForms() const {
  std::vector<Form*> forms;
  for (const auto& [name, form] : open_) forms.push_back(form.get());
  return forms;
}

void Runtime::discard(Form& form) {
  auto it = open_.find(form.name());
  if (it == open_.end() || it->second.get() != &form) return;
  form.stopTimers();
  form.discarded_ = true;
  form.visible_ = false;
  if (activeForm_ == &form) activeForm_ = nullptr;
  hooks_->formDiscarded(form);
  discarded_.push_back(std::move(it->second));
  open_.erase(it);
  formHidden(form);
}

void Runtime::formHidden(Form& form) {
  if (!onFormHidden_) return;
  // Outside services only: a failure there must not stop the hide or the unload.
  try {
    onFormHidden_(form);
  } catch (const std::exception& error) {
    quietFailure(std::string("giving back what ") + form.name() + " held failed: " + error.what());
  }
}

void Runtime::collectDiscarded() {
  if (depth_ == 0) discarded_.clear();
}

void Runtime::leave() {
  --depth_;
}

void Runtime::quietFailure(std::string_view what) {
  log_.record("quiet-failure", fromUtf8(what));
}

FrameMetrics Runtime::frameMetrics(BorderStyle border) const {
  auto it = frames_.find(border);
  if (it != frames_.end()) return it->second;
  switch (border) {
    case BorderStyle::None:
      return {0, 0};
    case BorderStyle::ToolWindow:
      return {60, 270};
    default:
      return {60, 330};
  }
}

// ---- Focus ----

Control* Runtime::focused() const {
  if (!activeForm_ || !activeForm_->visible_) return nullptr;
  return activeForm_->activeControl_;
}

// The focus rests only where the user can see it: on a control that shows a part of itself, or on
// one that its window keeps reachable unseen, always or while the control beside it can be seen.
// Tab follows this rule, and so does every focus that a window takes by itself.
bool Runtime::focusShows(Control& c) {
  if (!(c.canTakeFocus() && c.enabled_ && c.shown())) return false;
  if (c.seen() || c.tabStopUnseen_) return true;
  Control* beside = c.tabStopUnseenBeside_;
  return beside && beside->enabled_ && beside->shown() && beside->seen();
}

bool Runtime::tabLandsOn(Control& c) {
  return c.tabStop_ && focusShows(c);
}

std::vector<Control*> Runtime::tabOrder(Form& form) const {
  std::vector<Control*> order;
  for (Control* c : form.controls_)
    if (c && tabLandsOn(*c)) order.push_back(c);
  std::stable_sort(order.begin(), order.end(),
                   [](Control* a, Control* b) { return a->tabIndex_ < b->tabIndex_; });
  return order;
}

Control* Runtime::nextInTabOrder(Control& from) const {
  Form& form = from.owner();
  std::vector<Control*> stops;
  for (Control* c : form.controls_)
    if (c && c->canTakeFocus() && (c->tabStop_ || c == &from)) stops.push_back(c);
  std::stable_sort(stops.begin(), stops.end(),
                   [](Control* a, Control* b) { return a->tabIndex_ < b->tabIndex_; });
  const auto at = std::find(stops.begin(), stops.end(), &from) - stops.begin();
  const auto n = static_cast<std::ptrdiff_t>(stops.size());
  for (std::ptrdiff_t step = 1; step < n; ++step) {
    Control* next = stops[static_cast<size_t>((at + step) % n)];
    if (tabLandsOn(*next)) return next;
  }
  return nullptr;
}

void Runtime::passFocusOn(Control& from) {
  if (focused() != &from) return;
  if (Control* next = nextInTabOrder(from)) {
    moveFocus(from.owner(), next, FocusGiven::ByTabRule);
    return;
  }
  Form& form = from.owner();
  form.activeControl_ = nullptr;
  hooks_->focusChanged(form, nullptr);
  fire(from.LostFocus);
}

// The focus is the program's, not each window's: one control holds it, in the active window. Each
// window remembers the control that held it last and gives it back when it is activated again,
// as long as the user can see it there; else the focus passes on in tab order from it, and a
// window that never had the focus gives it to its first tab stop. So a window that stops being
// active takes the focus away from its control (its lost-focus runs), and giving the focus to a
// control of an inactive window activates that window and takes the focus from wherever it was.
// The active window keeps its focus when it is activated again, unless the window chose that
// control itself and code has since moved it out of view (a start-up that shows the window before
// it moves the control away): the focus that code gives out of view stays where code put it.
void Runtime::activate(Form& form) {
  if (form.discarded_ || !form.visible_) return;
  Control* remembered = form.activeControl_;
  if (activeForm_ == &form && remembered && remembered->enabled_ && remembered->shown() &&
      !(form.focusByTabRule_ && !focusShows(*remembered)))
    return;
  Control* taking = remembered;
  if (remembered && !focusShows(*remembered)) taking = nextInTabOrder(*remembered);
  if (!remembered) {
    auto order = tabOrder(form);
    if (!order.empty()) taking = order.front();
  }
  moveFocus(form, taking, FocusGiven::ByTabRule);
}

void Runtime::focus(Control& control) {
  if (focused() == &control) return;
  moveFocus(control.owner(), &control, FocusGiven::ByCode);
}

void Runtime::moveFocus(Form& form, Control* control, FocusGiven given) {
  Control* previous = focused();
  const bool activating = activeForm_ != &form;
  activeForm_ = &form;
  form.activeControl_ = control;
  form.focusByTabRule_ = given == FocusGiven::ByTabRule;
  hooks_->focusChanged(form, control);
  if (previous && previous != control) fire(previous->LostFocus);
  if (activating) fire(form.Activate);
  if (control && control != previous) fire(control->GotFocus);
}

void Runtime::deactivate(Form& form) {
  if (activeForm_ != &form) return;
  Control* previous = form.activeControl_;  // the window may already count as hidden
  activeForm_ = nullptr;
  if (previous) fire(previous->LostFocus);
}

// A focused control that Tab passes over (one that code focused out of view) keeps its place in
// the order: Tab goes on from there.
void Runtime::tab(int direction) {
  if (!activeForm_) return;
  auto order = tabOrder(*activeForm_);
  if (order.empty()) return;
  const int n = static_cast<int>(order.size());
  const Control* from = activeForm_->activeControl_;
  auto at = std::find(order.begin(), order.end(), from);
  int next = 0;
  if (at != order.end()) {
    next = static_cast<int>(at - order.begin()) + direction;
  } else {
    const auto behind =
        from ? std::upper_bound(order.begin(), order.end(), from->tabIndex_,
                                [](int index, const Control* c) { return index < c->tabIndex_; })
             : order.begin();
    next = static_cast<int>(behind - order.begin()) - (direction > 0 ? 0 : 1);
  }
  focus(*order[static_cast<size_t>((next % n + n) % n)]);
}

bool Runtime::accessKey(char16_t letter) {
  Form* form = activeForm_;
  if (!form) return false;
  std::vector<Control*> hits;
  for (Control* c : form->controls_)
    if (c && c->enabled_ && c->shown() && c->kind() != ControlKind::MenuItem &&
        c->accessKey() == letter && (c->seen() || c->accessKeyUnseen_ || c->tabStopUnseen_))
      hits.push_back(c);
  if (hits.empty()) return false;
  std::stable_sort(hits.begin(), hits.end(),
                   [](Control* a, Control* b) { return a->tabIndex_ < b->tabIndex_; });

  if (hits.size() > 1) {
    // A shared access key only moves the focus, to each of its controls in turn.
    auto at = std::find(hits.begin(), hits.end(), form->activeControl_);
    Control* next = (at == hits.end() || at + 1 == hits.end()) ? hits.front() : *(at + 1);
    if (next->canTakeFocus()) focus(*next);
    return true;
  }
  Control* hit = hits.front();
  if (!hit->canTakeFocus()) {
    // A label or frame hands its access key to the next control in the tab order.
    for (Control* c : tabOrder(*form)) {
      if (c->tabIndex_ > hit->tabIndex_) {
        focus(*c);
        return true;
      }
    }
    return true;
  }
  focus(*hit);
  if (hit->owner().discarded_) return true;
  switch (hit->kind()) {
    case ControlKind::Button:
      static_cast<Button*>(hit)->press();
      break;
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
      hit->userClick();
      break;
    default:
      break;
  }
  return true;
}

// ---- Keys ----

namespace {

// The character code that KeyPress reports for a keystroke; 0 when it reports none.
int asciiOf(const KeyStroke& key) {
  if ((key.shift & shift::Alt) || key.super) return 0;
  if (key.shift & shift::Ctrl) return key.code >= 'A' && key.code <= 'Z' ? key.code - 'A' + 1 : 0;
  if (key.ch) return key.ch;
  switch (key.code) {
    case key::Return:
      return 13;
    case key::Back:
      return 8;
    case key::Escape:
      return 27;
    default:
      return 0;
  }
}

}  // namespace

bool Runtime::deliverKey(const KeyStroke& key, bool sent) {
  if (ended_) return true;
  Form* form = activeForm_;
  if (!form || !form->visible_) {
    if (sent) quietFailure("keystroke with no active window");
    return true;
  }
  Control* control = form->activeControl_;
  auto gone = [&] { return form->discarded_ || ended_; };

  // A character without a key of its own has no key code: it is typed, never swallowed as a key.
  int code = key.code;
  if (code != 0 && (form->keyPreview_ || !control)) fire(form->KeyDown, code, key.shift);
  if (code != 0 && control && !gone()) fire(control->KeyDown, code, key.shift);
  bool consumed = (key.code != 0 && code == 0) || gone();

  if (!consumed && key.code == key::Tab && !(key.shift & (shift::Ctrl | shift::Alt))) {
    tab(key.shift & shift::Shift ? -1 : 1);
    consumed = true;
  }
  if (!consumed && (key.shift & shift::Alt) && !(key.shift & shift::Ctrl) && key.code > 32)
    consumed = accessKey(static_cast<char16_t>(key.code));

  int ascii = consumed ? 0 : asciiOf(key);
  if (ascii != 0) {
    if (form->keyPreview_ || !control) fire(form->KeyPress, ascii);
    if (ascii != 0 && control && !gone()) fire(control->KeyPress, ascii);
    consumed = ascii == 0 || gone();
  }

  if (sent && !consumed && control && !gone()) {
    KeyStroke edited = key;
    if (asciiOf(key) >= 32) edited.ch = static_cast<char16_t>(ascii);  // KeyPress may replace it
    control->applyKey(edited);
  }

  if (!gone() && key.code != 0) {
    int upCode = key.code;
    if (form->keyPreview_ || !control) fire(form->KeyUp, upCode, key.shift);
    if (upCode != 0 && control && !gone()) fire(control->KeyUp, upCode, key.shift);
  }
  return consumed;
}

void Runtime::sendKey(const KeyStroke& key) {
  loop_.post([this, key] { deliverKey(key, true); });
}

namespace {

struct NamedKey {
  const char16_t* name;
  int code;
};
constexpr NamedKey kNamedKeys[] = {
    {u"ENTER", key::Return},  {u"TAB", key::Tab},        {u"BS", key::Back},
    {u"BKSP", key::Back},     {u"BACKSPACE", key::Back}, {u"DEL", key::Delete},
    {u"DELETE", key::Delete}, {u"HOME", key::Home},      {u"END", key::End},
    {u"LEFT", key::Left},     {u"RIGHT", key::Right},    {u"UP", key::Up},
    {u"DOWN", key::Down},     {u"ESC", key::Escape},     {u"ESCAPE", key::Escape},
    {u"PGUP", key::PageUp},   {u"PGDN", key::PageDown},  {u"INSERT", key::Insert},
    {u"INS", key::Insert},
};

// Key names are matched without regard to case: "{down}" is "{DOWN}".
std::optional<int> namedKey(TextView given) {
  Text name(given);
  for (char16_t& c : name)
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  for (const auto& k : kNamedKeys)
    if (name == k.name) return k.code;
  if (name.size() >= 2 && name[0] == u'F') {
    int n = 0;
    for (char16_t c : TextView(name).substr(1)) {
      if (c < u'0' || c > u'9') return std::nullopt;
      n = n * 10 + (c - u'0');
    }
    if (n >= 1 && n <= 16) return key::F(n);
  }
  return std::nullopt;
}

KeyStroke withShift(KeyStroke key, int shiftState) {
  if (shiftState == shift::None) return key;
  if ((shiftState & (shift::Ctrl | shift::Alt)) && key.ch) {
    char16_t c = key.ch;
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
    return {static_cast<int>(c), key.shift | shiftState, 0};
  }
  if ((shiftState & shift::Shift) && key.ch >= u'a' && key.ch <= u'z') {
    const char16_t upper = static_cast<char16_t>(key.ch - u'a' + u'A');
    return {static_cast<int>(upper), shift::Shift, upper};
  }
  key.shift |= shiftState;
  return key;
}

}  // namespace

void Runtime::sendKeys(TextView sequence) {
  int pending = shift::None;
  for (size_t i = 0; i < sequence.size(); ++i) {
    const char16_t c = sequence[i];
    if (c == u'+' || c == u'^' || c == u'%') {
      pending |= c == u'+' ? shift::Shift : c == u'^' ? shift::Ctrl : shift::Alt;
      continue;
    }
    KeyStroke key;
    if (c == u'~') {
      key = KeyStroke::plain(key::Return);
      key.ch = u'\r';
    } else if (c == u'{') {
      // "{}}" names the brace itself; otherwise the name runs to the next "}".
      size_t close = sequence.find(u'}', i + 2);
      if (close == TextView::npos) {
        quietFailure("unclosed key name in keystrokes");
        return;
      }
      TextView name = sequence.substr(i + 1, close - i - 1);
      i = close;
      if (name.size() == 1) {
        key = KeyStroke::character(name[0]);
      } else if (auto code = namedKey(name)) {
        key = KeyStroke::plain(*code);
        if (*code == key::Return) key.ch = u'\r';
      } else {
        quietFailure("unknown key name {" + toUtf8(name) + "}");
        pending = shift::None;
        continue;
      }
    } else {
      key = KeyStroke::character(c);
    }
    sendKey(withShift(key, pending));
    pending = shift::None;
  }
}

// ---- Message boxes ----

int Runtime::messageBox(TextView text, int flags, TextView title) {
  MessageBoxRequest request{Text(text), flags, title.empty() ? Text(kProgramTitle) : Text(title)};
  if (!messageBoxes_) {
    quietFailure("no message box host: " + toUtf8(text));
    return request.defaultAnswer();
  }
  return messageBoxes_->show(request);
}

// ---- The end ----

void Runtime::endProgram() {
  if (!ended_) {
    ended_ = true;
    activeForm_ = nullptr;
    std::vector<Form*> forms = openForms();
    for (Form* form : forms) discard(*form);
    hooks_->programEnded();
    if (onEnd_) onEnd_();
  }
  throw ProgramEnded{};
}

void Runtime::run(const std::function<void()>& step) {
  // Outside code may enter while a handler waits (the user's input during a pause); the end of
  // the program then has to reach that handler too, and its windows must outlive it.
  const bool outermost = depth_ == 0;
  try {
    step();
  } catch (const ProgramEnded&) {
    if (!outermost) throw;
  }
  collectDiscarded();
}

void Runtime::runFromOutside(const std::function<void()>& step) {
  if (depth_ == 0) {
    run(step);
    return;
  }
  // Inside a handler's wait, delivered by a loop of the window system's. The end quits that loop,
  // and the wait carries the end on once the loop has returned: an exception thrown through the
  // window system's loop instead would leave it half-ended, with the event it was delivering.
  try {
    run(step);
  } catch (const ProgramEnded&) {
  }
}

void Runtime::runFromOutsideSoon(std::function<void()> step) {
  loop_.postInput([this, step = std::move(step)] { runFromOutside(step); });
}

void Runtime::advance(double seconds) {
  run([&] { loop_.pause(seconds); });
}

// ---- Free functions ----

void pause(double seconds) {
  Runtime::current().loop().pause(seconds);
}

int MsgBox(TextView text, int flags, TextView title) {
  return Runtime::current().messageBox(text, flags, title);
}

void SendKeys(TextView sequence) {
  Runtime::current().sendKeys(sequence);
}

void endProgram() {
  Runtime::current().endProgram();
}

bool guard(const std::function<void()>& step) {
  try {
    step();
    return true;
  } catch (const ProgramEnded&) {
    throw;
  } catch (const std::exception& error) {
    Runtime::current().quietFailure(error.what());
  } catch (...) {
    Runtime::current().quietFailure("step failed");
  }
  return false;
}

}  // namespace qkv
