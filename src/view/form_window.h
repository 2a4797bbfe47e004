#pragma once
// The top-level widget of one window. It draws the window's background picture and reports what
// the window system does to it (paint, close, move, resize); what follows is the runtime's choice.

#include <QMenuBar>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace qkv::view {

class FormWindow : public QWidget {
 public:
  explicit FormWindow(Qt::WindowFlags flags);

  void setPicture(const QPixmap& picture);

  // The menu bar across the window's top, above the client area; none for most windows.
  void setMenuBar(QMenuBar* bar);
  QMenuBar* menuBar() const { return menuBar_; }
  // Where the client area begins within the window: below the menu bar.
  int clientTop() const;

  std::function<void()> painted;
  std::function<void()> closeRequested;  // the window's close button; the window stays open
  std::function<void()> moved;
  std::function<void()> resized;
  // The window became the active one, by the window system or the program; Qt gives it its focus
  // widget right after this.
  std::function<void()> activated;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool event(QEvent* event) override;

 private:
  QPixmap picture_;
  QPointer<QMenuBar> menuBar_;
};

}  // namespace qkv::view
