#pragma once
// Every window of the program in the real view: each made in a program world of its own, the way
// its first touch makes it, hidden, with its start-up run.

#include <QCoreApplication>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "all_windows.h"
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

}  // namespace qkv::testing
