// Puts the default settings file into a program folder that has none. An existing settings file
// is the user's and is never touched.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "frame/default_settings.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: " << argv[0] << " <settings file>\n";
    return 2;
  }
  const std::filesystem::path file = argv[1];
  if (std::filesystem::exists(file)) return 0;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out << qkv::defaultSettingsBytes();
  return out ? 0 : 1;
}
