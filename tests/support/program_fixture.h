#pragma once
// A whole program on the virtual clock: the runtime with scripted message boxes, every outside
// service faked on its log, the program's local pages, and a program folder of its own in a
// temporary directory.

#include <filesystem>
#include <fstream>
#include <random>

#include "frame/program_pages.h"
#include "pages/program_page_host.h"
#include "platform/confinement.h"
#include "platform/fakes/fake_platform.h"
#include "platform/screen_size.h"
#include "support/runtime_fixture.h"

namespace qkv::testing {

struct ProgramWorld : RuntimeWorld {
  ProgramWorld() {
    rt.setClipboard(&fakes.clipboard);
    for (const char* page : {"sp", "blank.htm", "TEXT.HTM"})
      std::ofstream(programFolder / page) << "<html>";
    registerProgramPages(pages.localPages());
    rt.setPageHost(&pages);
    tieConfinementToWindows(rt, fakes.pointer);
    tieScreenToDisplay(rt, fakes.display);
  }
  ~ProgramWorld() {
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
  ProgramPageHost pages{programFolder};
};

class ProgramFixture : public ::testing::Test, public ProgramWorld {};

}  // namespace qkv::testing
