#pragma once
// The mouse pointer over a control: the program's own picture where the control names one, else
// the standard shape its design names, else the shape Qt gives its kind (an I-beam over text).

#include <Qt>
#include <filesystem>

#include "runtime/design.h"

class QWidget;

namespace qkv {
class Control;
}

namespace qkv::view {

// Qt's shape for a standard pointer; Qt::ArrowCursor also for the default.
Qt::CursorShape cursorShapeOf(MousePointer pointer);

// Sets the pointer over the control's widget, its viewport included.
void applyPointer(QWidget& widget, Control& control, const std::filesystem::path& programFolder);

}  // namespace qkv::view
