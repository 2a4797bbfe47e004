#pragma once
// The mark that shows which control of the active window has the keyboard focus: a ring of black
// and white dashes around the part of the control that is seen, visible on every back colour the
// windows use (yellow on black, black on yellow, white), drawn over the control's edge and never in
// its colours. Outside the control's edge it leaves out what other controls draw there, so that it
// cuts no neighbour's caption. A control that others in front of it hide wholly shows no mark, so
// the mark never lies around a control that has no focus. It is a focus frame to Qt, so that
// screen readers do not count it among the controls.

#include <QFocusFrame>
#include <QPointer>
#include <QRegion>

namespace qkv::view {

struct ViewContext;

class FocusMark : public QFocusFrame {
 public:
  // Follows the keyboard focus among the controls of the window it is made for, and goes with it.
  FocusMark(ViewContext& context, QWidget& window);

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void follow(QWidget* focused);
  // Watches what moves the seen part: the control, its containers and what lies in front of them.
  void watch(QWidget* control);
  void place();
  // Where the other controls of the window draw beside the seen part, in the window's coordinates.
  QRegion neighboursOf(const QRect& seen) const;

  ViewContext& context_;
  QWidget& window_;
  QPointer<QWidget> control_;
  QList<QPointer<QWidget>> watched_;
};

}  // namespace qkv::view
