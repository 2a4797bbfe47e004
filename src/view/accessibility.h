#pragma once
// The controls as a screen reader meets them over AT-SPI: every control by its German name and the
// role that tells what it does, and as showing only where it can be seen.
//
// Qt's own accessible interfaces describe each widget; the view's interface stands in front of
// Qt's for every window and control widget and changes only what the windows' rules decide: a
// window is a frame (a fixed dialog a dialog); a label or picture that reacts to a click is a push
// button; a control that lies wholly outside its window (or its container), or behind controls in
// front of it, is not showing, though it keeps its focus and tab stop; only a control that Tab
// reaches is focusable; and a list's entries are focused only while the list has the focus and
// showing only while the list shows.

#include <QRect>

#include "runtime/text.h"

class QString;
class QWidget;

namespace qkv {
class Control;
}

namespace qkv::view {

struct ViewContext;

// Stands the view's interface in front of Qt's for the context's controls, for as long as the
// context lives; the view installs it when it is made and removes it when it ends.
void installAccessibility(ViewContext& context);
void removeAccessibility(ViewContext& context);

// Whether a label, picture or image reacts to a click as a button does.
bool actsAsButton(Control& control);

// The part of the widget that its window shows, in the window's coordinates (the bounding box of
// what is seen): the window's client area and the containers cut off what lies beyond their edges,
// and the controls in front of it hide what they cover, unless they are see-through.
QRect seenPart(const QWidget& widget);
// Whether any part of the widget is seen in its window.
bool liesInsideWindow(const QWidget& widget);

}  // namespace qkv::view
