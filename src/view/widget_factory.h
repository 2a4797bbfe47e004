#pragma once
// Builds the Qt widget that shows a control, by the control's kind. The widget comes without its
// content: caption, value, geometry and look are the mirror's work.

class QWidget;

namespace qkv {
class Control;
}

namespace qkv::view {

// The widget for the control, a child of `parent`; nullptr for timers, which show nothing, and for
// menu items, which are entries of the window's menu bar.
QWidget* createControlWidget(Control& control, QWidget* parent);

}  // namespace qkv::view
