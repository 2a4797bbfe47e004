#pragma once
// A runtime on the virtual clock with scripted message boxes, for tests of windows and handlers.

#include <gtest/gtest.h>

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

  VirtualBackend backend;
  Runtime rt{backend};
  ScriptedMessageBoxes boxes{rt.loop(), rt.log()};
};

class RuntimeFixture : public ::testing::Test, public RuntimeWorld {};

}  // namespace qkv::testing
