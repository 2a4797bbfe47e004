/*
 * Holds a window's state and passes its changes on to the runtime. Each public accessor and most
 * setters first go through resolve(), so a handle to a discarded window reaches the instance the
 * runtime holds under the same name. Setters that change something report it through the runtime's
 * hooks, and a new client size also fires Resize. Sizes are stored as the client area. The outer
 * width and height add the frame the runtime measures for the border style, plus a menu bar while
 * one shows.
 */
#include "runtime/form.h"

#include <algorithm>

#include "runtime/controls.h"
#include "runtime/runtime.h"

namespace qkv {

// Moves the outer frame up and left by the frame the runtime reports. For example, with a border
// of 60 and a caption of 360 twips, a client point of (1000, 2000) gives an outer left of 940 and
// an outer top of 1580.
FormDesign withClientAt(FormDesign design, int clientLeft, int clientTop) {
  const FrameMetrics frame = Runtime::current().frameMetrics(design.border);
  design.left = clientLeft - frame.border;
  design.top = clientTop - frame.border - frame.caption;
  return design;
}

Form::Form(std::string name, const FormDesign& design)
    : runtime_(Runtime::current()),
      name_(std::move(name)),
      caption_(design.caption),
      left_(design.left),
      top_(design.top),
      clientWidth_(design.clientWidth),
      clientHeight_(design.clientHeight),
      border_(design.border),
      startPosition_(design.startPosition),
      backColor_(design.backColor),
      keyPreview_(design.keyPreview),
      showInTaskbar_(design.showInTaskbar),
      picture_(design.picture),
      maxButton_(design.maxButton),
      icon_(design.icon) {}

Form::~Form() = default;

// The returned slot is the control's position in the table. It never shifts, because removal nulls
// the entry instead of erasing it.
int Form::addControl(Control* control) {
  controls_.push_back(control);
  return static_cast<int>(controls_.size()) - 1;
}

void Form::removeControl(Control* control) {
  // Controls die with their window; only the slot table forgets them.
  std::replace(controls_.begin(), controls_.end(), control, static_cast<Control*>(nullptr));
  if (activeControl_ == control) activeControl_ = nullptr;
}

// Skips nulled slots and returns the first control matching both name and index exactly. The
// default index of -1 matches only controls whose index() is -1.
Control* Form::control(std::string_view name, int index) const {
  for (Control* c : controls_)
    if (c && c->name() == name && c->index() == index) return c;
  return nullptr;
}

// The comparator puts a before b when b lies in front of a, so the result runs from back to front.
// Removed controls are left out.
std::vector<Control*> Form::stackingOrder() const {
  std::vector<Control*> order;
  for (Control* c : controls_)
    if (c) order.push_back(c);
  std::sort(order.begin(), order.end(),
            [](const Control* a, const Control* b) { return b->liesInFrontOf(*a); });
  return order;
}

// unload() skips this redirection, so it acts on this very instance.
Form& Form::resolve() {
  return discarded_ ? runtime_.formNamed(name_) : *this;
}

void Form::changed(Property property) {
  runtime_.hooks().formChanged(*this, property);
}

void Form::startTimers() {
  for (Timer* timer : timers_) timer->start();
}
void Form::stopTimers() {
  for (Timer* timer : timers_) timer->stop();
}

int Form::frameWidth() const {
  return 2 * runtime_.frameMetrics(border_).border;
}
// The menu bar counts only while hasMenuBar() holds. Showing or hiding a top menu item therefore
// changes height() but keeps the client height.
int Form::frameHeight() const {
  const FrameMetrics m = runtime_.frameMetrics(border_);
  return 2 * m.border + m.caption + m.base + (hasMenuBar() ? runtime_.menuBarTwips() : 0);
}

bool Form::hasMenuBar() const {
  // A menu item with no container is a top-level entry of the bar.
  for (Control* c : controls_)
    if (c && c->kind() == ControlKind::MenuItem && !c->container() && c->visible()) return true;
  return false;
}

// The window becomes visible before it is activated, and Paint fires last.
void Form::show() {
  Form& self = resolve();
  self.setVisible(true);
  self.runtime_.activate(self);
  self.runtime_.fire(self.Paint);
}

// The flag is raised only for the length of setVisible, so the view that reacts to the Visible
// change can read it.
void Form::showWithoutActivating() {
  Form& self = resolve();
  self.showingWithoutActivation_ = true;
  self.setVisible(true);
  self.showingWithoutActivation_ = false;
}

void Form::hide() {
  resolve().setVisible(false);
}
bool Form::visible() {
  return resolve().visible_;
}

bool Form::takesTheCentre() const {
  return !shownOnce_ && !placedByCode_ && startPosition_ == StartPosition::CenterScreen;
}

// Before the first showing of a centred window, centres it on the current screen size. For
// example, a 15360×11520 screen and a 5000×4000 window give (5180, 3760).
std::pair<int, int> Form::standsAt() {
  if (!takesTheCentre()) return {left_, top_};
  const auto [screenWidth, screenHeight] = runtime_.screenTwips();
  return {(screenWidth - width()) / 2, (screenHeight - height()) / 2};
}

void Form::setVisible(bool visible) {
  Form& self = resolve();
  if (self.visible_ == visible) return;
  if (visible && self.takesTheCentre()) {
    // Centred on the screen as it is now, the first time it shows, unless code placed it before;
    // launchers read its place afterwards.
    const auto [left, top] = self.standsAt();
    // shownOnce_ is still false here, so move() also sets placedByCode_ and the centring cannot
    // happen again.
    self.move(left, top);
  }
  self.visible_ = visible;
  self.changed(Property::Visible);
  // Resize fires here only on the first showing; later size changes fire it from setWidth and
  // setHeight.
  if (visible && !self.shownOnce_) {
    self.shownOnce_ = true;
    self.runtime_.fire(self.Resize);
  }
  if (!visible) self.runtime_.deactivate(self);
  if (!visible) self.runtime_.formHidden(self);
}

// A handler cancels by setting cancel to nonzero. If a handler discarded the window itself, the
// result is true and no second discard happens. An already discarded window returns true without
// firing any event.
bool Form::unload(UnloadMode mode) {
  if (discarded_) return true;  // unloading a discarded window does not create it again
  int cancel = 0;
  runtime_.fire(QueryUnload, cancel, mode);
  if (cancel != 0 || discarded_) return discarded_;
  runtime_.fire(Unload, cancel);
  if (cancel != 0 || discarded_) return discarded_;
  runtime_.discard(*this);
  return true;
}

void Form::refresh() {
  Form& self = resolve();
  self.runtime_.fire(self.Paint);
}

Text Form::caption() {
  return resolve().caption_;
}
void Form::setCaption(TextView caption) {
  Form& self = resolve();
  if (self.caption_ == caption) return;
  self.caption_ = Text(caption);
  self.changed(Property::Caption);
}

int Form::left() {
  return resolve().standsAt().first;
}
int Form::top() {
  return resolve().standsAt().second;
}
int Form::width() {
  Form& self = resolve();
  return self.clientWidth_ + self.frameWidth();
}
int Form::height() {
  Form& self = resolve();
  return self.clientHeight_ + self.frameHeight();
}
// top() may still be the centred position. Setting one coordinate before the first showing
// therefore pins the other one there too, and marks the window as placed by code.
void Form::setLeft(int twips) {
  move(twips, top());
}
void Form::setTop(int twips) {
  move(left(), twips);
}
void Form::move(int left, int top) {
  Form& self = resolve();
  if (!self.shownOnce_) self.placedByCode_ = true;
  if (self.left_ == left && self.top_ == top) return;
  self.left_ = left;
  self.top_ = top;
  self.changed(Property::Geometry);
}
// The frame is subtracted and the result clamped at zero. With a frame width of 120,
// setWidth(5000) gives a client width of 4880 and setWidth(50) gives 0.
void Form::setWidth(int twips) {
  Form& self = resolve();
  const int client = std::max(0, twips - self.frameWidth());
  if (client == self.clientWidth_) return;
  self.clientWidth_ = client;
  self.changed(Property::Geometry);
  self.runtime_.fire(self.Resize);
}
void Form::setHeight(int twips) {
  Form& self = resolve();
  const int client = std::max(0, twips - self.frameHeight());
  if (client == self.clientHeight_) return;
  self.clientHeight_ = client;
  self.changed(Property::Geometry);
  self.runtime_.fire(self.Resize);
}
int Form::clientWidth() {
  return resolve().clientWidth_;
}
int Form::clientHeight() {
  return resolve().clientHeight_;
}

Color Form::backColor() {
  return resolve().backColor_;
}
void Form::setBackColor(Color color) {
  Form& self = resolve();
  if (self.backColor_ == color) return;
  self.backColor_ = color;
  self.changed(Property::Look);
}
bool Form::keyPreview() {
  return resolve().keyPreview_;
}
// Unlike the other setters, this one reports no change to the hooks.
void Form::setKeyPreview(bool preview) {
  resolve().keyPreview_ = preview;
}
Text Form::picture() {
  return resolve().picture_;
}

Control* Form::activeControl() {
  return resolve().activeControl_;
}

}  // namespace qkv
