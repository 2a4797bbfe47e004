#pragma once
// Every window of the program in the real view: each made in a program world of its own, the way
// its first touch makes it, hidden, with its start-up run.

#include <QCoreApplication>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "all_windows.h"
#include "frame/morse_layouts.h"
#include "helpbrowser/help_browser_window.h"
#include "runtime/runtime.h"
#include "support/program_fixture.h"
#include "view/view.h"

namespace qkv::testing {

// A program world in the real view, its folder holding the pictures that the build draws.
struct ViewedProgram : ProgramWorld {
  View view{rt, programFolder};
  ViewedProgram() {
    std::filesystem::copy(std::filesystem::path(QKV_PROGRAM_DIR) / "bilder",
                          programFolder / "bilder");
    rt.setViewHooks(&view);
  }
};

// Runs `check` on each window of the program, in a fresh program each; the window is shown when
// `show` says so.
inline void forEveryWindow(const std::function<void(ViewedProgram&, Form&)>& check,
                           bool show = false) {
  auto one = [&]<class F>() {
    auto program = std::make_unique<ViewedProgram>();
    Form* form = nullptr;
    program->rt.run([&] {
      form = &program->rt.form<F>();
      if (show) form->show();
    });
    QCoreApplication::processEvents();
    if (form) check(*program, *form);
  };
  [&]<class... F>(std::tuple<F...>*) {
    (one.template operator()<F>(), ...);
  }(static_cast<AllWindows*>(nullptr));
}

// "Form1.Check3", the name a window's control goes by in reports.
inline std::string nameOf(Control& control) {
  return control.owner().name() + "." + control.fullName();
}

// The program's window of the class, shown and drawn.
template <class F>
F& shownWindow(ViewedProgram& program) {
  F* window = nullptr;
  program.rt.run([&] {
    window = &program.rt.form<F>();
    window->show();
  });
  QCoreApplication::processEvents();
  return *window;
}

// A window as an opener or its own button leaves it; the window comes shown.
struct Layout {
  const char* name;
  std::function<Form&(Runtime&)> open;
};

inline morse& keyingLayout(Runtime& rt) {
  rt.run([] { MorseWindowLayout(KeyingLayout); });
  return rt.form<morse>();
}

inline morse& pressedInKeyingLayout(Runtime& rt, Button morse::*button) {
  morse& window = keyingLayout(rt);
  rt.run([&] { (window.*button).press(); });
  rt.advance(0.1);
  return rt.form<morse>();
}

inline const Layout kLayouts[] = {
    {"Morsen + Sprechen", [](Runtime& rt) -> Form& { return keyingLayout(rt); }},
    {"Morsen-Audio",
     [](Runtime& rt) -> Form& {
       rt.run([] { MorseWindowLayout(AudioLayout); });
       return rt.form<morse>();
     }},
    {"3-Tasten", [](Runtime& rt) -> Form& { return pressedInKeyingLayout(rt, &morse::Command5); }},
    {"Manuell Num",
     [](Runtime& rt) -> Form& { return pressedInKeyingLayout(rt, &morse::framauf); }},
    {"Briefschreiben",
     [](Runtime& rt) -> Form& { return pressedInKeyingLayout(rt, &morse::brief); }},
    {"Kopfzeile",
     [](Runtime& rt) -> Form& {
       pressedInKeyingLayout(rt, &morse::brief);
       return pressedInKeyingLayout(rt, &morse::kopf);
     }},
    {"[Option]",
     [](Runtime& rt) -> Form& {
       auto& start = rt.form<Form1>();
       rt.run([&] {
         start.show();
         start.Label4.userClick();
       });
       return start;
     }},
    {"Privat",
     [](Runtime& rt) -> Form& {
       auto& chat = rt.form<vergleich>();
       rt.run([&] {
         chat.show();
         chat.Frame2.setTop(0);
       });
       return chat;
     }},
};

// The help browser shown past its greeting, with its start panel or, after "Weiter >>", the help
// pages.
inline wegweiser::Form1& helpBrowser(ViewedProgram& program, bool startPanel) {
  auto& browser = program.rt.form<wegweiser::Form1>();
  program.rt.run([&] { browser.show(); });
  program.rt.advance(12);  // past the greeting
  if (!startPanel) program.rt.run([&] { browser.Command8.press(); });
  return browser;
}

}  // namespace qkv::testing
