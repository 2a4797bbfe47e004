/*
 * Implements the behaviour every control shares. The constructor copies the design values and
 * registers the control with its window. Property reads and writes first go through
 * `live<Control>()`, so a control of a discarded window acts on its counterpart in the window's
 * fresh instance. Each setter compares with the held value, stores the new one and reports the
 * change through `changed()` to the runtime's hooks. `seen()` works out which parts of a control
 * remain visible by clipping to each container and the client area, then cutting away opaque
 * siblings in front. Focus requests and simulated clicks are handed to the runtime.
 */
#include "runtime/control.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "runtime/form.h"
#include "runtime/runtime.h"

namespace qkv {

namespace {

// A rectangle of the window's client area in twips, right and bottom excluded.
struct Area {
  int left, top, right, bottom;
  bool empty() const { return left >= right || top >= bottom; }
};

// Returns the intersection, which is empty when the two do not meet: {0,0,10,10} and {20,0,30,10}
// give {20,0,10,10}, whose left is not below its right.
Area overlap(const Area& a, const Area& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

// Clips each part to `bounds` and drops the parts that fall wholly outside, so the list may end up
// empty.
void keepWithin(std::vector<Area>& parts, const Area& bounds) {
  std::vector<Area> kept;
  for (const Area& part : parts)
    if (Area inside = overlap(part, bounds); !inside.empty()) kept.push_back(inside);
  parts = std::move(kept);
}

// Leaves the pieces of the parts that `cover` does not hide.
void takeAway(std::vector<Area>& parts, const Area& cover) {
  std::vector<Area> left;
  for (const Area& p : parts) {
    const Area hidden = overlap(p, cover);
    if (hidden.empty()) {
      left.push_back(p);
      continue;
    }
    // Splits what is left of a part into up to four non-overlapping rectangles. The strips above
    // and below the hidden area take the part's full width, and the side strips take only the
    // hidden area's height. For example, p {0,0,100,100} and cover {40,40,60,60} leave
    // {0,0,100,40}, {0,60,100,100}, {0,40,40,60} and {60,40,100,60}.
    if (p.top < hidden.top) left.push_back({p.left, p.top, p.right, hidden.top});
    if (hidden.bottom < p.bottom) left.push_back({p.left, hidden.bottom, p.right, p.bottom});
    if (p.left < hidden.left) left.push_back({p.left, hidden.top, hidden.left, hidden.bottom});
    if (hidden.right < p.right) left.push_back({hidden.right, hidden.top, p.right, hidden.bottom});
  }
  parts = std::move(left);
}

// Whether the control paints its whole place, so that nothing behind it shows there.
bool opaque(ControlKind kind, bool transparent) {
  // A label hides what lies behind it only when it is not transparent. Images, shapes, timers and
  // menu items never hide anything, and every other kind counts as opaque.
  switch (kind) {
    case ControlKind::Label:
      return !transparent;
    case ControlKind::Image:
    case ControlKind::Shape:
    case ControlKind::Timer:
    case ControlKind::MenuItem:
      return false;
    default:
      return true;
  }
}

}  // namespace

Control::Control(Form* owner, ControlKind kind, std::string name, int index, const Design& design)
    : caption_(design.caption),
      value_(design.value),
      owner_(owner),
      kind_(kind),
      name_(std::move(name)),
      index_(index),
      visible_(design.visible),
      enabled_(design.enabled),
      left_(design.left),
      top_(design.top),
      width_(design.width),
      height_(design.height),
      foreColor_(design.foreColor),
      backColor_(design.backColor),
      font_(design.font),
      toolTip_(design.toolTip),
      tabIndex_(design.tabIndex),
      tabStop_(design.tabStop),
      tabStopUnseen_(design.tabStopUnseen),
      tabStopUnseenBeside_(design.tabStopUnseenBeside),
      accessKeyUnseen_(design.accessKeyUnseen),
      container_(design.container),
      style_(design.style),
      transparent_(design.transparent),
      borderless_(design.borderless),
      captionLeft_(design.captionLeft),
      accessibleName_(design.accessibleName),
      mouseIcon_(design.mouseIcon),
      mousePointer_(design.mousePointer),
      bordered_(design.bordered),
      drawnOnPicture_(design.drawnOnPicture) {
  // The window hands out the control's slot. A design tab index below zero falls back to that
  // slot, so undesigned tab order follows declaration order.
  slot_ = owner_->addControl(this);
  if (tabIndex_ < 0) tabIndex_ = slot_;
}

Control::~Control() {
  // Unregisters from the window, so the window's control list never holds a destroyed control.
  owner_->removeControl(this);
}

std::string Control::fullName() const {
  return index_ < 0 ? name_ : name_ + "(" + std::to_string(index_) + ")";
}

Runtime& Control::runtime() const {
  return owner_->runtime();
}

Control& Control::resolve() {
  // Looking up the window by name yields its fresh instance. Indexing its controls by `slot_`
  // finds the counterpart, which works only because slots match across instances.
  if (!owner_->discarded()) return *this;
  Form& fresh = owner_->runtime().formNamed(owner_->name());
  return *fresh.controls()[slot_];
}

Form& Control::form() {
  return resolve().owner();
}

void Control::setHelpSentence(TextView sentence) {
  assign(helpSentence_, sentence, Property::Look);
}

void Control::changed(Property property) {
  runtime().hooks().controlChanged(*this, property);
}

// Compares before storing, so writing an equal text leaves the view and hooks unnotified.
bool Control::assign(Text& field, TextView value, Property property) {
  if (field == value) return false;
  field = Text(value);
  changed(property);
  return true;
}

void Control::fire(const Handler& handler) {
  runtime().fire(handler);
}

bool Control::visible() {
  return live<Control>().visible_;
}
void Control::setVisible(bool visible) {
  auto& self = live<Control>();
  if (self.visible_ == visible) return;
  self.visible_ = visible;
  self.changed(Property::Visible);
  // The view hears of the hiding before focus moves on, so any handler run by the focus change
  // already sees the control hidden.
  if (!visible) self.runtime().passFocusOn(self);
}
bool Control::enabled() {
  return live<Control>().enabled_;
}
void Control::setEnabled(bool enabled) {
  auto& self = live<Control>();
  if (self.enabled_ == enabled) return;
  self.enabled_ = enabled;
  self.changed(Property::Enabled);
  // As with hiding, a control that loses its enabled state gives the focus away after the change
  // is noted.
  if (!enabled) self.runtime().passFocusOn(self);
}
bool Control::shown() {
  auto& self = live<Control>();
  // `self` is already live, so the walk reads the raw `visible_` of each container directly. One
  // hidden container anywhere up the chain is enough to make the control not shown.
  for (Control* c = &self; c; c = c->container_)
    if (!c->visible_) return false;
  return self.owner_->visible();
}

int Control::left() {
  return live<Control>().left_;
}
int Control::top() {
  return live<Control>().top_;
}
int Control::width() {
  return live<Control>().width_;
}
int Control::height() {
  return live<Control>().height_;
}
void Control::setLeft(int twips) {
  auto& self = live<Control>();
  // Every single-side setter goes through `move`, so it gets the same size check and produces one
  // Geometry note.
  self.move(twips, self.top_, self.width_, self.height_);
}
void Control::setTop(int twips) {
  auto& self = live<Control>();
  self.move(self.left_, twips, self.width_, self.height_);
}
void Control::setWidth(int twips) {
  auto& self = live<Control>();
  self.move(self.left_, self.top_, twips, self.height_);
}
void Control::setHeight(int twips) {
  auto& self = live<Control>();
  self.move(self.left_, self.top_, self.width_, twips);
}
void Control::move(int left, int top, int width, int height) {
  auto& self = live<Control>();
  // Only negative sizes are refused, and through a quiet failure that changes nothing. Negative
  // left and top are accepted.
  if (width < 0 || height < 0) {
    self.runtime().quietFailure("negative size for " + self.fullName());
    return;
  }
  if (self.left_ == left && self.top_ == top && self.width_ == width && self.height_ == height)
    return;
  self.left_ = left;
  self.top_ = top;
  self.width_ = width;
  self.height_ = height;
  self.changed(Property::Geometry);
}

Color Control::foreColor() {
  return live<Control>().foreColor_;
}
Color Control::backColor() {
  return live<Control>().backColor_;
}
void Control::setForeColor(Color color) {
  auto& self = live<Control>();
  if (self.foreColor_ == color) return;
  self.foreColor_ = color;
  self.changed(Property::Look);
}
void Control::setBackColor(Color color) {
  auto& self = live<Control>();
  if (self.backColor_ == color) return;
  self.backColor_ = color;
  self.changed(Property::Look);
}
Font Control::font() {
  return live<Control>().font_;
}
void Control::setFont(const Font& font) {
  auto& self = live<Control>();
  if (self.font_ == font) return;
  self.font_ = font;
  self.changed(Property::Look);
}
Text Control::toolTip() {
  return live<Control>().toolTip_;
}
void Control::setToolTip(TextView text) {
  auto& self = live<Control>();
  self.toolTip_ = Text(text);
  self.changed(Property::Look);
}

int Control::tabIndex() {
  return live<Control>().tabIndex_;
}
void Control::setTabIndex(int index) {
  // The tab order is stored without a change note, since the view draws nothing from it.
  live<Control>().tabIndex_ = index;
}
bool Control::tabStop() {
  return live<Control>().tabStop_;
}
void Control::setTabStop(bool stop) {
  live<Control>().tabStop_ = stop;
}
Control* Control::container() {
  return live<Control>().container_;
}

bool Control::windowless() const {
  return kind_ == ControlKind::Label || kind_ == ControlKind::Image || kind_ == ControlKind::Shape;
}

bool Control::liesInFrontOf(const Control& other) const {
  // Pairs compare layer first, then slot. A label in slot 5 gives (0,5), while a button in slot 2
  // gives (1,2), so the label does not lie in front of the button although it was declared later.
  auto layer = [](const Control& c) { return c.windowless() && !c.drawnOnPicture_ ? 0 : 1; };
  return std::pair(layer(*this), slot_) > std::pair(layer(other), other.slot_);
}

// Each container's own controls lie on one another within it (see `liesInFrontOf`).
bool Control::seen() {
  auto& self = live<Control>();
  const Form& window = *self.owner_;
  // Adds the offsets of every enclosing container to give a position in client-area twips. A zero
  // width or height counts as 1 twip, so a sizeless control is treated as a point.
  auto placeOf = [](const Control& c) {
    int left = c.left_, top = c.top_;
    for (const Control* box = c.container_; box; box = box->container_) {
      left += box->left_;
      top += box->top_;
    }
    return Area{left, top, left + std::max(c.width_, 1), top + std::max(c.height_, 1)};
  };
  std::vector<Area> parts{placeOf(self)};
  // Works outward one container at a time. At each level the parts are clipped to that container,
  // or to the client area at the top. Then every visible, sized, opaque sibling in the same
  // container that lies in front of the current layer is cut away. The loop stops early once
  // nothing is left.
  for (const Control* layer = &self; layer && !parts.empty(); layer = layer->container_) {
    keepWithin(parts, layer->container_ ? placeOf(*layer->container_)
                                        : Area{0, 0, window.clientWidth_, window.clientHeight_});
    for (const Control* other : window.controls_)
      if (other && other->container_ == layer->container_ && other->liesInFrontOf(*layer) &&
          other->visible_ && other->width_ > 0 && other->height_ > 0 &&
          opaque(other->kind_, other->transparent_))
        takeAway(parts, placeOf(*other));
  }
  // A strip of a few pixels at an edge gives a focus mark no room: a part counts from 8 pixels
  // across and down, or the whole control where it is smaller.
  constexpr int kRoom = 120;
  // For a control 1000 twips wide and 60 tall, a part must be at least 120 wide and the full 60
  // tall to count.
  const int across = std::min(kRoom, std::max(self.width_, 1));
  const int down = std::min(kRoom, std::max(self.height_, 1));
  return std::any_of(parts.begin(), parts.end(), [&](const Area& part) {
    return part.right - part.left >= across && part.bottom - part.top >= down;
  });
}

// The base kind always accepts focus; subclasses may refuse it.
bool Control::canTakeFocus() const {
  return true;
}

void Control::setFocus() {
  auto& self = live<Control>();
  Runtime& rt = self.runtime();
  // The checks run in this order so the message names the first cause. A hidden window is tested
  // before `shown()`, which would also fail on it but give the vaguer message.
  if (!self.canTakeFocus()) {
    rt.quietFailure("focus refused by " + self.fullName());
  } else if (!self.owner_->visible()) {
    rt.quietFailure("focus on " + self.fullName() + " of hidden window " + self.owner_->name());
  } else if (!self.shown() || !self.enabled_) {
    rt.quietFailure("focus on invisible or disabled " + self.fullName());
  } else {
    rt.focus(self);
  }
}

bool Control::hasFocus() {
  auto& self = live<Control>();
  return self.runtime().focused() == &self;
}

char16_t Control::accessKey() {
  const Text& caption = live<Control>().caption_;
  // The loop stops one short of the end, so a trailing "&" introduces nothing. "&&" is a literal
  // ampersand and is skipped whole: "Save && &Quit" gives 'Q'.
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != u'&') continue;
    if (caption[i + 1] == u'&') {
      ++i;
      continue;
    }
    char16_t c = caption[i + 1];
    // Only ASCII letters and the three umlauts are raised to upper case; any other character is
    // returned as it stands.
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
    if (c == u'ä') c = u'Ä';
    if (c == u'ö') c = u'Ö';
    if (c == u'ü') c = u'Ü';
    return c;
  }
  return 0;
}

// A disabled control is drawn grey and takes no click from the user, by mouse or otherwise.
void Control::userClick() {
  if (!enabled()) return;
  fire(live<Control>().Click);
}

// The press of a key that keys as its button goes down (the Morse key, the mouse keyboard's press
// keys) is heard only in the down. A press that closed the window clicks nothing: the control's
// fresh instance was never pressed.
void Control::userClickAtCentre() {
  auto& self = live<Control>();
  if (!self.enabled()) return;
  Runtime& rt = self.runtime();
  // Taking focus can run GotFocus handlers, and the check below catches such a handler closing the
  // window. The centre is half the width and height in twips.
  if (self.canTakeFocus()) self.setFocus();
  const double x = self.width() / 2.0, y = self.height() / 2.0;
  if (self.owner_->discarded()) return;
  rt.fire(self.MouseDown, MouseButton::Left, 0, x, y);
  rt.fire(self.MouseUp, MouseButton::Left, 0, x, y);
  // MouseDown or MouseUp handlers may also close the window, so the click is skipped if that
  // happened.
  if (!self.owner_->discarded()) self.userClick();
}

// Kinds without an editing model leave every key unused.
bool Control::applyKey(const KeyStroke&) {
  return false;
}

}  // namespace qkv
