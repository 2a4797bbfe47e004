#include "view/form_window.h"

#include <QCloseEvent>
#include <QPainter>

namespace qkv::view {

namespace {

void call(const std::function<void()>& callback) {
  if (callback) callback();
}

}  // namespace

FormWindow::FormWindow(Qt::WindowFlags flags) : QWidget(nullptr, flags) {
  setAutoFillBackground(true);
  setMouseTracking(true);
}

void FormWindow::setPicture(const QPixmap& picture) {
  picture_ = picture;
  update();
}

void FormWindow::paintEvent(QPaintEvent*) {
  if (!picture_.isNull()) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
  }
  call(painted);
}

void FormWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  call(closeRequested);
}

void FormWindow::moveEvent(QMoveEvent*) {
  call(moved);
}

void FormWindow::resizeEvent(QResizeEvent*) {
  call(resized);
}

}  // namespace qkv::view
