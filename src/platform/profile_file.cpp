#include "platform/profile_file.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <istream>
#include <string_view>
#include <unordered_map>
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
  std::string_view text;
  std::string_view end;
};

// Where the byte next stands from `from` on; the end of the bytes when nowhere.
size_t nextAt(std::string_view bytes, char byte, size_t from) {
  const void* at = std::memchr(bytes.data() + from, byte, bytes.size() - from);
  return at ? static_cast<size_t>(static_cast<const char*>(at) - bytes.data()) : bytes.size();
}

// Hands each line of the bytes to `visit` in order, until `visit` returns false. The next CR and
// the next LF are each looked for again only once passed, so every byte is looked at a bounded
// number of times, also in a file that has one kind of line end and a single one of the other.
template <class Visit>
void forEachLine(std::string_view bytes, Visit visit) {
  size_t nextReturn = nextAt(bytes, '\r', 0);
  size_t nextFeed = nextAt(bytes, '\n', 0);
  size_t begin = 0;
  while (begin < bytes.size()) {
    if (nextReturn < begin) nextReturn = nextAt(bytes, '\r', begin);
    if (nextFeed < begin) nextFeed = nextAt(bytes, '\n', begin);
    const size_t textEnd = std::min(nextReturn, nextFeed);
    size_t end = textEnd;
    if (end < bytes.size() && bytes[end] == '\r') ++end;
    if (end < bytes.size() && bytes[end] == '\n') ++end;
    if (!visit(Line{bytes.substr(begin, textEnd - begin), bytes.substr(textEnd, end - textEnd)}))
      return;
    begin = end;
  }
}

// Of a line longer than this only its first bytes are read. No value the program stores comes
// near it, and a damaged file with a value of many megabytes costs no more than another line.
constexpr size_t kLongestLineRead = 1 << 16;

// Where the first line break from `from` on stands; the end of the bytes when there is none.
size_t firstLineBreak(std::string_view bytes, size_t from) {
  return std::min(nextAt(bytes, '\r', from), nextAt(bytes, '\n', from));
}

// Where the bytes after the last line break from `from` on begin; `from` when there is none.
size_t afterLastLineBreak(std::string_view bytes, size_t from) {
  size_t after = from;
  for (const int lineBreak : {'\r', '\n'}) {
    const void* at = memrchr(bytes.data() + from, lineBreak, bytes.size() - from);
    if (at)
      after = std::max(after, static_cast<size_t>(static_cast<const char*>(at) - bytes.data()) + 1);
  }
  return after;
}

