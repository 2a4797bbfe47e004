#include "platform/linux/desktop/backdrop_desktop.h"

#include <QColorDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace qkv {

namespace {

QColor qtColor(Color bgr) {
  return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

Color bgrOf(const QColor& c) {
  return static_cast<Color>(c.red()) | (static_cast<Color>(c.green()) << 8) |
         (static_cast<Color>(c.blue()) << 16);
}

void paint(QWidget& widget, Color color) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Window, qtColor(color));
  widget.setPalette(palette);
}

}  // namespace

BackdropDesktop::BackdropDesktop() = default;
BackdropDesktop::~BackdropDesktop() = default;

void BackdropDesktop::hide(Color backdrop) {
  if (!backdrop_) {
    backdrop_ = std::make_unique<QWidget>(
        nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint | Qt::Tool);
    backdrop_->setObjectName("Desktop");
    backdrop_->setAutoFillBackground(true);
  }
  paint(*backdrop_, chosen_.value_or(backdrop));
  if (QScreen* screen = QGuiApplication::primaryScreen())
    backdrop_->setGeometry(screen->geometry());
  backdrop_->show();
  backdrop_->lower();
}

void BackdropDesktop::show() {
  if (backdrop_) backdrop_->hide();
}

bool BackdropDesktop::hidden() const {
  return backdrop_ && backdrop_->isVisible();
}

void BackdropDesktop::offerBackdropColor() {
  const QColor start = backdrop_ ? backdrop_->palette().color(QPalette::Window) : Qt::darkCyan;
  const QColor color = QColorDialog::getColor(start, nullptr, "Hintergrundfarbe");
  if (!color.isValid()) return;
  chosen_ = bgrOf(color);
  if (backdrop_) paint(*backdrop_, *chosen_);
}

}  // namespace qkv
