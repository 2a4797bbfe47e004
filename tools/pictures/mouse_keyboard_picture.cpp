// The mouse keyboard's key picture: light-grey raised keys in five rows on black, each key placed
// in twips as the keyboard's hot spots are (15 twips to the pixel), so that every hot spot lies on
// the key it writes. A key shows its character in green at its top left, a second character at its
// top right, and a letter key its capital in black below.
#include "mouse_keyboard_picture.h"

#include <QFont>
#include <QPainter>
#include <QPolygonF>

namespace {

constexpr int kTwipsPerPixel = 15;
const QColor kKeyFace(200, 200, 200);
const QColor kKeyLight(240, 240, 240);
const QColor kKeyShade(120, 120, 120);
const QColor kGreen(0, 128, 0);

struct PictureKey {
  int left, top, width, height;  // twips
  const char* main = "";         // green, top left
  const char* second = "";       // green, top right
  const char* capital = "";      // black, below
  bool blackMain = false;        // ä ö ü are black
};

// Rows at 0, 600, 1200, 1800 and 2400 twips, each key 495 twips high.
const PictureKey kKeys[] = {
    // Row 1
    {0, 0, 255, 495, "`"},
    {480, 0, 300, 495, "1", "!"},
    {840, 0, 560, 495, "2"},
    {1440, 0, 495, 495, "3", "#"},
    {2040, 0, 375, 495, "4", "$"},
    {2520, 0, 495, 495, "5", "%"},
    {3120, 0, 375, 495, "6", "^"},
    {3600, 0, 495, 495, "7", "&"},
    {4200, 0, 375, 495, "8", "*"},
    {4680, 0, 375, 495, "9", ")"},
    {5160, 0, 375, 495, "0", "("},
    {5640, 0, 375, 495, "-", "_"},
    {6120, 0, 375, 495, "=", "="},
    {6560, 0, 255, 495},  // the key with the black bar
    {6840, 0, 300, 495},
    {7200, 0, 330, 495},
    // Row 2
    {0, 600, 600, 495},
    {720, 600, 375, 495, "q", "", "Q"},
    {1200, 600, 495, 495, "w", "", "W"},
    {1800, 600, 375, 495, "e", "", "E"},
    {2280, 600, 495, 495, "r", "", "R"},
    {2880, 600, 375, 495, "t", "", "T"},
    {3360, 600, 495, 495, "y", "", "Y"},
    {3960, 600, 375, 495, "u", "", "U"},
    {4440, 600, 375, 495, "i", "", "I"},
    {4920, 600, 495, 495, "o", "", "O"},
    {5480, 600, 375, 495, "p", "", "P"},
    {5880, 600, 375, 495, "[", ">"},
    {6390, 600, 375, 495, "]", "<"},
    {6840, 600, 435, 495, "\\", "|"},
    {7320, 600, 210, 495},
    // Row 3
    {0, 1200, 800, 495},
    {840, 1200, 495, 495, "a", "", "A"},
    {1440, 1200, 495, 495, "s", "", "S"},
    {2040, 1200, 375, 495, "d", "]", "D"},
    {2520, 1200, 495, 495, "f", "[", "F"},
    {3120, 1200, 375, 495, "g", "", "G"},
    {3600, 1200, 495, 495, "h", "", "H"},
    {4200, 1200, 375, 495, "j", "", "J"},
    {4680, 1200, 375, 495, "k", "", "K"},
    {5160, 1200, 375, 495, "l", "", "L"},
    {5640, 1200, 375, 495, ";", ":"},
    {6120, 1200, 615, 495, "'"},
    {6840, 1200, 690, 495},
    // Row 4
    {0, 1800, 600, 495},
    {720, 1800, 375, 495, "z", "~", "Z"},
    {1200, 1800, 495, 495, "x", "°", "X"},
    {1800, 1800, 375, 495, "c", "}", "C"},
    {2280, 1800, 495, 495, "v", "{", "V"},
    {2880, 1800, 375, 495, "b", "", "B"},
    {3360, 1800, 495, 495, "n", "", "N"},
    {3960, 1800, 375, 495, "m", "", "M"},
    {4440, 1800, 375, 495, ",", ","},
    {4920, 1800, 375, 495, ".", "."},
    {5520, 1800, 375, 495, "/", "?"},
    {6000, 1800, 1455, 495},  // return, with its arrow
    // Row 5
    {0, 2400, 400, 495},
    {480, 2400, 400, 495},
    {960, 2400, 900, 495},
    {2040, 2400, 2535, 495},
    {4680, 2400, 255, 495, "ä", "", "", true},
    {5040, 2400, 255, 495, "ö", "", "", true},
    {5400, 2400, 255, 495, "ü", "", "", true},
    {5760, 2400, 1140, 495},
    {6960, 2400, 570, 495},
};

QRectF pixels(const PictureKey& key) {
  return QRectF(key.left / kTwipsPerPixel, key.top / kTwipsPerPixel, key.width / kTwipsPerPixel,
                key.height / kTwipsPerPixel);
}

void drawKey(QPainter& p, const QRectF& r) {
  p.fillRect(r, kKeyFace);
  p.setPen(kKeyLight);  // raised: light from the top left
  p.drawLine(r.topLeft(), r.topRight() - QPointF(1, 0));
  p.drawLine(r.topLeft(), r.bottomLeft() - QPointF(0, 1));
  p.setPen(kKeyShade);
  p.drawLine(r.bottomLeft() - QPointF(0, 1), r.bottomRight() - QPointF(1, 1));
  p.drawLine(r.topRight() - QPointF(1, 0), r.bottomRight() - QPointF(1, 1));
}

}  // namespace

QImage mouseKeyboardPicture() {
  QImage image(503, 194, QImage::Format_RGB888);
  image.fill(Qt::black);
  QPainter p(&image);
  QFont font("Liberation Sans");
  font.setPixelSize(11);
  font.setBold(true);
  p.setFont(font);
  for (const PictureKey& key : kKeys) {
    const QRectF r = pixels(key);
    drawKey(p, r);
    const QRectF inner = r.adjusted(3, 1, -3, -2);
    p.setPen(key.blackMain ? Qt::black : kGreen);
    p.drawText(inner, Qt::AlignLeft | Qt::AlignTop, QString::fromUtf8(key.main));
    p.setPen(kGreen);
    p.drawText(inner, Qt::AlignRight | Qt::AlignTop, QString::fromUtf8(key.second));
    p.setPen(Qt::black);
    p.drawText(inner, Qt::AlignHCenter | Qt::AlignBottom, QString::fromUtf8(key.capital));
  }
  // The bar key's short black bar and the return key's arrow.
  p.fillRect(QRectF(6560 / kTwipsPerPixel + 4, 5, 9, 3), Qt::black);
  p.setPen(QPen(Qt::black, 2));
  const double y = (1800 + 330) / kTwipsPerPixel, right = (6000 + 1300) / kTwipsPerPixel;
  p.drawLine(QPointF(right, 1800 / kTwipsPerPixel + 8), QPointF(right, y));
  p.drawLine(QPointF(right, y), QPointF(right - 30, y));
  p.setBrush(Qt::black);
  p.drawPolygon(QPolygonF({{right - 36, y}, {right - 29, y - 4}, {right - 29, y + 4}}));
  return image;
}