// Hands the text of each line of the stream to `visit` in order, until `visit` returns false,
// reading a piece at a time and holding only the lines not yet handed on, of a long line only what
// is read of it: a file of any size costs a few pieces. Only the texts count here: a CR LF split
// between two pieces gives an empty line more, which holds nothing to read.
template <class Visit>
void forEachLineTextOf(std::istream& in, Visit visit) {
  constexpr size_t kPiece = 1 << 16;
  std::vector<char> piece(kPiece);
  std::string held;       // lines not yet handed on, the last one unfinished
  bool skipping = false;  // the unfinished line is longer than is read: held keeps its start
  for (;;) {
    in.read(piece.data(), static_cast<std::streamsize>(piece.size()));
    const auto got = static_cast<size_t>(in.gcount());
    const size_t unsearched = held.size();
    held.append(piece.data(), got);
    if (skipping) {
      const size_t lineEnd = firstLineBreak(held, unsearched);
      held.erase(unsearched, lineEnd - unsearched);
      skipping = held.size() == unsearched && got > 0;
      if (skipping) continue;
    }
    size_t whole = held.size();  // at the end of the stream the rest is the last line
    if (got > 0) {
      whole = afterLastLineBreak(held, unsearched);
      if (whole == unsearched) {  // still within one line
        if (held.size() > kLongestLineRead) {
          held.resize(kLongestLineRead);
          skipping = true;
        }
        continue;
      }
    }
    bool going = true;
    forEachLine(std::string_view(held).substr(0, whole), [&](const Line& line) {
      going = visit(line.text.substr(0, kLongestLineRead));
      return going;
    });
    if (!going || got == 0) return;
    held.erase(0, whole);
  }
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

std::string foldedName(std::string_view name) {
  std::string folded(name);
  for (char& c : folded) c = static_cast<char>(foldCase(static_cast<unsigned char>(c)));
  return folded;
}

// Finds the first line of each asked key in the first section of the asked name, going through
// the lines in order, and says when nothing more can be found.
class KeyFinder {
 public:
  KeyFinder(TextView section, const std::vector<TextView>& keys)
      : section_(sectionName(section)), values_(keys.size()) {
    for (size_t i = 0; i < keys.size(); ++i)
      if (const auto name = keyName(keys[i])) wanted_[foldedName(*name)].push_back(i);
  }

  bool looking() const { return section_ && !wanted_.empty(); }

  // Takes the next line's text; false once every key is found or the section has ended.
  bool take(std::string_view text) {
    const ParsedLine parsed = parseLine(text);
    if (parsed.kind == LineKind::kSection) {
      if (inSection_) return false;  // only the first section of a name counts
      inSection_ = sameName(parsed.name, *section_);
      return true;
    }
    if (!inSection_ || parsed.kind != LineKind::kKey) return true;
    const auto found = wanted_.find(foldedName(parsed.name));
    if (found == wanted_.end()) return true;  // not asked for, or a later line of a key found
    Text value = fromWindows1252(storedValue(parsed.value));
    for (size_t i = 1; i < found->second.size(); ++i) values_[found->second[i]] = value;
    values_[found->second.front()] = std::move(value);
    wanted_.erase(found);
    return !wanted_.empty();
  }

  std::vector<std::optional<Text>> values() && { return std::move(values_); }

 private:
  std::optional<std::string> section_;
  // The keys still to be found, by their folded names, each with the places that asked for it.
  std::unordered_map<std::string, std::vector<size_t>> wanted_;
  std::vector<std::optional<Text>> values_;
  bool inSection_ = false;
};

}  // namespace

ProfileFile ProfileFile::fromBytes(std::string bytes) {
  return ProfileFile(std::move(bytes), true);
}

ProfileFile ProfileFile::load(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return ProfileFile({}, false);
  std::ifstream in(path, std::ios::binary);
  if (!in) return ProfileFile({}, false);
  // Read straight into its place, then whatever the file has grown by meanwhile.
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  std::string bytes(error ? 0 : size, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<size_t>(in.gcount()));
  char chunk[1 << 16];
  while (in && (in.read(chunk, sizeof chunk) || in.gcount() > 0)) bytes.append(chunk, in.gcount());
  if (in.bad()) return ProfileFile({}, false);
  return ProfileFile(std::move(bytes), true);
}

std::optional<Text> ProfileFile::read(TextView section, TextView key) const {
  return readKeys(section, {key}).front();
}

std::vector<std::optional<Text>> ProfileFile::readKeys(TextView section,
                                                       const std::vector<TextView>& keys) const {
  KeyFinder finder(section, keys);
  if (finder.looking()) {
    const std::string& all = bytes();
    ++passes_;
    forEachLine(
        all, [&](const Line& line) { return finder.take(line.text.substr(0, kLongestLineRead)); });
  }
  return std::move(finder).values();
}

std::vector<std::optional<Text>> ProfileFile::readKeys(std::istream& in, TextView section,
                                                       const std::vector<TextView>& keys) {
  KeyFinder finder(section, keys);
  if (finder.looking())
    forEachLineTextOf(in, [&](std::string_view text) { return finder.take(text); });
  return std::move(finder).values();
}

std::vector<std::optional<Text>> ProfileFile::readKeysFromFile(const std::filesystem::path& path,
                                                               TextView section,
                                                               const std::vector<TextView>& keys) {
  std::error_code error;
  std::ifstream in;
  if (std::filesystem::is_regular_file(path, error)) in.open(path, std::ios::binary);
  return readKeys(in, section, keys);  // a stream that did not open reads as an empty file
}

