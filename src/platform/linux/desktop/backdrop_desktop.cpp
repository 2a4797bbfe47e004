#include "platform/linux/desktop/backdrop_desktop.h"

#include "platform/linux/desktop/qt_x11_connection.h"
#include "platform/linux/desktop/x11_properties.h"

#include <QColorDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace qkv {

namespace {

QColor qtColor(Color bgr) {
  return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

Color bgrOf(const QColor& c) {
  return static_cast<Color>(c.red()) | (static_cast<Color>(c.green()) << 8) |
         (static_cast<Color>(c.blue()) << 16);
}

void paint(QWidget& widget, Color color) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Window, qtColor(color));
  widget.setPalette(palette);
}

// What Qt has no call for, written on X while the window is unmapped, so that the window manager
// reads it when it maps the window: the desktop's window type, and no offer of WM_TAKE_FOCUS. Qt
// makes that offer for every window, and a window manager that sees it may hand the window the
// keyboard although its WM_HINTS say that it takes no input.
void markAsDesktop(QWidget& window) {
  xcb_connection_t* c = qtX11Connection();
  if (!c) return;
  const auto id = static_cast<xcb_window_t>(window.winId());
  const xcb_atom_t desktop = x11::atom(c, "_NET_WM_WINDOW_TYPE_DESKTOP");
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, x11::atom(c, "_NET_WM_WINDOW_TYPE"),
                      XCB_ATOM_ATOM, 32, 1, &desktop);
  const xcb_atom_t protocols = x11::atom(c, "WM_PROTOCOLS");
  const xcb_atom_t takeFocus = x11::atom(c, "WM_TAKE_FOCUS");
  std::vector<std::uint32_t> offered = x11::property(c, id, protocols, XCB_ATOM_ATOM, 64);
  offered.erase(std::remove(offered.begin(), offered.end(), takeFocus), offered.end());
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, protocols, XCB_ATOM_ATOM, 32,
                      static_cast<std::uint32_t>(offered.size()), offered.data());
  xcb_flush(c);
}

// The desktop's own kind of window, which the window manager keeps beneath every other window and
// never gives the keyboard. The below state alone is not enough: a window that takes the focus
// when it maps and fills the screen is raised by openbox into its full-screen layer, above all the
// program's windows, and holds the keyboard there.
std::unique_ptr<QWidget> makeBackdrop() {
  auto backdrop =
      std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint |
                                             Qt::WindowDoesNotAcceptFocus);
  backdrop->setObjectName("Desktop");
  backdrop->setAttribute(Qt::WA_ShowWithoutActivating);
  backdrop->setAutoFillBackground(true);
  return backdrop;
}

}  // namespace

BackdropDesktop::BackdropDesktop() = default;
BackdropDesktop::~BackdropDesktop() = default;

void BackdropDesktop::hide(Color backdrop) {
  if (!backdrop_) backdrop_ = makeBackdrop();
  paint(*backdrop_, chosen_.value_or(backdrop));
  if (QScreen* screen = QGuiApplication::primaryScreen())
    backdrop_->setGeometry(screen->geometry());
  if (!backdrop_->isVisible()) markAsDesktop(*backdrop_);
  backdrop_->show();
  backdrop_->lower();
}

void BackdropDesktop::show() {
  if (backdrop_) backdrop_->hide();
}

bool BackdropDesktop::hidden() const {
  return backdrop_ && backdrop_->isVisible();
}

void BackdropDesktop::offerBackdropColor() {
  const QColor start = backdrop_ ? backdrop_->palette().color(QPalette::Window) : Qt::darkCyan;
  const QColor color = QColorDialog::getColor(start, nullptr, "Hintergrundfarbe");
  if (!color.isValid()) return;
  chosen_ = bgrOf(color);
  if (backdrop_) paint(*backdrop_, *chosen_);
}

}  // namespace qkv
