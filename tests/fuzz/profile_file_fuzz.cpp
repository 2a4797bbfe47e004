// Feeds arbitrary bytes to the profile file as the settings file's content, then reads and writes
// keys whose names come partly from the bytes themselves, so that writes hit existing sections and
// keys as well as missing ones. Any broken rule aborts, which the fuzzer reports as a crash.

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "platform/profile_file.h"
#include "runtime/windows1252.h"

namespace {

using qkv::ProfileFile;
using qkv::Text;

void require(bool condition, const char* rule) {
  if (condition) return;
  std::fprintf(stderr, "profile file rule broken: %s\n", rule);
  std::abort();
}

// Up to a few names cut out of the bytes at line breaks, "=", "[" and "]": the names that the
// file itself uses, in any case.
std::vector<Text> namesIn(const std::string& bytes) {
  std::vector<Text> names;
  std::string current;
  for (const char c : bytes) {
    if (c == '\r' || c == '\n' || c == '=' || c == '[' || c == ']') {
      if (!current.empty()) names.push_back(qkv::fromWindows1252(current));
      current.clear();
      if (names.size() == 4) break;
    } else {
      current.push_back(c);
    }
  }
  if (!current.empty() && names.size() < 4) names.push_back(qkv::fromWindows1252(current));
  return names;
}

// What a write can store: one byte per character, and no line break inside a value.
Text storable(const Text& value) {
  Text result = qkv::fromWindows1252(qkv::toWindows1252(value));
  for (char16_t& c : result) {
    if (c == u'\r' || c == u'\n') c = u' ';
  }
  return result;
}

// The bytes that differ between before and after must lie within one line of before: a write
// rewrites one line or inserts lines, and leaves every other line byte-identical.
bool changedWithinOneLine(const std::string& before, const std::string& after) {
  size_t prefix = 0;
  while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix]) {
    ++prefix;
  }
  size_t suffix = 0;
  while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
         before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
    ++suffix;
  }
  const std::string changed = before.substr(prefix, before.size() - prefix - suffix);
  return changed.find_first_of("\r\n") == std::string::npos;
}

// Whether two key names surely name different keys: they differ after dropping blanks and ASCII
// case. Names with other characters are left out, as their case rules are the file's business.
bool surelyDifferentKeys(const Text& a, const Text& b) {
  auto plain = [](const Text& name) {
    std::string folded;
    for (const char16_t c : name) {
      if (c >= 0x80) return std::string();
      folded.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    const size_t first = folded.find_first_not_of(" \t");
    if (first == std::string::npos) return std::string();
    return folded.substr(first, folded.find_last_not_of(" \t") - first + 1);
  };
  const std::string plainA = plain(a);
  const std::string plainB = plain(b);
  return !plainA.empty() && !plainB.empty() && plainA != plainB;
}

void checkWrite(ProfileFile& file, const Text& section, const Text& key, const Text& value,
                const Text& otherKey) {
  const std::string before = file.bytes();
  const auto otherBefore = file.read(section, otherKey);
  if (!file.write(section, key, value)) {
    require(file.bytes() == before, "a refused write changes nothing");
    require(!file.read(section, key), "a name that cannot be written cannot be read");
    return;
  }
  require(file.read(section, key) == storable(value), "a written value reads back equal");
  require(changedWithinOneLine(before, file.bytes()), "lines not rewritten stay byte-identical");
  if (surelyDifferentKeys(key, otherKey)) {
    require(file.read(section, otherKey) == otherBefore, "other keys keep their values");
  }
  const std::string once = file.bytes();
  require(file.write(section, key, value) && file.bytes() == once, "writing again changes nothing");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Of a line longer than 64 KiB only the start is read: the rules below are those of lines read
  // whole, and names cut from larger bytes could make longer ones.
  if (size > (1 << 15)) return 0;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  ProfileFile file = ProfileFile::fromBytes(bytes);

  std::vector<Text> names = {u"optionen", u"nick", u"Punktton"};
  for (Text& name : namesIn(bytes)) names.push_back(std::move(name));
  for (const Text& section : names) {
    for (const Text& key : names) (void)file.read(section, key);
  }

  const Text values[] = {u"",
                         u"Wahr",
                         u" x ",
                         u"\"",
                         u"'a'",
                         u"\u0081€😀",
                         qkv::fromWindows1252(bytes.substr(size / 2, 24))};
  // Every name serves as a section twice, with keys and values in turn; writing every pair would
  // cost a lot of speed and find little more.
  // The same writes made without a look at the file in between, as a save makes them, come in
  // together and must give the same bytes.
  ProfileFile together = ProfileFile::fromBytes(bytes);
  const size_t n = names.size();
  for (size_t round = 0; round < 2 * n; ++round) {
    checkWrite(file, names[round % n], names[(3 * round + 1) % n],
               values[round % std::size(values)], names[(round + 2) % n]);
    (void)together.write(names[round % n], names[(3 * round + 1) % n],
                         values[round % std::size(values)]);
  }
  require(together.bytes() == file.bytes(), "writes made together equal writes one by one");
  return 0;
}
