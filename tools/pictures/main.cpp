// Draws the program's pictures into the program folder: the start window's picture (its white
// corners are cut out of the window), the logo, the player buttons of the start and the help
// window, the speech page's speaker, the program's and the Morse chat's icons, the pointers of the
// links and the speaking chat, the help browser's pictures, the Morse chat's cells and the mouse
// keyboard's keys.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "mouse_keyboard_picture.h"

namespace {

const QColor kPanel(24, 28, 64);
const QColor kYellow(255, 255, 0);
constexpr int kLegendRoom = 8;  // pixels above a help window button, where its key is written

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

// The icon, drawn on a square of the given side: the tray's, and the start window's button that
// hides the window into the tray.
QImage icon(int side) {
  QImage image = blank(side, side, kPanel);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(side / 32.0, side / 32.0);
  p.setBrush(kYellow);
  p.setPen(Qt::NoPen);
  p.drawEllipse(QRectF(6, 12, 8, 8));              // a dot
  p.drawRoundedRect(QRectF(17, 14, 11, 4), 2, 2);  // a dash
  return image;
}

// The Morse chat's own icon: a white speech bubble on blue with a dot and a dash in it.
QImage chatIcon() {
  QImage image = blank(32, 32, QColor(0, 0, 160));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath bubble;
  bubble.addRoundedRect(QRectF(2, 4, 28, 18), 6, 6);
  bubble.moveTo(8, 21);
  bubble.lineTo(6, 29);
  bubble.lineTo(15, 21);
  p.fillPath(bubble.simplified(), Qt::white);
  p.setBrush(Qt::black);
  p.setPen(Qt::NoPen);
  p.drawEllipse(QRectF(7, 10, 6, 6));              // a dot
  p.drawRoundedRect(QRectF(16, 11, 10, 4), 2, 2);  // a dash
  return image;
}

// A pointer: an arrow with an edge, its tip at the top-left corner. The links' is yellow on
// black, the mouse keyboard's keys' green on white.
QImage pointer(const QColor& fill, const QColor& edge) {
  QImage image(32, 32, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(edge, 1.5));
  p.setBrush(fill);
  p.drawPolygon(QPolygonF({{1, 1}, {1, 24}, {7, 18}, {11, 28}, {15, 26}, {11, 17}, {19, 17}}));
  return image;
}

// The e-mail window's pointer: the same arrow with a white letter at its foot.
QImage mailPointer() {
  QImage image = pointer(kYellow, Qt::black);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1.2));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(16.5, 20.5, 14, 10));
  p.drawPolyline(QPolygonF({{16.5, 20.5}, {23.5, 26.5}, {30.5, 20.5}}));
  return image;
}

// The speaking chat's pointer: a white arrow with a black edge, its tip at the top-left corner,
// and a yellow speech bubble at its foot.
QImage chatPointer() {
  QImage image(32, 32, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1.5));
  p.setBrush(Qt::white);
  p.drawPolygon(QPolygonF({{1, 1}, {1, 20}, {6, 15}, {9, 23}, {12, 21}, {9, 14}, {16, 14}}));
  p.setBrush(kYellow);
  p.drawRoundedRect(QRectF(15, 17, 15, 10), 4, 4);
  p.drawPolygon(QPolygonF({{18, 26}, {17, 31}, {23, 26}}));
  return image;
}

enum class Glyph { Play, Stop, Again, Pause, Resume, Speaker };

