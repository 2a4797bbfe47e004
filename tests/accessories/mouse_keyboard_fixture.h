#pragma once
// The mouse keyboard, shown, driven by the mouse as the view reports it: a press and a release
// over a key, the left button's click between them and after, double clicks and hovering.

#include <fstream>
#include <sstream>

#include "accessories/mouse_keyboard.h"
#include "frame/help_window.h"
#include "frame/start_window.h"
#include "support/program_fixture.h"

namespace qkv::testing {

struct MouseKeyboardFixture : ProgramFixture {
  MouseKeyboardFixture() {
    // The speech page, loaded as after the start-up, so that its clicks reach the log.
    rt.run(
        [&] { rt.form<Form1>().WebBrowser1.navigate(fromUtf8((programFolder / "sp").string())); });
    rt.advance(0);
    rt.run([&] {
      rt.form<arabisch1>().show();
      rt.form<arabisch1>().Text1.setFocus();
    });
  }

  arabisch1& keyboard() { return rt.form<arabisch1>(); }
  Label& spot(const char* label) { return keyboard().hotSpot(label); }

  void down(const char* label, MouseButton button) {
    rt.run([&] { rt.fire(spot(label).MouseDown, button, 0, 30.0, 30.0); });
  }
  // A release at (x, y) twips within the key; the view makes the left button's click from a
  // release over the key it went down on.
  void up(const char* label, MouseButton button, double x = 30, double y = 30) {
    rt.run([&] {
      Label& key = spot(label);
      rt.fire(key.MouseUp, button, 0, x, y);
      if (button == MouseButton::Left && x < key.width() && y < key.height()) key.userClick();
    });
  }
  void click(const char* label, MouseButton button = MouseButton::Left) {
    down(label, button);
    up(label, button);
  }
  // A quick second click: the view reports it as a double click, with no press of its own.
  void doubleClick(const char* label, MouseButton button = MouseButton::Left) {
    click(label, button);
    rt.run([&] {
      rt.fire(spot(label).DblClick);
      rt.fire(spot(label).MouseUp, button, 0, 30.0, 30.0);
    });
  }
  void hover(Control& control) {
    rt.run([&] { rt.fire(control.MouseMove, MouseButton{}, 0, 10.0, 10.0); });
  }
  void type(const Text& text) {
    rt.run([&] { keyboard().Text1.setText(text); });
  }
  std::string helpLine() { return toUtf8(rt.form<hilfe1>().HLabel1.caption()); }
  std::string typed() { return toUtf8(keyboard().Text1.text()); }
  std::string helpFile() {
    std::ifstream in(programFolder / "hilfe.txt", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
};

}  // namespace qkv::testing
