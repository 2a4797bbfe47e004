#include "view/fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include "view/qt_text.h"

namespace qkv::view {

namespace {

struct Face {
  const char* design;
  const char* installed;
  // A bitmap face has one size and no bold of its own: larger or bold text takes the scalable
  // face of the nearest widths.
  bool bitmap = false;
};

// Liberation is metric-compatible with the core Windows faces; Wine ships Tahoma with its widths
// and MS Sans Serif as the one strike of its 8-point size.
constexpr Face kFaces[] = {
    {"Arial", "Liberation Sans"},
    {"Helvetica", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"Tahoma", "Tahoma"},
    {"MS Sans Serif", "MS Sans Serif", true},
};
constexpr double kBitmapPoints = 8.25;
constexpr const char* kScalableSans = "Liberation Sans";

// Wine's faces lie outside fontconfig's folders.
constexpr const char* kWineFaceFiles[] = {
    "/usr/share/wine/fonts/tahoma.ttf",
    "/usr/share/wine/fonts/tahomabd.ttf",
    "/usr/share/wine/fonts/ms_sans_serif.ttf",
};

void registerWineFaces() {
  static const bool registered = [] {
    for (const char* file : kWineFaceFiles) QFontDatabase::addApplicationFont(file);
    return true;
  }();
  (void)registered;
}

}  // namespace

QString installedFace(const Font& font) {
  const QString design = toQString(font.name);
  for (const Face& face : kFaces) {
    if (design.compare(QLatin1String(face.design), Qt::CaseInsensitive) != 0) continue;
    if (face.bitmap && (font.bold || font.points > kBitmapPoints)) return kScalableSans;
    return QString::fromLatin1(face.installed);
  }
  return design;
}

QFont toQFont(const Font& font) {
  registerWineFaces();
  QFont out;
  // Where a face is missing, the nearest in width comes first.
  out.setFamilies({installedFace(font), QString(kScalableSans), QStringLiteral("DejaVu Sans")});
  out.setStyleHint(QFont::SansSerif);
  if (font.points > 0) out.setPointSizeF(font.points);
  out.setBold(font.bold);
  out.setItalic(font.italic);
  out.setUnderline(font.underline);
  return out;
}

}  // namespace qkv::view
