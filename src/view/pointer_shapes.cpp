#include "view/pointer_shapes.h"

#include <QAbstractScrollArea>
#include <QCursor>
#include <QWidget>

#include "runtime/control.h"
#include "view/picture_files.h"

namespace qkv::view {

Qt::CursorShape cursorShapeOf(MousePointer pointer) {
  switch (pointer) {
    case MousePointer::Hand:
      return Qt::PointingHandCursor;
    case MousePointer::Cross:
      return Qt::CrossCursor;
    case MousePointer::Hourglass:
      return Qt::WaitCursor;
    case MousePointer::IBeam:
      return Qt::IBeamCursor;
    case MousePointer::Default:
    case MousePointer::Arrow:
      break;
  }
  return Qt::ArrowCursor;
}

void applyPointer(QWidget& widget, Control& control, const std::filesystem::path& programFolder) {
  // A list or multi-line box shows the pointer of its viewport, which lies over all of it.
  auto* area = qobject_cast<QAbstractScrollArea*>(&widget);
  QWidget& under = area ? *area->viewport() : widget;
  if (!control.mouseIcon().empty()) {
    // The picture's hot spot is its top-left corner, the tip of an arrow or a finger.
    under.setCursor(QCursor(loadPicture(programFolder, control.mouseIcon()), 0, 0));
  } else if (control.mousePointer() != MousePointer::Default) {
    under.setCursor(cursorShapeOf(control.mousePointer()));
  }
}

}  // namespace qkv::view
