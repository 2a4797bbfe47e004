/*
 * Paints the window's background picture below any menu bar and passes each window-system event on
 * to its callback, skipping any callback that is unset. A close is refused and left to
 * closeRequested, and the menu bar is stretched across the full width when set and on every
 * resize.
 */
#include "view/form_window.h"

#include <QCloseEvent>
#include <QMenuBar>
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

void FormWindow::setMenuBar(QMenuBar* bar) {
  menuBar_ = bar;
  if (bar) bar->setGeometry(0, 0, width(), bar->height());
}

int FormWindow::clientTop() const {
  return menuBar_ ? menuBar_->height() : 0;
}

void FormWindow::paintEvent(QPaintEvent*) {
  if (!picture_.isNull()) {
    QPainter painter(this);
    // The picture starts at clientTop, so a menu bar does not cover its top rows.
    painter.drawPixmap(0, clientTop(), picture_);
  }
  call(painted);
}

void FormWindow::closeEvent(QCloseEvent* event) {
  // Ignoring the event keeps the window open whatever closeRequested does.
  event->ignore();
  call(closeRequested);
}

void FormWindow::moveEvent(QMoveEvent*) {
  call(moved);
}

bool FormWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) call(activated);
  return QWidget::event(event);
}

void FormWindow::resizeEvent(QResizeEvent*) {
  if (menuBar_) menuBar_->setGeometry(0, 0, width(), menuBar_->height());
  call(resized);
}

}  // namespace qkv::view
