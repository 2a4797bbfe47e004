#pragma once
// The mark that shows which control has the keyboard focus: a ring of black and white dashes
// around it, seen on every back colour the windows use (yellow on black, black on yellow, white),
// drawn over the control's edge and never in its colours.

#include <QFocusFrame>

namespace qkv::view {

struct ViewContext;

class FocusMark : public QFocusFrame {
 public:
  // Follows the keyboard focus among the controls of the window it is made for, and goes with it.
  FocusMark(ViewContext& context, QWidget& window);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void follow(QWidget* focused);

  ViewContext& context_;
  QWidget& window_;
};

}  // namespace qkv::view
