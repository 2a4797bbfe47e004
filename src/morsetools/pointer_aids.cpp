#include "morsetools/pointer_aids.h"

#include <cmath>

#include "morse/morse_window.h"
#include "platform/platform.h"
#include "runtime/runtime.h"

namespace qkv {

namespace {

// Whole numbers as the window's conversions give them: to the nearest, a half to the even one.
int nearest(double value) {
  return static_cast<int>(std::nearbyint(value));
}

// A control's place in the client area of its window, through the frames that hold it.
std::pair<int, int> clientTwips(Control& control) {
  int left = control.left(), top = control.top();
  for (Control* holder = control.container(); holder; holder = holder->container()) {
    left += holder->left();
    top += holder->top();
  }
  return {left, top};
}

}  // namespace

// The centre is taken to whole twips, then to whole pixels; the window system places the pixel.
void SetMouseToShape(Shape& shape) {
  guard([&] {
    Form& window = shape.form();
    Platform& services = platform();
    const double twipsPerPixel = services.display.twipsPerPixel();
    const int x = nearest(shape.width() / 2.0 + shape.left());
    const int y = nearest(shape.height() / 2.0 + shape.top());
    const int px = nearest(x / twipsPerPixel), py = nearest(y / twipsPerPixel);
    const auto [sx, sy] = services.windows.clientToScreen(window, nearest(px * twipsPerPixel),
                                                          nearest(py * twipsPerPixel));
    services.pointer.moveTo(sx, sy);
  });
}

void SetMouseToMorseKey() {
  SetMouseToShape(form<morse>().Shape1);
}

void ConfineMouseToMorseKey() {
  guard([] {
    morse& window = form<morse>();
    Platform& services = platform();
    const double twipsPerPixel = services.display.twipsPerPixel();
    const auto [left, top] = clientTwips(window.PictureM);
    const auto [sx, sy] = services.windows.clientToScreen(window, left, top);
    const int width = nearest(window.PictureM.width() / twipsPerPixel);
    const int height = nearest(window.PictureM.height() / twipsPerPixel);
    services.pointer.confine({sx, sy, sx + width, sy + height}, morse::kName);
  });
}

void ReleaseMouseConfinement() {
  guard([] { platform().pointer.release(morse::kName); });
}

// ---- The Morse window's handlers of the pointer aids ----

void morse::dreimausposition_Click() {
  SetMouseToShape(Shape5);
}

void morse::zurueckmaus2_Click() {
  mausLR.setFocus();
  SetMouseToMorseKey();
}

void morse::HScroll3_Change() {
  Label5.setCaption(u"Auswahl:" + textOf(HScroll3.value()) + u" Millisekunden");
}

void morse::Label5_Click() {
  HScroll3.setValue(1000);
}

}  // namespace qkv
