#pragma once
// A runtime on the virtual clock with every outside service faked on its log, and a program
// folder of its own in a temporary directory.

#include <filesystem>
#include <random>

#include "platform/fakes/fake_platform.h"
#include "support/runtime_fixture.h"

namespace qkv::testing {

class ProgramFixture : public RuntimeFixture {
 protected:
  ProgramFixture() { rt.setClipboard(&fakes.clipboard); }
  ~ProgramFixture() override {
    std::error_code ignored;
    std::filesystem::remove_all(programFolder, ignored);
  }

  static std::filesystem::path makeFolder() {
    std::random_device random;
    auto folder = std::filesystem::temp_directory_path() /
                  ("quillet-test-" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(folder);
    return folder;
  }

  std::filesystem::path programFolder = makeFolder();
  FakePlatform fakes{rt.log(), rt.loop(), programFolder};
};

}  // namespace qkv::testing
