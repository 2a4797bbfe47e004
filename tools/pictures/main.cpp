// Draws the program's pictures into the program folder: the start window's picture (its white
// corners are cut out of the window), the logo, the player buttons and the program's icon.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cstdio>

namespace {

const QColor kPanel(24, 28, 64);
const QColor kYellow(255, 255, 0);

QImage blank(int width, int height, const QColor& fill = Qt::black) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(fill);
  return image;
}

// The start window: a dark panel with rounded corners and a round top edge on the right, on
// white, which the window leaves out.
QImage startPicture() {
  QImage image = blank(688, 523, Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, false);
  QPainterPath shape;
  shape.setFillRule(Qt::WindingFill);
  shape.addRoundedRect(QRectF(0, 40, 688, 483), 48, 48);
  shape.addEllipse(QRectF(430, 0, 250, 140));
  p.fillPath(shape.simplified(), kPanel);
  p.setPen(QPen(kYellow, 3));
  p.drawRoundedRect(QRectF(6, 46, 676, 471), 44, 44);
  QFont font("DejaVu Sans", 22, QFont::Bold);
  p.setFont(font);
  p.setPen(kYellow);
  p.drawText(QRectF(180, 60, 300, 50), Qt::AlignCenter, "Quillet-KV");
  return image;
}

QImage logo() {
  QImage image = blank(105, 121, kPanel);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(kYellow, 4));
  p.drawEllipse(QRectF(12, 20, 80, 80));
  p.setFont(QFont("DejaVu Sans", 18, QFont::Bold));
  p.drawText(QRectF(0, 20, 105, 80), Qt::AlignCenter, "Q-L");
  return image;
}

QImage icon() {
  QImage image = blank(32, 32, kPanel);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(kYellow);
  p.setPen(Qt::NoPen);
  p.drawEllipse(QRectF(6, 12, 8, 8));              // a dot
  p.drawRoundedRect(QRectF(17, 14, 11, 4), 2, 2);  // a dash
  return image;
}

enum class Glyph { Play, Stop, Again, Pause, Resume };

void drawGlyph(QPainter& p, Glyph glyph, const QRectF& box) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(kYellow);
  p.setPen(Qt::NoPen);
  const double l = box.left() + 2, t = box.top() + 2, r = box.right() - 2, b = box.bottom() - 2;
  switch (glyph) {
    case Glyph::Play:
    case Glyph::Resume:
      p.drawPolygon(QPolygonF({QPointF(l, t), QPointF(r, (t + b) / 2), QPointF(l, b)}));
      break;
    case Glyph::Stop:
      p.drawRect(QRectF(l, t, r - l, b - t));
      break;
    case Glyph::Pause:
      p.drawRect(QRectF(l, t, (r - l) / 3, b - t));
      p.drawRect(QRectF(r - (r - l) / 3, t, (r - l) / 3, b - t));
      break;
    case Glyph::Again:
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(kYellow, 2));
      p.drawArc(QRectF(l, t, r - l, b - t), 30 * 16, 300 * 16);
      break;
  }
}

QImage button(int width, int height, Glyph glyph) {
  QImage image = blank(width, height);
  QPainter p(&image);
  drawGlyph(p, glyph, QRectF(0, 0, width, height));
  return image;
}

QImage playerStrip() {
  QImage image = blank(81, 17);
  QPainter p(&image);
  const Glyph glyphs[] = {Glyph::Play, Glyph::Pause, Glyph::Resume, Glyph::Stop};
  const int lefts[] = {0, 16, 40, 64};
  for (int i = 0; i < 4; ++i) drawGlyph(p, glyphs[i], QRectF(lefts[i], 0, 17, 17));
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <picture folder>\n", argv[0]);
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QString folder = QString::fromLocal8Bit(argv[1]) + "/";
  const std::pair<const char*, QImage> pictures[] = {
      {"start.png", startPicture()},
      {"logo.png", logo()},
      {"icon.png", icon()},
      {"desktop.png", button(25, 25, Glyph::Stop)},
      {"play.png", button(20, 15, Glyph::Play)},
      {"stop.png", button(13, 15, Glyph::Stop)},
      {"nochmal.png", button(31, 15, Glyph::Again)},
      {"pause.png", button(12, 12, Glyph::Pause)},
      {"weiter.png", button(25, 16, Glyph::Resume)},
      {"player.png", playerStrip()},
  };
  for (const auto& [name, image] : pictures)
    if (!image.save(folder + name)) return 1;
  return 0;
}
