#pragma once
// A runtime on the virtual clock with scripted message boxes, for tests of windows and handlers.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/runtime.h"
#include "runtime/virtual_backend.h"

namespace qkv::testing {

struct RuntimeWorld {
  RuntimeWorld() { rt.setMessageBoxHost(&boxes); }

  // The details of one channel of the log, as UTF-8 for readable failures.
  std::vector<std::string> logged(const std::string& channel) {
    std::vector<std::string> out;
    for (const auto& entry : rt.log().of(channel)) out.push_back(toUtf8(entry.detail));
    return out;
  }
  std::vector<std::string> quietFailures() { return logged("quiet-failure"); }
  double now() { return rt.loop().seconds(); }

  // The user's input at that moment of virtual time: it ends a wait then and comes with the next
  // pass that lets outside input in, as the window system's does.
  void userInputAt(double seconds, std::function<void()> input) {
    backend.arrive(toMicros(seconds), [this, input = std::move(input)] { rt.run(input); });
  }
  // A character the user types: the key goes through the handlers, and what nobody swallows the
  // focused box edits, as the real text widget does.
  void userTypes(char16_t c) {
    const KeyStroke key = KeyStroke::character(c);
    if (rt.userKey(key)) return;
    if (Control* box = rt.focused()) box->applyKey(key);
  }

  VirtualBackend backend;
  Runtime rt{backend};
  ScriptedMessageBoxes boxes{rt.loop(), rt.log()};
};

class RuntimeFixture : public ::testing::Test, public RuntimeWorld {};

}  // namespace qkv::testing
