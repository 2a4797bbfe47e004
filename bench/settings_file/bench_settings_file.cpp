// A settings file as installed, grown by many short lines, by many keys, or by one long value, at
// 20 MB and 162 MB: the time of a load of the main group (the start loads it four times, each time
// from the disk) and of a save of all groups. Each figure must grow with the file's size; before
// they were found in one pass, each key split the whole file again (a 20 MB file delayed the start
// by minutes).
#include <stdlib.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "frame/default_settings.h"
#include "frame/settings_store.h"
#include "platform/profile_file.h"

namespace {

namespace fs = std::filesystem;

// The processor time of this process, which others' work on the same machine changes less than
// the wall clock.
double processorSeconds() {
  return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

std::string grown(const std::string& filler, size_t megabytes) {
  std::string bytes = qkv::defaultSettingsBytes();
  const size_t size = megabytes * 1000 * 1000;
  bytes.reserve(size + filler.size());
  while (bytes.size() < size) bytes += filler;
  return bytes;
}

std::string withLongValue(size_t megabytes) {
  std::string bytes = qkv::defaultSettingsBytes();
  bytes += "stimme=" + std::string(megabytes * 1000 * 1000, 'x') + "\r\n";
  return bytes;
}

std::vector<qkv::TextView> keysOf(const std::vector<qkv::SettingBinding>& group) {
  std::vector<qkv::TextView> keys;
  for (const auto& binding : group) keys.emplace_back(binding.key);
  return keys;
}

void measure(const char* what, const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
  const auto keys = keysOf(qkv::SettingsGroupMain());

  const double loading = processorSeconds();
  size_t found = 0;
  for (int load = 0; load < 4; ++load)
    for (const auto& value : qkv::ProfileFile::readKeysFromFile(file, u"optionen", keys))
      found += value.has_value();
  const double fourLoads = processorSeconds() - loading;

  const double saving = processorSeconds();
  qkv::ProfileFile settings = qkv::ProfileFile::load(file);
  for (const auto* group : {&qkv::SettingsGroupMainSaveOrder(), &qkv::SettingsGroupMorseSaveOrder(),
                            &qkv::SettingsGroupKeyboard()})
    for (const auto& binding : *group) settings.write(u"optionen", binding.key, u"1");
  const std::error_code error = settings.saveAtomically(file);
  const double save = processorSeconds() - saving;

  std::printf(
      "%-34s %6.1f MB: four loads %6.3f s (%zu values), a save %6.3f s of processor time%s\n", what,
      static_cast<double>(bytes.size()) / 1e6, fourLoads, found / 4, save,
      error ? " (failed)" : "");
}

}  // namespace

int main() {
  std::string pattern = (fs::temp_directory_path() / "bench_settings_file.XXXXXX").string();
  if (!mkdtemp(pattern.data())) return 1;
  const fs::path folder = pattern;
  const fs::path file = folder / "optionen.txt";
  measure("as installed", file, qkv::defaultSettingsBytes());
  for (size_t megabytes : {20, 162}) {
    measure("grown by comment lines \"'x\"", file, grown("'x\r\n", megabytes));
    measure("grown by keys \"zusatz=...\"", file,
            grown("zusatz=" + std::string(40, 'x') + "\r\n", megabytes));
    measure("grown by one value of \"stimme\"", file, withLongValue(megabytes));
  }
  fs::remove_all(folder);
  return 0;
}
