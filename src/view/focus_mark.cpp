#include "view/focus_mark.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>

#include "view/view_context.h"

namespace qkv::view {

namespace {

constexpr int kRing = 3;  // pixels, outside the control and over its edge

// The mark lies above the control, its ring partly outside it.
class MarkStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    if (hint == SH_FocusFrame_AboveWidget) return 1;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    if (metric == PM_FocusFrameHMargin || metric == PM_FocusFrameVMargin) return kRing - 1;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

}  // namespace

FocusMark::FocusMark(ViewContext& context, QWidget& window)
    : QFocusFrame(&window), context_(context), window_(window) {
  auto* style = new MarkStyle;
  style->setParent(this);
  setStyle(style);
  QObject::connect(qApp, &QApplication::focusChanged, this,
                   [this](QWidget*, QWidget* now) { follow(now); });
}

void FocusMark::follow(QWidget* focused) {
  // The focus may lie inside a control's widget, as in the edit field of a combo box.
  const Target target = focused ? context_.bindings.targetOf(focused) : Target{};
  if (!target || target.widget->window() != &window_) return;
  setWidget(target.control ? target.widget : nullptr);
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
