#include "morsetools/pointer_aids.h"

#include <cmath>

#include "morse/morse_look.h"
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

// The box's client area on the screen as it lies now; the window system keeps the rectangle.
void confineToBox(PictureBox& box) {
  guard([&] {
    Platform& services = platform();
    const double twipsPerPixel = services.display.twipsPerPixel();
    const auto [left, top] = clientTwips(box);
    const auto [sx, sy] = services.windows.clientToScreen(box.form(), left, top);
    const int width = nearest(box.width() / twipsPerPixel);
    const int height = nearest(box.height() / twipsPerPixel);
    services.pointer.confine({sx, sy, sx + width, sy + height}, morse::kName);
  });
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
  confineToBox(form<morse>().PictureM);
}

void ConfineMouseToThreeButtonKey() {
  confineToBox(form<morse>().Picture1M);
}

void ReleaseMouseConfinement() {
  guard([] { platform().pointer.release(morse::kName); });
}

// ---- The Morse window's handlers of the pointer aids ----

void morse::wirePointerAids() {
  // The hidden buttons that put the pointer on their marker's spot.
  const std::pair<Button morse::*, Shape morse::*> markers[] = {
      {&morse::Command10, &morse::Shape1},        {&morse::CommandMaus2, &morse::Shape2},
      {&morse::dreimausposition, &morse::Shape5}, {&morse::mausauswahl, &morse::Shape4},
      {&morse::mausauswahl1, &morse::Shape9},     {&morse::mauswahl3, &morse::Shape8},
      {&morse::mausauswahl2, &morse::Shape7},
  };
  for (const auto& [button, shape] : markers)
    (this->*button).Click = [this, marker = shape] { SetMouseToShape(this->*marker); };

  // A click on a pink box's margin holds the pointer there; a double click lets it go.
  PictureM.Click = [] { ConfineMouseToMorseKey(); };
  Picture1M.Click = [] { ConfineMouseToThreeButtonKey(); };
  PictureM.DblClick = [] { ReleaseMouseConfinement(); };
  Picture1M.DblClick = [] { ReleaseMouseConfinement(); };

  tabulatorForm.Click = [this] { mausLR.setFocus(); };
  tabulatorForm.MouseDown = [this](MouseButton button, int, double, double) {
    tabulatorForm_MouseDown(button);
  };
  // Any key only takes the focus back to the mouse key; it presses nothing.
  tabulatorForm.KeyDown = [this](int& keyCode, int) {
    mausLR.setFocus();
    keyCode = 0;
  };
  zurueckmaus2.Click = [this] { zurueckmaus2_Click(); };
  // Any button or key on "A-zu" already puts the pointer back, before a click would.
  zurueckmaus2.MouseDown = [](MouseButton, int, double, double) { SetMouseToMorseKey(); };
  zurueckmaus2.KeyDown = [](int&, int) { SetMouseToMorseKey(); };
  tabformhilfe.GotFocus = [this] { mausLR.setFocus(); };
  briefauswahl2.GotFocus = [this] { briefauswahl2_GotFocus(); };
  briefauswahl2.LostFocus = [this] { briefauswahl2.setBackColor(0x00C0C0C0); };
  briefauswahl2.MouseDown = [this](MouseButton button, int, double, double) {
    tabulatorForm_MouseDown(button);
  };
  auswahl2zu.Click = [] { SetMouseToMorseKey(); };
  HScroll3.Change = [this] { HScroll3_Change(); };
  Label5.Click = [this] { Label5_Click(); };

  focusHelp(tabulatorForm,
            u"Automatische Auswahl 1: Geschwindigkeitseinstellung über den Schieberegler! Mit "
            u"rechtem Mausklick Ihre Auswahl Aktiviren!",
            0x00C0C0C0);
  focusHelp(zurueckmaus2, u"Automatische Auswahl 1 beenden", 0x00C0C0C0);
  focusHelp(TS, u"Automatische-Auswahl Stoppen", kSystemButtonFace);
  focusHelp(HScroll3, u"Automatische-Auswahl:", kSystemButtonFace, &Label5);
  focusHelp(auswahl2zu, u"Automatische Auswahl 2 anhalten", morse_look::kListGrey);
}

void morse::zurueckmaus2_Click() {
  mausLR.setFocus();
  SetMouseToMorseKey();
}

// The right button presses whatever has the focus, as the user's Enter would; the focus stays.
void morse::tabulatorForm_MouseDown(MouseButton button) {
  if (button == MouseButton::Right) SendKeys(u"{ENTER}");
}

// "Auswahl &2" never keeps the focus, but its sentence is the last word.
void morse::briefauswahl2_GotFocus() {
  kopf.setFocus();
  Label22.setCaption(u"Automatische Auswahl 2. Mit rechtem Mausklick Ihre Auswahl Aktiviren!");
  AnnounceHelpText();
  briefauswahl2.setBackColor(morse_look::kFocus);
}

void morse::HScroll3_Change() {
  Label5.setCaption(u"Auswahl:" + textOf(HScroll3.value()) + u" Millisekunden");
}

void morse::Label5_Click() {
  HScroll3.setValue(1000);
}

}  // namespace qkv
