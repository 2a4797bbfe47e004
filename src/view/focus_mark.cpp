#include "view/focus_mark.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

#include "runtime/control.h"
#include "view/accessibility.h"
#include "view/view_context.h"

namespace qkv::view {

namespace {

constexpr int kRing = 3;  // pixels, the outer two outside the control

// Whether the control draws anything where it lies: a shape is a line, and a see-through label
// without a caption draws nothing.
bool showsAFace(Control& control) {
  if (control.kind() == ControlKind::Shape) return false;
  return !(control.kind() == ControlKind::Label && control.transparent() &&
           control.rawCaption().empty());
}

}  // namespace

FocusMark::FocusMark(ViewContext& context, QWidget& window)
    : QFocusFrame(&window), context_(context), window_(window) {
  hide();
  window.installEventFilter(this);
  QObject::connect(qApp, &QApplication::focusChanged, this,
                   [this](QWidget*, QWidget* now) { follow(now); });
}

void FocusMark::follow(QWidget* focused) {
  // The focus may lie inside a control's widget, as in the edit field of a combo box.
  const Target target = focused ? context_.bindings.targetOf(focused) : Target{};
  if (!target || target.widget->window() != &window_) return;
  control_ = target.control ? target.widget : nullptr;
  watch(control_);
  place();
}

void FocusMark::watch(QWidget* control) {
  for (const QPointer<QWidget>& w : watched_)
    if (w) w->removeEventFilter(this);
  watched_.clear();
  for (QWidget* w = control; w && !w->isWindow(); w = w->parentWidget()) {
    watched_.append(w);
    const QObjectList& siblings = w->parentWidget()->children();
    for (qsizetype i = siblings.indexOf(w) + 1; i < siblings.size(); ++i)
      if (siblings[i]->isWidgetType() && siblings[i] != this)
        watched_.append(static_cast<QWidget*>(siblings[i]));
  }
  for (const QPointer<QWidget>& w : watched_) w->installEventFilter(this);
}

bool FocusMark::eventFilter(QObject* watched, QEvent* event) {
  // The focus is where the user types: only the active window shows its mark.
  if (watched == &window_ &&
      (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate))
    place();
  if (watched != &window_) switch (event->type()) {
      case QEvent::ParentChange:
        watch(control_);
        place();
        break;
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Show:
      case QEvent::Hide:
        place();
        break;
      default:
        break;
    }
  return false;
}

void FocusMark::place() {
  const bool shown = control_ && control_->isVisible() && window_.isActiveWindow();
  const QRect seen = shown ? seenPart(*control_) : QRect();
  if (seen.isEmpty()) {
    hide();
    return;
  }
  setGeometry(seen.adjusted(1 - kRing, 1 - kRing, kRing - 1, kRing - 1));
  const QRegion ring = QRegion(rect()) - QRegion(rect().adjusted(kRing, kRing, -kRing, -kRing));
  const QRect inside = seen.translated(-geometry().topLeft());
  const QRegion neighbours = neighboursOf(seen).translated(-geometry().topLeft());
  // Over the control's own edge the ring is always drawn. Outside it, a side along which another
  // control lies gives way to it whole, so that the ring cuts no neighbour's caption and leaves
  // no stray dashes between neighbours; the other sides keep their full width.
  QRegion drawn = ring & inside;
  const QRect sides[] = {QRect(0, 0, width(), inside.top()),
                         QRect(0, inside.bottom() + 1, width(), height() - inside.bottom() - 1),
                         QRect(0, 0, inside.left(), height()),
                         QRect(inside.right() + 1, 0, width() - inside.right() - 1, height())};
  for (const QRect& side : sides)
    if (!neighbours.intersects(side)) drawn += ring & side;
  setMask(drawn);
  raise();
  show();
}

QRegion FocusMark::neighboursOf(const QRect& seen) const {
  QRegion faces;
  for (QWidget* other : window_.findChildren<QWidget*>()) {
    const Target target = context_.bindings.targetOf(other);
    if (!target.control || target.widget != other || other == control_ ||
        other->isAncestorOf(control_) || !other->isVisibleTo(&window_) ||
        !showsAFace(*target.control))
      continue;
    const QRect place(other->mapTo(&window_, QPoint(0, 0)), other->size());
    if (!place.contains(seen)) faces += place;  // a panel behind the control is no neighbour
  }
  return faces;
}

void FocusMark::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRectF ring = QRectF(rect()).adjusted(kRing / 2.0, kRing / 2.0, -kRing / 2.0, -kRing / 2.0);
  painter.setPen(QPen(Qt::white, kRing));
  painter.drawRect(ring);
  QPen dashes(Qt::black, kRing, Qt::CustomDashLine);
  dashes.setDashPattern({2, 2});
  painter.setPen(dashes);
  painter.drawRect(ring);
}

}  // namespace qkv::view