// A player symbol in yellow, centred in the box and as large as it allows: play a triangle, stop
// a square, pause two bars, resume a bar before a triangle, again a circling arrow, the speaker a
// loudspeaker with its sound waves.
void drawGlyph(QPainter& p, Glyph glyph, const QRectF& box) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(kYellow);
  p.setPen(Qt::NoPen);
  const double side = std::min(box.width(), box.height()) - 2;
  const QRectF s(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
  const double l = s.left(), t = s.top(), r = s.right(), b = s.bottom(), w = s.width();
  auto triangle = [&](double from) {
    p.drawPolygon(QPolygonF({QPointF(from, t), QPointF(r, (t + b) / 2), QPointF(from, b)}));
  };
  switch (glyph) {
    case Glyph::Play:
      triangle(l + w * 0.1);
      break;
    case Glyph::Resume:
      p.drawRect(QRectF(l, t, w * 0.22, b - t));
      triangle(l + w * 0.36);
      break;
    case Glyph::Stop:
      p.drawRect(s.adjusted(w * 0.08, w * 0.08, -w * 0.08, -w * 0.08));
      break;
    case Glyph::Pause:
      p.drawRect(QRectF(l + w * 0.1, t, w * 0.3, b - t));
      p.drawRect(QRectF(r - w * 0.4, t, w * 0.3, b - t));
      break;
    case Glyph::Again: {
      const double pen = std::max(1.5, w * 0.14);
      const QRectF ring = s.adjusted(pen, pen, -pen, -pen);
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(kYellow, pen, Qt::SolidLine, Qt::FlatCap));
      p.drawArc(ring, 100 * 16, 280 * 16);
      // The arrow head at the arc's open end, pointing along it.
      const QPointF tip(ring.center().x() + ring.width() / 2 * std::cos(100 * M_PI / 180),
                        ring.center().y() - ring.height() / 2 * std::sin(100 * M_PI / 180));
      const double head = pen * 1.8;
      p.setPen(Qt::NoPen);
      p.setBrush(kYellow);
      p.drawPolygon(QPolygonF({QPointF(tip.x() + head, tip.y()),
                               QPointF(tip.x() - head * 0.4, tip.y() - head),
                               QPointF(tip.x() - head * 0.4, tip.y() + head)}));
      break;
    }
    case Glyph::Speaker: {
      p.drawRect(QRectF(l, t + w * 0.35, w * 0.2, w * 0.3));
      p.drawPolygon(
          QPolygonF({QPointF(l + w * 0.2, t + w * 0.35), QPointF(l + w * 0.45, t + w * 0.1),
                     QPointF(l + w * 0.45, t + w * 0.9), QPointF(l + w * 0.2, t + w * 0.65)}));
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(kYellow, std::max(1.5, w * 0.06), Qt::SolidLine, Qt::RoundCap));
      for (double radius : {0.2, 0.35})
        p.drawArc(QRectF(l + w * 0.45 - w * radius, (t + b) / 2 - w * radius, 2 * w * radius,
                         2 * w * radius),
                  -45 * 16, 90 * 16);
      break;
    }
  }
  p.restore();
}

QImage button(int width, int height, Glyph glyph) {
  QImage image = blank(width, height);
  QPainter p(&image);
  drawGlyph(p, glyph, QRectF(0, 0, width, height));
  return image;
}

// A button of the help window: the symbol on a dark face with a yellow edge, so that it reads as
// something to press. Around the face the picture is see-through, so that the key legend above the
// buttons stays readable.
QImage faceButton(int width, int height, Glyph glyph) {
  QImage image(width, height, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(kYellow, 1.5));
  p.setBrush(kPanel);
  const QRectF face(1, kLegendRoom, width - 2, height - kLegendRoom - 1);
  p.drawRoundedRect(face, 6, 6);
  drawGlyph(p, glyph, face.adjusted(6, 5, -6, -5));
  return image;
}

QImage playerStrip() {
  QImage image = blank(81, 17);
  QPainter p(&image);
  const Glyph glyphs[] = {Glyph::Play, Glyph::Pause, Glyph::Resume, Glyph::Stop};
  const int lefts[] = {0, 16, 40, 64};
  for (int i = 0; i < 4; ++i)
    drawGlyph(p, glyphs[i], QRectF(lefts[i], 0, 17, 17).adjusted(2, 2, -2, -2));
  return image;
}

// The speaker of the speech page: a woman's head and shoulders, drawn for the avatar area.
QImage speaker() {
  QImage image = blank(108, 121);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(120, 70, 40));  // hair, behind the face
  p.drawRoundedRect(QRectF(22, 10, 64, 78), 30, 30);
  p.setBrush(QColor(70, 110, 190));  // shoulders
  p.drawRoundedRect(QRectF(10, 92, 88, 50), 24, 24);
  p.setBrush(QColor(240, 200, 170));  // neck and face
  p.drawRect(QRectF(46, 74, 16, 22));
  p.drawEllipse(QRectF(31, 22, 46, 56));
  p.setBrush(QColor(40, 40, 60));  // eyes
  p.drawEllipse(QRectF(42, 44, 6, 6));
  p.drawEllipse(QRectF(60, 44, 6, 6));
  p.setBrush(QColor(190, 40, 60));  // the open mouth of someone speaking
  p.drawEllipse(QRectF(47, 60, 14, 9));
  return image;
}

// The Morse window's indicator panel: black, with four unlit lamps for dot, dash, letter gap and
// word end.
QImage indicatorPanel() {
  QImage image = blank(97, 33);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QColor(90, 90, 90));
  p.setBrush(QColor(40, 40, 40));
  for (int lamp = 0; lamp < 4; ++lamp) p.drawEllipse(QRectF(8 + lamp * 22, 8, 16, 16));
  return image;
}

