#include "platform/profile_file.h"

#include <fstream>
#include <string_view>
#include <vector>

#include "platform/atomic_file.h"
#include "runtime/windows1252.h"

namespace qkv {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}
bool isLineBreak(char c) {
  return c == '\r' || c == '\n';
}

std::string_view withoutBlanks(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Upper case to lower case for ASCII and the letters of Windows-1252.
unsigned char foldCase(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return c + ('a' - 'A');
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;  // À..Þ, not ×
  if (c == 0x8A || c == 0x8C || c == 0x8E) return c + 0x10;  // Š Œ Ž
  if (c == 0x9F) return 0xFF;                                // Ÿ
  return c;
}

bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (foldCase(static_cast<unsigned char>(a[i])) != foldCase(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

// One line of the file: its text, then its line end (CR LF, LF, a lone CR, or none at the end of
// the file). Keeping each line's own end is what lets untouched lines stay byte-identical.
struct Line {
  size_t begin = 0;
  size_t textEnd = 0;
  size_t end = 0;
};

std::vector<Line> splitLines(std::string_view bytes) {
  std::vector<Line> lines;
  size_t begin = 0;
  while (begin < bytes.size()) {
    size_t textEnd = begin;
    while (textEnd < bytes.size() && !isLineBreak(bytes[textEnd])) ++textEnd;
    size_t end = textEnd;
    if (end < bytes.size() && bytes[end] == '\r') ++end;
    if (end < bytes.size() && bytes[end] == '\n') ++end;
    lines.push_back({begin, textEnd, end});
    begin = end;
  }
  return lines;
}

std::string_view lineText(std::string_view bytes, const Line& line) {
  return bytes.substr(line.begin, line.textEnd - line.begin);
}

enum class LineKind { kOther, kSection, kKey };

struct ParsedLine {
  LineKind kind = LineKind::kOther;
  std::string_view name;   // section or key name, without blanks around it
  std::string_view value;  // for a key: everything after the first "=", as written
};

ParsedLine parseLine(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  if (text.empty() || text.front() == ';') return {};
  if (text.front() == '[') {
    const size_t close = text.find(']');
    if (close == std::string_view::npos) return {};
    return {LineKind::kSection, withoutBlanks(text.substr(1, close - 1)), {}};
  }
  const size_t equals = text.find('=');
  if (equals == std::string_view::npos) return {};
  const std::string_view key = withoutBlanks(text.substr(0, equals));
  if (key.empty()) return {};
  return {LineKind::kKey, key, text.substr(equals + 1)};
}

std::string_view storedValue(std::string_view written) {
  std::string_view value = withoutBlanks(written);
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  return value;
}

bool needsQuotes(std::string_view value) {
  auto special = [](char c) { return isBlank(c) || c == '"' || c == '\''; };
  return !value.empty() && (special(value.front()) || special(value.back()));
}

std::string writtenValue(TextView value) {
  std::string bytes = toWindows1252(value);
  for (char& c : bytes) {
    if (isLineBreak(c)) c = ' ';
  }
  return needsQuotes(bytes) ? '"' + bytes + '"' : bytes;
}

// A requested name in the file's encoding, or nothing when no line could ever carry it.
std::optional<std::string> sectionName(TextView section) {
  const std::string bytes = toWindows1252(section);
  const std::string_view name = withoutBlanks(bytes);
  if (name.empty() || name.find_first_of("\r\n]") != std::string_view::npos) return std::nullopt;
  return std::string(name);
}

std::optional<std::string> keyName(TextView key) {
  const std::string bytes = toWindows1252(key);
  const std::string_view name = withoutBlanks(bytes);
  if (name.empty() || name.find_first_of("\r\n=") != std::string_view::npos) return std::nullopt;
  if (name.front() == ';' || name.front() == '[') return std::nullopt;
  return std::string(name);
}

// Where a section stands among the lines: its header and the lines up to the next header.
struct SectionPlace {
  size_t header = 0;
  size_t end = 0;
};

std::optional<SectionPlace> findSection(std::string_view bytes, const std::vector<Line>& lines,
                                        std::string_view name) {
  for (size_t i = 0; i < lines.size(); ++i) {
    const ParsedLine line = parseLine(lineText(bytes, lines[i]));
    if (line.kind != LineKind::kSection || !sameName(line.name, name)) continue;
    size_t end = i + 1;
    while (end < lines.size() &&
           parseLine(lineText(bytes, lines[end])).kind != LineKind::kSection) {
      ++end;
    }
    return SectionPlace{i, end};
  }
  return std::nullopt;
}

struct KeyPlace {
  size_t line = 0;
  ParsedLine parsed;
};

std::optional<KeyPlace> findKey(std::string_view bytes, const std::vector<Line>& lines,
                                SectionPlace section, std::string_view name) {
  for (size_t i = section.header + 1; i < section.end; ++i) {
    const ParsedLine line = parseLine(lineText(bytes, lines[i]));
    if (line.kind == LineKind::kKey && sameName(line.name, name)) return KeyPlace{i, line};
  }
  return std::nullopt;
}

}  // namespace

ProfileFile ProfileFile::fromBytes(std::string bytes) {
  return ProfileFile(std::move(bytes), true);
}

ProfileFile ProfileFile::load(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return ProfileFile({}, false);
  std::ifstream in(path, std::ios::binary);
  if (!in) return ProfileFile({}, false);
  std::string bytes;
  char chunk[1 << 16];
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) bytes.append(chunk, in.gcount());
  if (in.bad()) return ProfileFile({}, false);
  return ProfileFile(std::move(bytes), true);
}

std::optional<Text> ProfileFile::read(TextView section, TextView key) const {
  const auto sectionWanted = sectionName(section);
  const auto keyWanted = keyName(key);
  if (!sectionWanted || !keyWanted) return std::nullopt;
  const std::vector<Line> lines = splitLines(bytes_);
  const auto place = findSection(bytes_, lines, *sectionWanted);
  if (!place) return std::nullopt;
  const auto found = findKey(bytes_, lines, *place, *keyWanted);
  if (!found) return std::nullopt;
  return fromWindows1252(storedValue(found->parsed.value));
}

bool ProfileFile::write(TextView section, TextView key, TextView value) {
  const auto sectionWanted = sectionName(section);
  const auto keyWanted = keyName(key);
  if (!sectionWanted || !keyWanted) return false;
  const std::string valueBytes = writtenValue(value);
  const std::vector<Line> lines = splitLines(bytes_);

  const auto place = findSection(bytes_, lines, *sectionWanted);
  if (!place) {
    if (!bytes_.empty() && !isLineBreak(bytes_.back())) bytes_ += kLineEnd;
    bytes_ += '[' + *sectionWanted + ']';
    bytes_ += kLineEnd;
    bytes_ += *keyWanted + '=' + valueBytes;
    bytes_ += kLineEnd;
    return true;
  }

  if (const auto found = findKey(bytes_, lines, *place, *keyWanted)) {
    const Line& line = lines[found->line];
    bytes_.replace(line.begin, line.textEnd - line.begin,
                   std::string(found->parsed.name) + '=' + valueBytes);
    return true;
  }

  // A new key goes after the section's last line that holds anything, so that the blank lines
  // separating it from the next section stay below it.
  size_t last = place->header;
  for (size_t i = place->header + 1; i < place->end; ++i) {
    if (!withoutBlanks(lineText(bytes_, lines[i])).empty()) last = i;
  }
  std::string insertion;
  if (lines[last].textEnd == lines[last].end) insertion += kLineEnd;  // last line of the file
  insertion += *keyWanted + '=' + valueBytes;
  insertion += kLineEnd;
  bytes_.insert(lines[last].end, insertion);
  return true;
}

std::error_code ProfileFile::saveAtomically(const std::filesystem::path& path) const {
  return replaceFileAtomically(path, bytes_);
}

}  // namespace qkv
