// Tab lands only where the user can see the focus. In every window of both programs, as it opens
// and in the layouts its own buttons and openers give it, every control that Tab or Shift+Tab
// leaves the focus on, starting from any control the user sees, shows at least part of itself on
// screen, or is one that the window is meant to reach unseen, named below with the reason.
#include <QWidget>
#include <map>
#include <set>

#include "all_windows_fixture.h"
#include "frame/morse_layouts.h"
#include "helpbrowser/help_browser_window.h"
#include "runtime/runtime.h"

namespace qkv::testing {
namespace {

// Controls that keep the focus where the user cannot see them, by program and name.
const std::map<std::string, const char*> kReachedUnseen = {
    {"Quillet-KV hilfe1.Command1",
     "\"&B\" below the window: Tab from \"&X\" starts the help browser"},
    {"Quillet-KV morse.framauf",
     "\"Manuell Num\" lies below the window even at the keypad's height: the keyboard finds it"},
    {"Wegweiser Form1.Command11", "the second \"Weiter >>\" behind Frame1"},
    {"Wegweiser Form1.Command6", "\"Exit\" behind Frame1"},
};

// Whether any part of the control shows in its window: inside every container and the client
// area, and not covered by what lies in front of it.
bool seen(View& view, Form& form, Control& control) {
  QWidget* window = view.windowOf(form);
  QWidget* widget = view.widgetOf(control);
  if (!window || !widget || !widget->isVisibleTo(window)) return false;
  constexpr int kSteps = 8;
  for (int i = 0; i <= kSteps; ++i)
    for (int j = 0; j <= kSteps; ++j) {
      const QPoint inWidget(std::max(widget->width() - 1, 0) * i / kSteps,
                            std::max(widget->height() - 1, 0) * j / kSteps);
      bool inside = true;
      for (QWidget* box = widget->parentWidget(); inside && box; box = box->parentWidget()) {
        inside = box->rect().contains(widget->mapTo(box, inWidget));
        if (box == window) break;
      }
      if (!inside) continue;
      QWidget* top = window->childAt(widget->mapTo(window, inWidget));
      if (top == widget || widget->isAncestorOf(top)) return true;
    }
  return false;
}

struct Judged {
  std::set<std::string> unseenReached;  // "program window.control (state)"
  std::set<std::string> exemptReached;
};

// Walks Tab and Shift+Tab from the window's first focus and from every control the user sees,
// and judges each control the focus rests on after a press.
void walk(ViewedProgram& program, Form& form, const std::string& programName,
          const std::string& state, bool firstFocusByTab, Judged& judged) {
  Runtime& rt = program.rt;
  for (const bool backwards : {false, true}) {
    std::set<Control*> reached;
    auto judge = [&](Control& control) {
      if (!reached.insert(&control).second) return;
      QCoreApplication::processEvents();
      if (seen(program.view, form, control)) return;
      const std::string name = programName + " " + nameOf(control);
      if (kReachedUnseen.count(name))
        judged.exemptReached.insert(name);
      else
        judged.unseenReached.insert(name + " (" + state + ")");
    };
    std::vector<Control*> starts;
    if (Control* first = rt.focused(); first && &first->owner() == &form) {
      // A window shown for the first time gives the focus to its first tab stop.
      if (firstFocusByTab) judge(*first);
      starts.push_back(first);
    }
    QCoreApplication::processEvents();
    for (Control* control : form.controls())
      if (control && control->canTakeFocus() && control->visible() && control->enabled() &&
          seen(program.view, form, *control))
        starts.push_back(control);
    for (Control* start : starts) {
      if ((reached.count(start) && start != starts.front()) || form.discarded() || !form.visible())
        continue;
      rt.run([&] { start->setFocus(); });
      if (rt.focused() != start) continue;
      reached.insert(start);
      std::set<Control*> thisWalk{start};
      for (size_t press = 0; press < form.controls().size(); ++press) {
        rt.run([&] {
          rt.userKey(KeyStroke::plain(key::Tab, backwards ? shift::Shift : shift::None));
        });
        rt.advance(0.05);
        Control* at = rt.focused();
        if (!at || rt.activeForm() != &form || !thisWalk.insert(at).second) break;
        judge(*at);
      }
    }
  }
}

TEST(TabStopsTest, TabLandsOnlyWhereTheUserSeesTheFocus) {
  Judged judged;
  forEveryWindow(
      [&](ViewedProgram& program, Form& form) {
        walk(program, form, "Quillet-KV", "as it opens", true, judged);
      },
      true);
  for (const Layout& layout : kLayouts) {
    ViewedProgram program;
    walk(program, layout.open(program.rt), "Quillet-KV", layout.name, false, judged);
  }
  for (const bool startPanel : {true, false}) {
    ViewedProgram program;
    walk(program, helpBrowser(program, startPanel), "Wegweiser",
         startPanel ? "start panel" : "help pages", false, judged);
  }

  for (const std::string& unseen : judged.unseenReached)
    ADD_FAILURE() << unseen << ": Tab leaves the focus where nothing of it can be seen";
  for (const auto& [name, reason] : kReachedUnseen)
    EXPECT_TRUE(judged.exemptReached.count(name))
        << name << " (" << reason << ") is seen now or no longer reached: take it off the list";
}

}  // namespace
}  // namespace qkv::testing