// The help browser's window icon: a yellow disc with a black question mark.
QImage helpIcon() {
  QImage image(32, 32, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(kYellow);
  p.drawEllipse(QRectF(1, 1, 30, 30));
  p.setPen(Qt::black);
  p.setFont(QFont("DejaVu Sans", 17, QFont::Bold));
  p.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, "?");
  return image;
}

// The help browser's exit picture: a red disc with a white cross, on the window's dark grey.
QImage exitPicture() {
  QImage image = blank(32, 32, QColor(0x40, 0x40, 0x40));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(220, 0, 0));
  p.drawEllipse(QRectF(1, 1, 30, 30));
  p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(10, 10), QPointF(22, 22));
  p.drawLine(QPointF(22, 10), QPointF(10, 22));
  return image;
}

// The main program's start window as the help browser's start panel shows it, 300 x 229 pixels.
QImage startWindowPreview() {
  return startPicture().scaled(300, 229, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The pointing hand over the questionnaire's links: a white left hand, its raised index finger
// at the top-left corner, where a pointer picture has its hot spot.
QImage hand() {
  QImage image(32, 32, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath outline;
  outline.setFillRule(Qt::WindingFill);
  outline.addRoundedRect(QRectF(1, 1, 5, 18), 2.5, 2.5);                    // the index finger
  outline.addRoundedRect(QRectF(6, 9, 5, 10), 2.5, 2.5);                    // the middle finger
  outline.addRoundedRect(QRectF(11, 10, 5, 9), 2.5, 2.5);                   // the ring finger
  outline.addRoundedRect(QRectF(16, 12, 4, 8), 2, 2);                       // the little finger
  outline.addRoundedRect(QRectF(1, 15, 19, 14), 4, 4);                      // the palm
  outline.addPolygon(QPolygonF({{18, 20}, {26, 14}, {28, 17}, {20, 26}}));  // the thumb
  p.setPen(QPen(Qt::black, 1.2));
  p.setBrush(Qt::white);
  p.drawPath(outline.simplified());
  return image;
}

// A cell of the Morse chat's letter row: a dot or a dash, black on a clear ground, so that the
// cell's own background (grey or white) shows around it.
QImage cellSign(bool dash) {
  QImage image(33, 17, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  if (dash)
    p.drawRoundedRect(QRectF(4, 6, 25, 5), 2, 2);
  else
    p.drawEllipse(QRectF(13, 5, 7, 7));
  return image;
}

// Nothing to see: the face of the Morse chat's coloured areas that react to the mouse (its keys,
// red boxes and cells), which show their own colour through it.
QImage clear() {
  QImage image(16, 16, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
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
      {"icon.png", icon(32)},
      {"chat-icon.png", chatIcon()},
      {"verstecken.png", icon(25)},
      {"zeiger.png", pointer(kYellow, Qt::black)},
      {"mailzeiger.png", mailPointer()},
      {"chat-zeiger.png", chatPointer()},
      {"desktop.png", button(25, 25, Glyph::Stop)},
      {"play.png", button(20, 15, Glyph::Play)},
      {"stop.png", button(13, 15, Glyph::Stop)},
      {"nochmal.png", button(31, 15, Glyph::Again)},
      {"pause.png", button(12, 12, Glyph::Pause)},
      {"weiter.png", button(25, 16, Glyph::Resume)},
      {"player.png", playerStrip()},
      {"sp.png", speaker()},
      {"sprecher.png", faceButton(45, 48, Glyph::Speaker)},
      {"hilfe-stop.png", faceButton(37, 42, Glyph::Stop)},
      {"hilfe-pause.png", faceButton(47, 42, Glyph::Pause)},
      {"hilfe-weiter.png", faceButton(47, 42, Glyph::Resume)},
      {"hilfe-nochmal.png", faceButton(62, 42, Glyph::Again)},
      {"lampen.png", indicatorPanel()},
      {"wegweiser.png", helpIcon()},
      {"wegweiser-exit.png", exitPicture()},
      {"wegweiser-start.png", startWindowPreview()},
      {"hand.png", hand()},
      {"punkt.png", cellSign(false)},
      {"strich.png", cellSign(true)},
      {"leer.png", clear()},
      {"tastatur.png", mouseKeyboardPicture()},
      {"tastenzeiger.png", pointer(QColor(0, 160, 0), Qt::white)},
  };
  for (const auto& [name, image] : pictures)
    if (!image.save(folder + name)) return 1;
  return 0;
}
