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
#include <functional>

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

// A screen reader's press on the widget: answered at once, while the click runs from the program's
// loop right after, as the user's input. Run inside the call, a click that opens a message box
// would wait there until the user closes the box, and the screen reader, waiting for its answer,
// would go silent so long. The click lands where a mouse click would have landed by then: on the
// control that the widget shows then (never a closed window's fresh instance), and not at all
// where the widget is gone or hidden, its control disabled, or its window blocked by a message box
// or another modal dialog.
void pressSoon(ViewContext& context, QWidget& widget, std::function<void(Control&)> click);

// The part of the widget that its window shows, in the window's coordinates (the bounding box of
// what is seen): the window's client area and the containers cut off what lies beyond their edges,
// and the controls in front of it hide what they cover, unless they are see-through.
QRect seenPart(const QWidget& widget);
// Whether any part of the widget is seen in its window.
bool liesInsideWindow(const QWidget& widget);

}  // namespace qkv::view
