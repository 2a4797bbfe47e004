/*
 * Answers the folder queries from Qt and the file system. The program folder is the executable's
 * directory as Qt reports it, and the current folder comes from std::filesystem. Mounted file
 * systems are read from /proc/self/mounts and parsed by deviceMountPoints, which keeps "/" first
 * and skips repeats.
 */
#include "platform/linux/desktop/program_folders.h"

#include <QCoreApplication>
#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "platform/linux/desktop/qt_text.h"

namespace qkv {

std::filesystem::path ProgramFolders::programFolder() {
  return toPath(QCoreApplication::applicationDirPath());
}

std::filesystem::path ProgramFolders::currentFolder() {
  std::error_code error;
  // On failure the error code is set and an empty path comes back instead of an exception.
  return std::filesystem::current_path(error);
}

namespace {

// "\040" in a mount table stands for a blank, and so on for other octal codes.
std::string unescapeMountField(const std::string& field) {
  std::string out;
  for (size_t i = 0; i < field.size(); ++i) {
    const bool octal = field[i] == '\\' && i + 3 < field.size() &&
                       std::isdigit(static_cast<unsigned char>(field[i + 1]));
    if (octal) {
      // For "\040" the digits "040" read in base 8 give 32, a blank, and i then skips past them.
      out += static_cast<char>(std::stoi(field.substr(i + 1, 3), nullptr, 8));
      i += 3;
    } else {
      out += field[i];
    }
  }
  return out;
}

}  // namespace

std::vector<std::filesystem::path> deviceMountPoints(const std::string& mountTable) {
  std::vector<std::filesystem::path> points{"/"};
  std::istringstream lines(mountTable);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string device, point;
    // Lines such as "proc /proc ..." are skipped, and so are lines with fewer than two fields.
    if (!(fields >> device >> point) || device.rfind("/dev/", 0) != 0) continue;
    const std::filesystem::path mounted = unescapeMountField(point);
    if (std::find(points.begin(), points.end(), mounted) == points.end()) points.push_back(mounted);
  }
  return points;
}

std::vector<std::filesystem::path> ProgramFolders::mountedFileSystems() {
  // If the file cannot be read, the table stays empty and only "/" is returned.
  std::ifstream in("/proc/self/mounts");
  std::stringstream table;
  table << in.rdbuf();
  return deviceMountPoints(table.str());
}

}  // namespace qkv
