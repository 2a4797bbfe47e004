#pragma once
// The runtime a benchmark of the program's own windows runs on: the real Qt loop, the platform's
// fakes in a folder of their own under the temporary directory (removed at the end), message
// boxes that answer by script and the program's own pages. Create it after the Qt application.
// A benchmark that needs a real service installs a platform of its own made from `fakes()`.

#include <filesystem>
#include <fstream>
#include <string>

#include "frame/program_pages.h"
#include "pages/program_page_host.h"
#include "platform/fakes/fake_platform.h"
#include "platform/linux/desktop/drive_runtime.h"
#include "platform/linux/desktop/qt_loop_backend.h"
#include "runtime/message_box.h"
#include "runtime/runtime.h"

namespace qkv {

class FakeProgramRuntime {
 public:
  explicit FakeProgramRuntime(const std::string& folderName)
      : folder_(emptyPageFolder(std::filesystem::temp_directory_path() / folderName)) {
    driveRuntime(backend_, rt);
    rt.setMessageBoxHost(&boxes_);
    registerProgramPages(pages_.localPages());
    rt.setPageHost(&pages_);
  }
  ~FakeProgramRuntime() { std::filesystem::remove_all(folder_); }
  FakePlatform& fakes() { return fakes_; }
  const std::filesystem::path& folder() const { return folder_; }
  FakeProgramRuntime(const FakeProgramRuntime&) = delete;
  FakeProgramRuntime& operator=(const FakeProgramRuntime&) = delete;

 private:
  QtLoopBackend backend_;

 public:
  Runtime rt{backend_};

 private:
  // The folder with an empty speech page, which the windows load at start.
  static std::filesystem::path emptyPageFolder(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "sp") << "<html>";
    return folder;
  }

  std::filesystem::path folder_;
  FakePlatform fakes_{rt.log(), rt.loop(), folder_};
  ScriptedMessageBoxes boxes_{rt.loop(), rt.log()};
  ProgramPageHost pages_{folder_};
};

}  // namespace qkv
