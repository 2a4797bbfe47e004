#pragma once
// The few Qt widgets that need to behave as the windows' controls do rather than as Qt's own.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "runtime/controls.h"

namespace qkv::view {

// A button, check box or option held down with the left mouse button stays pressed while the
// program moves the keyboard focus within its window, as a Morse playback does at every sign, so
// that the release still clicks it (if it is still shown, enabled and under the pointer then). Qt
// lets go of a press with the focus; here only the window losing the keyboard to another ends it.
template <class QtButton>
class HoldingMousePress : public QtButton {
 public:
  using QtButton::QtButton;

 protected:
  bool event(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  bool held_ = false;  // down by a press of the left button that has not ended
};

// A caption as the windows break it over lines, at its blanks only: never after a hyphen, a slash
// or a dash, where Qt would break "Zwischen-A-B-C...:" and show half of it.
QString breakingAtBlanksOnly(QString caption);

// A label's caption: wrapped at the label's width, its access key underlined, within its edge.
class CaptionLabel : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A push button whose caption, when it is wider than the button, breaks over lines at the blanks,
// each line centred and the block centred in the button, as the windows' buttons were designed.
class CaptionButton : public HoldingMousePress<QPushButton> {
 public:
  using HoldingMousePress::HoldingMousePress;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A frame drawn as the windows' frames are: an etched edge in the frame's own back colour, its
// caption on the top edge; the style's tinted panel would set the frame apart from the controls
// that lie in it. A borderless frame is the plain area only.
class FrameBox : public QGroupBox {
 public:
  FrameBox(QWidget* parent, bool borderless) : QGroupBox(parent), borderless_(borderless) {}

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool borderless_;
};

// A check box whose state only the runtime sets: a click reports itself but does not tick. The
// whole control takes the click, not only its box and text. A graphical one is drawn as a toggle
// button: a button face in the box's colours, pressed in while ticked, its caption in the middle.
class RuntimeCheckBox : public HoldingMousePress<QCheckBox> {
 public:
  RuntimeCheckBox(QWidget* parent, bool asButton)
      : HoldingMousePress(parent), asButton_(asButton) {}

 protected:
  void nextCheckState() override {}
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
  void paintEvent(QPaintEvent* event) override;

 private:
  bool asButton_;
};

// An option button whose state only the runtime sets, so that a group can have none selected.
class RuntimeOptionButton : public HoldingMousePress<QRadioButton> {
 public:
  explicit RuntimeOptionButton(QWidget* parent) : HoldingMousePress(parent) {
    setAutoExclusive(false);
  }

 protected:
  void nextCheckState() override {}
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// A shape: the outline of a rectangle, square, oval, circle or rounded rectangle in the fore
// colour.
class ShapeWidget : public QWidget {
 public:
  // The forms as the design numbers them; a line is one solid stroke as thick as the shape is
  // high (or wide, where it stands upright).
  enum Outline { Rectangle, Square, Oval, Circle, RoundedRectangle, RoundedSquare, Line };
  static_assert(Line == kLineShape);
  ShapeWidget(QWidget* parent, int outline) : QWidget(parent), outline_(outline) {}
  int outline() const { return outline_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int outline_;
};

}  // namespace qkv::view
