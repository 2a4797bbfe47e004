#include "view/control_widgets.h"

#include <QPainter>
#include <algorithm>

namespace qkv::view {

void CaptionLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(palette().color(foregroundRole()));
  QString shown = text();
  shown.remove(QChar(u'\r'));
  painter.drawText(contentsRect(),
                   (alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop | Qt::TextWordWrap |
                       Qt::TextShowMnemonic,
                   shown);
}

void ShapeWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(palette().color(QPalette::WindowText));
  painter.setBrush(Qt::NoBrush);
  QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  const bool squared = outline_ == Square || outline_ == Circle || outline_ == RoundedSquare;
  if (squared) {
    const qreal side = std::min(box.width(), box.height());
    box = QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
  }
  switch (outline_) {
    case Oval:
    case Circle:
      painter.drawEllipse(box);
      break;
    case RoundedRectangle:
    case RoundedSquare: {
      const qreal radius = std::min(box.width(), box.height()) / 6;
      painter.drawRoundedRect(box, radius, radius);
      break;
    }
    default:
      painter.drawRect(box);
      break;
  }
}

}  // namespace qkv::view
