#include "view/fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

#include "view/qt_text.h"

namespace qkv::view {

namespace {

struct Face {
  const char* design;
  const char* installed;
  // A bitmap face has one size and no bold of its own: larger or bold text, and text on a screen
  // scaled beyond its one strike, take the scalable face of the nearest widths.
  bool bitmap = false;
};

// Liberation is metric-compatible with the core Windows faces; Wine ships Tahoma with its widths
// and MS Sans Serif as the one strike of its 8-point size. Wine's Tahoma Bold draws hardly heavier
// than its regular at the windows' sizes, so bold Tahoma is the regular face emboldened by Qt,
// which reads as bold and is no wider than the design's bold.
constexpr Face kFaces[] = {
    {"Arial", "Liberation Sans"},
    {"Helvetica", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"Tahoma", "Tahoma"},
    {"MS Sans Serif", "MS Sans Serif", true},
};
constexpr double kBitmapPoints = 8.25;
// Liberation Sans at this share of the strike's size sets text as wide as the strike does.
constexpr double kStrikeWidthsShare = 0.95;
constexpr const char* kScalableSans = "Liberation Sans";

// Wine's faces lie outside fontconfig's folders.
constexpr const char* kWineFaceFiles[] = {
    "/usr/share/wine/fonts/tahoma.ttf",
    "/usr/share/wine/fonts/ms_sans_serif.ttf",
};

void registerWineFaces() {
  static const bool registered = [] {
    for (const char* file : kWineFaceFiles) QFontDatabase::addApplicationFont(file);
    return true;
  }();
  (void)registered;
}

// Whether the bitmap face has a strike for text on these screens: its one strike is drawn at one
// device pixel per pixel. A scaled screen (QT_SCALE_FACTOR=1.5) would have Qt stretch the glyphs
// and space them out ("M o r s e").
bool bitmapStrikeFits() {
  return !qGuiApp || qFuzzyCompare(qGuiApp->devicePixelRatio(), 1.0);
}

// The table's entry for the design's face; nullptr for a face not in it.
const Face* faceOf(const Font& font) {
  const QString design = toQString(font.name);
  for (const Face& face : kFaces)
    if (design.compare(QLatin1String(face.design), Qt::CaseInsensitive) == 0) return &face;
  return nullptr;
}

// Whether the text is of the size and weight of the bitmap face's one strike.
bool strikeSized(const Face& face, const Font& font) {
  return face.bitmap && !font.bold && font.points <= kBitmapPoints;
}

}  // namespace

QString installedFace(const Font& font) {
  const Face* face = faceOf(font);
  if (!face) return toQString(font.name);
  if (face->bitmap && !(strikeSized(*face, font) && bitmapStrikeFits())) return kScalableSans;
  return QString::fromLatin1(face->installed);
}

QFont toQFont(const Font& font) {
  registerWineFaces();
  QFont out;
  // Where a face is missing, the nearest in width comes first.
  out.setFamilies({installedFace(font), QString(kScalableSans), QStringLiteral("DejaVu Sans")});
  out.setStyleHint(QFont::SansSerif);
  double points = font.points;
  // The scalable face is a little wider than the strike: on a scaled screen it stands in for the
  // strike at the size that keeps the strike's widths, so every caption fits as it does unscaled.
  const Face* face = faceOf(font);
  if (face && strikeSized(*face, font) && !bitmapStrikeFits()) points *= kStrikeWidthsShare;
  if (points > 0) out.setPointSizeF(points);
  out.setBold(font.bold);
  out.setItalic(font.italic);
  out.setUnderline(font.underline);
  return out;
}

}  // namespace qkv::view
