#pragma once
// The windows name Windows font faces. Each is drawn with an installed free face of the same
// metrics, so that every caption takes the room its window gives it.

#include <QFont>
#include <QString>

#include "runtime/design.h"

namespace qkv::view {

// The installed face that stands for a design font's face; a face not in the table stays as named.
QString installedFace(const Font& font);

// The design font in Qt's terms, at its designed size in points, in the face that stands for it.
// The first call registers the faces that fontconfig does not know.
QFont toQFont(const Font& font);

}  // namespace qkv::view
