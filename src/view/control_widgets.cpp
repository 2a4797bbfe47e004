/*
 * Adapts Qt's buttons, labels, frames and shapes to press and draw as the windows' controls do.
 * HoldingMousePress keeps its own flag for a left-button press, so moving the focus within the
 * window leaves the button down; only release or the window's deactivation ends it. The paint
 * events run captions through breakingAtBlanksOnly and draw the text themselves, access key
 * underlined.
 */
#include "view/control_widgets.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

namespace qkv::view {

// The keyboard gone to another window ends the press, also where the program had moved the focus
// off the button before, which then hears of it only as its window's deactivation.
template <class QtButton>
bool HoldingMousePress<QtButton>::event(QEvent* event) {
  if (event->type() == QEvent::WindowDeactivate && held_) {
    held_ = false;
    this->setDown(false);
  }
  return QtButton::event(event);
}

template <class QtButton>
void HoldingMousePress<QtButton>::mousePressEvent(QMouseEvent* event) {
  QtButton::mousePressEvent(event);
  // Taken after Qt's handler, so held_ is true only where Qt really put the button down.
  if (event->button() == Qt::LeftButton) held_ = this->isDown();
}

// Qt takes a move back onto the button as pressing it again, also after a press that the window's
// deactivation ended.
template <class QtButton>
void HoldingMousePress<QtButton>::mouseMoveEvent(QMouseEvent* event) {
  // Qt's handler never runs here, so it cannot push the button down again.
  if (!held_) {
    event->ignore();
    return;
  }
  QtButton::mouseMoveEvent(event);
}

template <class QtButton>
void HoldingMousePress<QtButton>::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) held_ = false;
  QtButton::mouseReleaseEvent(event);
}

template <class QtButton>
void HoldingMousePress<QtButton>::focusOutEvent(QFocusEvent* event) {
  // Qt's focus-out handler lets go of the press; the state is read before it and restored after,
  // so a held button stays down when the program moves the focus.
  const bool down = held_ && this->isDown();
  QtButton::focusOutEvent(event);
  if (down) this->setDown(true);
}

// The members are defined only in this file, so only these three button types can use the
// template.
template class HoldingMousePress<QPushButton>;
template class HoldingMousePress<QCheckBox>;
template class HoldingMousePress<QRadioButton>;

QString breakingAtBlanksOnly(QString caption) {
  constexpr QChar kWordJoiner(0x2060);  // no break here, and nothing drawn
  // Walks from the end so each inserted joiner sits behind the index already handled and earlier
  // indices stay put: "A-B" becomes "A-", joiner, "B", leaving Qt no break after the hyphen.
  for (qsizetype i = caption.size() - 1; i >= 0; --i) {
    const char16_t c = caption[i].unicode();
    if (c == u'-' || c == u'/' || c == u'\u2013' || c == u'\u2014')
      caption.insert(i + 1, kWordJoiner);
  }
  return caption;
}

void CaptionLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  drawFrame(&painter);
  painter.setPen(palette().color(foregroundRole()));
  QString shown = breakingAtBlanksOnly(text());
  shown.remove(QChar(u'\r'));
  // Kept at the top whatever the label's vertical alignment; only its horizontal alignment is
  // used.
  painter.drawText(contentsRect(),
                   (alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop | Qt::TextWordWrap |
                       Qt::TextShowMnemonic,
                   shown);
}

void CaptionButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  QString caption = breakingAtBlanksOnly(option.text);
  caption.remove(QChar(u'\r'));
  option.text.clear();  // the style draws the face and its pressed and default states only
  painter.drawControl(QStyle::CE_PushButton, option);
  QRect room = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
  // The caption shifts by the style's press offset while down or checked, moving with the face.
  if (isDown() || isChecked())
    room.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                   style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
  painter.drawItemText(room, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, palette(),
                       isEnabled(), caption, QPalette::ButtonText);
}

void RuntimeCheckBox::paintEvent(QPaintEvent* event) {
  if (!asButton_) {
    QCheckBox::paintEvent(event);
    return;
  }
  QStylePainter painter(this);
  QStyleOptionButton option;
  option.initFrom(this);
  // Unticked and not held is raised; ticked, partly ticked or held is sunken.
  option.state |=
      checkState() == Qt::Unchecked && !isDown() ? QStyle::State_Raised : QStyle::State_Sunken;
  if (checkState() != Qt::Unchecked) option.state |= QStyle::State_On;
  // The face in the box's own colours, as a graphical button shows its back colour.
  option.palette.setColor(QPalette::Button, palette().color(QPalette::Window));
  option.palette.setColor(QPalette::ButtonText, palette().color(QPalette::WindowText));
  painter.drawControl(QStyle::CE_PushButtonBevel, option);
  QRect room = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
  if (option.state & QStyle::State_Sunken)
    room.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                   style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
  painter.drawItemText(room, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                       option.palette, isEnabled(), breakingAtBlanksOnly(text()),
                       QPalette::ButtonText);
}

void FrameBox::paintEvent(QPaintEvent*) {
  constexpr int kCaptionIndent = 8;  // pixels from the left edge to the caption
  if (borderless_) return;           // the back colour is filled already
  QPainter painter(this);
  const QFontMetrics metrics = fontMetrics();
  // The edge starts half a text line down so the caption straddles the top line; the right and
  // bottom pull in two pixels to leave room for the light copy drawn one pixel down and right,
  // which etches the edge.
  const QRect edge = rect().adjusted(0, metrics.height() / 2, -2, -2);
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawRect(edge);
  painter.setPen(palette().color(QPalette::Light));
  painter.drawRect(edge.translated(1, 1));
  const QString caption = title();
  if (caption.isEmpty()) return;
  const QRect room(kCaptionIndent, 0, width() - kCaptionIndent, metrics.height());
  QRect shown = style()->itemTextRect(
      metrics, room, Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, isEnabled(), caption);
  // The caption's area, one pixel wider on each side, is filled with the back colour to blank the
  // edge line behind the text.
  shown = shown.intersected(room).adjusted(-1, 0, 1, 0);
  painter.fillRect(shown, palette().color(QPalette::Window));
  style()->drawItemText(&painter, room, Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic,
                        palette(), isEnabled(), caption, QPalette::WindowText);
}

void ShapeWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (outline_ == Line) {
    painter.fillRect(rect(), palette().color(QPalette::WindowText));
    return;
  }
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(palette().color(QPalette::WindowText));
  painter.setBrush(Qt::NoBrush);
  // A half-pixel inset keeps the antialiased pen inside the widget rather than half clipped.
  QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  const bool squared = outline_ == Square || outline_ == Circle || outline_ == RoundedSquare;
  if (squared) {
    // The square kinds take the shorter side, centred: a 200×100 box becomes 100×100 in its
    // middle.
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
      // A sixth of the shorter side: a 120-pixel-high box gets 20-pixel corners.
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
