// A test never writes the user's own files: each run of a test binary gets a fresh folder that
// stands for the user's configuration, cache, data and runtime folders (where Qt keeps its
// settings and dialogs their state, and the sound server its cookie), made before any test starts
// and removed with everything in it when the run ends.
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

namespace {

struct TestHome {
  std::filesystem::path root;

  TestHome() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "qkv-test-home-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return;
    root = pattern;
    const std::pair<const char*, const char*> folders[] = {
        {"XDG_CONFIG_HOME", "config"}, {"XDG_CACHE_HOME", "cache"},    {"XDG_DATA_HOME", "data"},
        {"XDG_STATE_HOME", "state"},   {"XDG_RUNTIME_DIR", "runtime"},
    };
    for (const auto& [variable, name] : folders) {
      const std::filesystem::path folder = root / name;
      std::filesystem::create_directories(folder);
      ::chmod(folder.c_str(), 0700);  // a runtime folder is private to its user
      ::setenv(variable, folder.c_str(), 1);
    }
  }

  ~TestHome() {
    std::error_code ignored;
    if (!root.empty()) std::filesystem::remove_all(root, ignored);
  }
};

const TestHome home;

}  // namespace