bool ProfileFile::write(TextView section, TextView key, TextView value) {
  const auto sectionWanted = sectionName(section);
  const auto keyWanted = keyName(key);
  if (!sectionWanted || !keyWanted) return false;
  std::string valueBytes = writtenValue(value);
  for (PendingWrite& earlier : pending_) {
    if (sameName(earlier.section, *sectionWanted) && sameName(earlier.key, *keyWanted)) {
      earlier.value = std::move(valueBytes);
      return true;
    }
  }
  pending_.push_back({*sectionWanted, *keyWanted, std::move(valueBytes)});
  return true;
}

const std::string& ProfileFile::bytes() const {
  applyPendingWrites();
  return bytes_;
}

// The writes come in as if made one after the other: a key's first line in the first section of
// its name takes the new value; keys the section lacks follow its last line that holds anything,
// in the order of their first write, so that the blank lines before the next section stay below
// them; sections the file lacks follow at its end.
void ProfileFile::applyPendingWrites() const {
  if (pending_.empty()) return;
  ++passes_;
  struct Target {
    std::string_view section;
    std::vector<size_t> writes;  // into pending_
    bool found = false;
  };
  std::vector<Target> targets;
  for (size_t i = 0; i < pending_.size(); ++i) {
    auto same = [&](const Target& t) { return sameName(t.section, pending_[i].section); };
    auto target = std::find_if(targets.begin(), targets.end(), same);
    if (target == targets.end()) {
      targets.push_back({pending_[i].section, {}});
      target = targets.end() - 1;
    }
    target->writes.push_back(i);
  }
  std::vector<bool> written(pending_.size(), false);
  auto keyLine = [&](std::string_view key, size_t write) {
    return std::string(key) + '=' + pending_[write].value;
  };

  std::string out;
  out.reserve(bytes_.size() + 64 * pending_.size());
  Target* inSection = nullptr;
  size_t afterLastFilled = 0;  // where in `out` the section's new keys go
  bool lastFilledEnded = true;
  auto addMissingKeys = [&] {
    std::string insertion;
    for (const size_t write : inSection->writes)
      if (!written[write]) insertion += keyLine(pending_[write].key, write) + std::string(kLineEnd);
    if (insertion.empty()) return;
    if (!lastFilledEnded) insertion.insert(0, kLineEnd);  // the section ends the file
    out.insert(afterLastFilled, insertion);
  };
  auto keep = [&](std::string_view text, std::string_view end) {
    out += text;
    out += end;
    if (inSection && !withoutBlanks(text).empty()) {
      afterLastFilled = out.size();
      lastFilledEnded = !end.empty();
    }
  };

  forEachLine(bytes_, [&](const Line& line) {
    const ParsedLine parsed = parseLine(line.text);
    if (parsed.kind == LineKind::kSection) {
      if (inSection) addMissingKeys();
      inSection = nullptr;
      for (Target& target : targets) {
        if (target.found || !sameName(target.section, parsed.name)) continue;
        target.found = true;
        inSection = &target;
        break;
      }
      keep(line.text, line.end);
      return true;
    }
    if (inSection && parsed.kind == LineKind::kKey) {
      for (const size_t write : inSection->writes) {
        if (written[write] || !sameName(pending_[write].key, parsed.name)) continue;
        written[write] = true;
        keep(keyLine(parsed.name, write), line.end);  // the file's spelling of the key stays
        return true;
      }
    }
    keep(line.text, line.end);
    return true;
  });
  if (inSection) addMissingKeys();

  for (const Target& target : targets) {
    if (target.found) continue;
    if (!out.empty() && !isLineBreak(out.back())) out += kLineEnd;
    out += '[' + std::string(target.section) + ']' + std::string(kLineEnd);
    for (const size_t write : target.writes)
      out += keyLine(pending_[write].key, write) + std::string(kLineEnd);
  }
  bytes_ = std::move(out);
  pending_.clear();
}

std::error_code ProfileFile::saveAtomically(const std::filesystem::path& path) const {
  return replaceFileAtomically(path, bytes());
}

}  // namespace qkv
