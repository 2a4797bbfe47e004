#pragma once
// The Morse chat of a started program on the virtual clock, shown, with its boxes at the design
// values, a scripted chat server and a log that starts empty.

#include <algorithm>
#include <string>
#include <vector>

#include "chat/morse_chat.h"
#include "frame/help_window.h"
#include "frame/launch_fixture.h"
#include "morse/playback_fixture.h"

namespace qkv::testing {

struct MorseChatFixture : LaunchFixture {
  static constexpr const char* kChannel = "http://127.0.0.1:8080/kv/k1/chat3.txt";
  static constexpr const char* kPage = "http://127.0.0.1:8080/kv/chat3.php";

  static std::string chatPage() {
    return "<html><body><form name=\"FormularPHP\" method=\"post\" action=\"/kv/chat3.php\">"
           "<input type=\"text\" name=\"textinhalt\" value=\"\">"
           "<input type=\"submit\" name=\"send\" value=\"Senden\"></form></body></html>";
  }

  MorseChatFixture() {
    fakes.http.answers[kPage] = {true, 200, chatPage()};
    rt.run([&] {
      // Options ask to be saved without bringing the settings window up.
      rt.form<Form2>().Check1.setValue(1);
      chatkv& c = chat();
      c.Text8.setText(u"500");
      c.Text9.setText(u"1500");
      c.Text10.setText(u"1500");
      c.Text11.setText(u"3000");
      c.Text18.setText(u"1000");
      c.Text15.setText(u"-. .. -.-. -.- ");
      c.show();
    });
    rt.advance(0);
    rt.log().clear();
  }

  chatkv& chat() { return rt.form<chatkv>(); }
  void serve(const std::string& body) { fakes.http.answers[kChannel] = {true, 200, body}; }
  void fail(int status = 0) { fakes.http.answers[kChannel] = {false, status, ""}; }
  void press(Button& button) {
    rt.run([&] { button.press(); });
  }
  // Start, and the moment it was pressed.
  double start() {
    const double at = now();
    press(chat().Command39);
    return at;
  }
  // Runs the loop up to that moment; a wait inside a handler may carry it further.
  void until(double seconds) { rt.advance(std::max(0.0, seconds - now())); }
  // Runs `action` at that moment of virtual time, as the user's input arriving then.
  void at(double seconds, std::function<void()> action) {
    rt.loop().schedule(toMicros(seconds), [this, action] { rt.run(action); });
  }
  void mouseDown(Control& control, MouseButton button = MouseButton::Left) {
    rt.fire(control.MouseDown, button, 0, 1.0, 1.0);
  }
  void mouseUp(Control& control, MouseButton button = MouseButton::Left) {
    rt.fire(control.MouseUp, button, 0, 1.0, 1.0);
  }
  // A click of the mouse: down, up, and the click that follows.
  void click(Control& control, MouseButton button = MouseButton::Left) {
    rt.run([&] {
      mouseDown(control, button);
      mouseUp(control, button);
      control.userClick();
    });
  }
  void hover(Control& control) {
    rt.run([&] { rt.fire(control.MouseMove, MouseButton::Left, 0, 1.0, 1.0); });
  }
  std::vector<Text> store() { return chat().List2.items(); }
  std::vector<Text> tokens() { return chat().List1.items(); }
  // The cues from `from` on, in milliseconds after it.
  std::vector<Cue> cuesSince(double from) {
    std::vector<Cue> cues;
    for (const auto& entry : rt.log().of("sound"))
      if (entry.time >= from - 1e-9)
        cues.push_back({toUtf8(entry.detail), std::lround((entry.time - from) * 1000)});
    // In the order they are heard: a cue of the program's schedule is heard a little after the
    // work that asked for it, a key's answer at once.
    std::stable_sort(cues.begin(), cues.end(),
                     [](const Cue& a, const Cue& b) { return a.ms < b.ms; });
    return cues;
  }
  std::vector<std::string> cueNames() {
    std::vector<std::string> names;
    for (const Cue& cue : cuesSince(0)) names.push_back(cue.name);
    return names;
  }
  std::vector<std::string> posts() {
    std::vector<std::string> out;
    for (const std::string& entry : logged("http"))
      if (entry.rfind("POST", 0) == 0) out.push_back(entry);
    return out;
  }
  std::string status() { return toUtf8(chat().Frame1.caption()); }
  std::string helpLine() { return toUtf8(rt.form<hilfe1>().HLabel1.caption()); }
};

}  // namespace qkv::testing
