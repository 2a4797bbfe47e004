#pragma once
// Hiding the desktop: a full-screen window of the program's own, in one colour, of the desktop's
// window type, so that the window manager keeps it below every other window and never gives it
// the keyboard, the first time and every time. It goes away with the program.

#include <memory>

#include "platform/display.h"

class QWidget;

namespace qkv {

class BackdropDesktop : public Desktop {
 public:
  BackdropDesktop();
  ~BackdropDesktop() override;
  void hide(Color backdrop) override;
  void show() override;
  bool hidden() const override;
  void offerBackdropColor() override;

 private:
  std::unique_ptr<QWidget> backdrop_;
  std::optional<Color> chosen_;  // the user's colour, which wins over the program's
};

}  // namespace qkv
