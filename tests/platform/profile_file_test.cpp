/*
 * Tests for an INI-style settings file: reading keys under a section, writing a key while every
 * other byte stays, reading a stream a piece at a time, and loading and saving on disk. A
 * ProfileFile is made from bytes or loaded from a path. read and readKeys look keys up; write
 * records a value that bytes() and saveAtomically give back as the file's bytes. passes() counts
 * how often the file's lines were gone through. Section and key names compare without case, values
 * are Windows-1252 bytes on disk and Text in memory, and the first section and first key line of a
 * name win.
 */
#include "platform/profile_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace qkv {
namespace {

namespace fs = std::filesystem;

// Traced value rules: blanks around key and value go first, then one matching pair of single or
// double quotes. So k=""x"" reads as "x", while a lone quote or an unmatched pair stays as
// written.
TEST(ProfileFileRead, FollowsTheProfileRules) {
  const struct {
    const char* what;
    std::string file;
    Text section;
    Text key;
    // std::nullopt marks a key that counts as absent, unlike an empty value. A line is read to
    // 65536 bytes at most: with k= taking two of them, a 70000-byte value yields 65534 characters,
    // and the line after it still reads.
    std::optional<Text> expected;
  } cases[] = {
      {"plain key", "[optionen]\r\nnick=Nick\r\n", u"optionen", u"nick", u"Nick"},
      {"names ignore case", "[OPTIONEN]\r\nKVURL=1\r\n", u"Optionen", u"kvurl", u"1"},
      {"German letters ignore case", "[\xC4]\r\n\xD6l=1\r\n", u"ä", u"öl", u"1"},
      {"first of duplicate keys", "[o]\r\npunktton=1\r\npunktton=0\r\n", u"o", u"punktton", u"1"},
      {"blanks around key and value", "[o]\r\n \tk \t= a b \t\r\n", u"o", u"k", u"a b"},
      {"closing blank dropped", "[o]\r\nnickfeld=-. .. -.-. -.- \r\n", u"o", u"nickfeld",
       u"-. .. -.-. -.-"},
      {"double quotes dropped", "[o]\r\nk= \"  x \" \r\n", u"o", u"k", u"  x "},
      {"single quotes dropped", "[o]\r\nk='y'\r\n", u"o", u"k", u"y"},
      {"only one pair dropped", "[o]\r\nk=\"\"x\"\"\r\n", u"o", u"k", u"\"x\""},
      {"unmatched quotes kept", "[o]\r\nk=\"a'\r\n", u"o", u"k", u"\"a'"},
      {"lone quote kept", "[o]\r\nk=\"\r\n", u"o", u"k", u"\""},
      {"empty quotes", "[o]\r\nk=\"\"\r\n", u"o", u"k", u""},
      {"empty value is not absent", "[o]\r\nk=\r\n", u"o", u"k", u""},
      {"value after the first =", "[o]\r\nk=a=b\r\n", u"o", u"k", u"a=b"},
      {"Windows-1252 value", "[o]\r\nk=\x80\xE4\x84\r\n", u"o", u"k", u"€ä„"},
      {"undefined bytes", "[o]\r\nk=\x81\x8D\r\n", u"o", u"k", u"\u0081\u008D"},
      {"long value read whole", "[o]\r\nk=" + std::string(300, 'x') + "\r\n", u"o", u"k",
       Text(300, u'x')},
      {"the first 64 KiB of a longer line", "[o]\r\nk=" + std::string(70000, 'x') + "\r\nj=1", u"o",
       u"k", Text(65536 - 2, u'x')},
      {"the line after a longer line", "[o]\r\nk=" + std::string(70000, 'x') + "\r\nj=1", u"o",
       u"j", u"1"},
      {"LF-only lines", "[o]\nk=1\n", u"o", u"k", u"1"},
      {"CR-only lines", "[o]\rk=1\rj=2", u"o", u"j", u"2"},
      {"no final line end", "[o]\r\nk=1", u"o", u"k", u"1"},
      {"blanks in the header", "  [ o ]  \r\nk=1\r\n", u"o", u"k", u"1"},
      {"absent key", "[o]\r\nk=1\r\n", u"o", u"j", std::nullopt},
      {"absent section", "[o]\r\nk=1\r\n", u"p", u"k", std::nullopt},
      {"empty file", "", u"o", u"k", std::nullopt},
      {"key of the next section", "[o]\r\n[p]\r\nk=1\r\n", u"o", u"k", std::nullopt},
      {"key before any section", "k=1\r\n[o]\r\n", u"o", u"k", std::nullopt},
      {"comment", "[o]\r\n;k=1\r\n", u"o", u"k", std::nullopt},
      {"line without =", "[o]\r\nk\r\n", u"o", u"k", std::nullopt},
      {"only the first section of a name", "[o]\r\na=1\r\n[O]\r\nk=2\r\n", u"o", u"k",
       std::nullopt},
  };
  // Each case runs against both readers: the parsed file, and the static readKeys over a stream.
  // readKeys gives one result per asked key in the asked order, hence front().
  for (const auto& c : cases) {
    EXPECT_EQ(ProfileFile::fromBytes(c.file).read(c.section, c.key), c.expected) << c.what;
    std::istringstream file(c.file);
    EXPECT_EQ(ProfileFile::readKeys(file, c.section, {c.key}).front(), c.expected)
        << c.what << ", read from a stream";
  }
}

// Only the key's line changes, rewritten as key=value in the file's own spelling of the key, with
// the line's own ending kept. A new key goes after the section's last non-blank line and a new
// section at the end, both ending in CR LF.
TEST(ProfileFileWrite, ChangesOnlyWhatItMust) {
  const struct {
    const char* what;
    std::string before;
    Text section;
    Text key;
    Text value;
    // A value with a closing blank that reading would drop is written in double quotes; inner
    // blanks need none. CR and LF each become one blank, so a, CR LF, b turns into a, two blanks,
    // b. A character that Windows-1252 cannot hold is written as ?.
    std::string after;
  } cases[] = {
      {"replaces the value", "[optionen]\r\nnick=Nick\r\n; note\r\n", u"optionen", u"nick", u"Anna",
       "[optionen]\r\nnick=Anna\r\n; note\r\n"},
      {"keeps the key's spelling", "[O]\r\n  KVURL = 1 \r\n", u"o", u"kvurl", u"0",
       "[O]\r\nKVURL=0\r\n"},
      {"first of duplicates", "[o]\r\nk=1\r\nk=2\r\n", u"o", u"k", u"3", "[o]\r\nk=3\r\nk=2\r\n"},
      {"keeps other lines byte for byte", "[o]\nx=\x81\x8D\n;c\rk=old\r\n", u"o", u"k", u"new",
       "[o]\nx=\x81\x8D\n;c\rk=new\r\n"},
      {"keeps the line's own end", "[o]\nk=1\nz=2", u"o", u"k", u"2", "[o]\nk=2\nz=2"},
      {"new key before the blank lines", "[o]\r\na=1\r\n\r\n[p]\r\nb=2\r\n", u"o", u"c", u"3",
       "[o]\r\na=1\r\nc=3\r\n\r\n[p]\r\nb=2\r\n"},
      {"new key after a closing comment", "[o]\r\na=1\r\n'pause\r\n \r\n", u"o", u"c", u"3",
       "[o]\r\na=1\r\n'pause\r\nc=3\r\n \r\n"},
      {"new key where the file lacks a line end", "[o]\r\na=1", u"o", u"c", u"3",
       "[o]\r\na=1\r\nc=3\r\n"},
      {"new key in an empty section", "[o]", u"o", u"c", u"3", "[o]\r\nc=3\r\n"},
      {"new section at the end", "[p]\r\nb=2\r\n", u"o", u"c", u"3",
       "[p]\r\nb=2\r\n[o]\r\nc=3\r\n"},
      {"new section where the file lacks a line end", "[p]\r\nb=2", u"o", u"c", u"3",
       "[p]\r\nb=2\r\n[o]\r\nc=3\r\n"},
      {"new file", "", u"optionen", u"stimme", u"", "[optionen]\r\nstimme=\r\n"},
      {"Windows-1252 bytes", "", u"o", u"k", u"€ä😀", "[o]\r\nk=\x80\xE4?\r\n"},
      {"closing blank kept by quotes", "", u"o", u"nickfeld", u"-. .. -.-. -.- ",
       "[o]\r\nnickfeld=\"-. .. -.-. -.- \"\r\n"},
      {"inner blanks need no quotes", "", u"o", u"k", u"a b", "[o]\r\nk=a b\r\n"},
      {"line breaks become blanks", "", u"o", u"k", u"a\r\nb", "[o]\r\nk=a  b\r\n"},
  };
  // Every name here can be carried on a line, so write must accept each one, and bytes() then
  // gives the whole file.
  for (const auto& c : cases) {
    ProfileFile file = ProfileFile::fromBytes(c.before);
    EXPECT_TRUE(file.write(c.section, c.key, c.value)) << c.what;
    EXPECT_EQ(file.bytes(), c.after) << c.what;
  }
}

// These are values the reading rules would bend if written bare: leading or closing blanks,
// quotes, = and ;, a leading [, C1 control characters and a tab. Each must read back exactly as
// written.
TEST(ProfileFileWrite, ValuesReadBackUnchanged) {
  const Text values[] = {u"",
                         u" x",
                         u"x ",
                         u"\"q\"",
                         u"'",
                         u"'a'",
                         u"\"",
                         u"  ",
                         u"a=b",
                         u";c",
                         u"[s]",
                         u"ÄÖÜß€„“–",
                         u"\u0081\u008F\u009D",
                         u"\t1"};
  for (const Text& value : values) {
    // The three starting points are no file at all, the key already set, and the section without
    // the key.
    for (const std::string before : {"", "[o]\r\nk=old\r\n", "[o]\r\n"}) {
      ProfileFile file = ProfileFile::fromBytes(before);
      ASSERT_TRUE(file.write(u"o", u"k", value));
      EXPECT_EQ(file.read(u"o", u"k"), value) << toUtf8(value) << " into " << before;
    }
  }
}

// An empty or all-blank section, one holding ] or a line break, and keys that are empty, blank,
// hold = or a line break, or start with ; or [ would read back as something else. A refusal must
// leave the bytes as they were and make nothing readable.
TEST(ProfileFileWrite, RefusesNamesNoLineCanCarry) {
  const std::string before = "[o]\r\nk=1\r\n";
  const struct {
    Text section;
    Text key;
  } cases[] = {
      {u"", u"k"},  {u" \t", u"k"}, {u"a]b", u"k"}, {u"a\nb", u"k"}, {u"o", u""},
      {u"o", u" "}, {u"o", u"a=b"}, {u"o", u";k"},  {u"o", u"[k"},   {u"o", u"a\rb"},
  };
  for (const auto& c : cases) {
    ProfileFile file = ProfileFile::fromBytes(before);
    EXPECT_FALSE(file.write(c.section, c.key, u"x")) << toUtf8(c.section) << "/" << toUtf8(c.key);
    EXPECT_EQ(file.bytes(), before);
    EXPECT_EQ(file.read(c.section, c.key), std::nullopt);
  }
}

// A save writes many keys before the file is written: together they must give the bytes that the
// same writes give one at a time.
TEST(ProfileFileWrite, ManyWritesComeInAsIfMadeOneAfterTheOther) {
  struct Write {
    Text section;
    Text key;
    Text value;
  };
  const struct {
    const char* what;
    std::string before;
    std::vector<Write> writes;
    // In the last case the closing blank line has no line end. b goes above it as the section's
    // new key, and it gets CR LF before [n] follows.
    std::string after;
  } cases[] = {
      {"new keys in the order of their first write, the last value",
       "[o]\r\na=1\r\n\r\n[p]\r\n",
       {{u"o", u"c", u"1"}, {u"o", u"b", u"2"}, {u"O", u"C", u"3"}, {u"o", u"a", u"4"}},
       "[o]\r\na=4\r\nc=3\r\nb=2\r\n\r\n[p]\r\n"},
      {"new sections in the order of their first write, spelled as first written",
       "[o]\r\na=1",
       {{u"Q", u"x", u"1"}, {u"o", u"b", u"2"}, {u"p", u"y", u"3"}, {u"q", u"z", u"4"}},
       "[o]\r\na=1\r\nb=2\r\n[Q]\r\nx=1\r\nz=4\r\n[p]\r\ny=3\r\n"},
      {"only the first section of a name and the first line of a key",
       "[o]\r\nk=1\r\nk=2\r\n[p]\r\n[o]\r\nk=3\r\n",
       {{u"o", u"k", u"9"}, {u"o", u"n", u"8"}, {u"p", u"k", u"7"}},
       "[o]\r\nk=9\r\nk=2\r\nn=8\r\n[p]\r\nk=7\r\n[o]\r\nk=3\r\n"},
      {"a section at the end without a line end and trailing blanks",
       "[o]\r\na=1\r\n;c\r\n \t",
       {{u"n", u"x", u"1"}, {u"o", u"b", u"2"}},
       "[o]\r\na=1\r\n;c\r\nb=2\r\n \t\r\n[n]\r\nx=1\r\n"},
  };
  // oneByOne asks for bytes() after every write, and together only at the end. Both must match
  // after, whatever work bytes() does between writes.
  for (const auto& c : cases) {
    ProfileFile together = ProfileFile::fromBytes(c.before);
    ProfileFile oneByOne = ProfileFile::fromBytes(c.before);
    for (const Write& w : c.writes) {
      ASSERT_TRUE(together.write(w.section, w.key, w.value)) << c.what;
      ASSERT_TRUE(oneByOne.write(w.section, w.key, w.value)) << c.what;
      (void)oneByOne.bytes();
    }
    EXPECT_EQ(together.bytes(), c.after) << c.what;
    EXPECT_EQ(oneByOne.bytes(), c.after) << c.what;
  }
}

// The settings file is read anew at every load, several times during the start. However many keys
// a load reads and a save writes, the file's lines are gone through once: a file grown to many
// megabytes costs a moment, not a time that grows with its length times the number of keys.
TEST(ProfileFileWork, ManyKeysCostOnePassOverTheFile) {
  // There are 3000 keys, asked in upper case against lower-case lines, so each lookup must also
  // match without case.
  constexpr int kKeys = 3000;
  std::string bytes = "[optionen]\r\n";
  std::vector<Text> names;
  for (int i = 0; i < kKeys; ++i) {
    bytes += "key" + std::to_string(i) + "=" + std::to_string(i) + "\r\n";
    names.push_back(u"KEY" + fromUtf8(std::to_string(i)));
  }
  const ProfileFile file = ProfileFile::fromBytes(bytes);
  const std::vector<TextView> asked(names.begin(), names.end());
  // passes() counts walks over the file's lines: one for all 3000 keys, not one per key.
  const std::vector<std::optional<Text>> values = file.readKeys(u"optionen", asked);
  EXPECT_EQ(file.passes(), 1u);
  ASSERT_EQ(values.size(), names.size());
  // This samples every 499th key, i = 0, 499 and on to 2994; each value is its own number.
  for (int i = 0; i < kKeys; i += 499) EXPECT_EQ(values[i], fromUtf8(std::to_string(i)));

  ProfileFile saved = ProfileFile::fromBytes(bytes);
  // Each write changes an existing line; u"neu" is the one new key.
  for (const Text& name : names) ASSERT_TRUE(saved.write(u"optionen", name, u"x"));
  ASSERT_TRUE(saved.write(u"optionen", u"neu", u"y"));
  // The new key lands right after the section's last line, key2999, which already ends with CR LF.
  ASSERT_NE(saved.bytes().find("key2999=x\r\nneu=y\r\n"), std::string::npos);
  // passes() is asked after bytes(), so the single pass covers all 3001 writes and the rendering.
  EXPECT_EQ(saved.passes(), 1u);
}

// A stream over bytes that counts the bytes taken from it.
class CountingBuffer : public std::stringbuf {
 public:
  // The buffer is input-only, over a copy of the bytes.
  explicit CountingBuffer(const std::string& bytes) : std::stringbuf(bytes, std::ios::in) {}
  size_t taken = 0;

 protected:
  // Only reads through xsgetn are counted, the path of bulk reads such as istream::read.
  std::streamsize xsgetn(char* to, std::streamsize count) override {
    const std::streamsize got = std::stringbuf::xsgetn(to, count);
    taken += static_cast<size_t>(got);
    return got;
  }
};

// A load reads the file from the disk a piece at a time: each byte once, and none after the point
// where nothing more can be found. Lines and line ends that straddle two pieces read as any other.
TEST(ProfileFileWork, AStreamIsReadOnceAndOnlyAsFarAsNeeded) {
  constexpr size_t kPiece = 1 << 16;  // what a load reads at a time
  // This fills at least the given number of bytes with 4-byte lines starting with ', which the
  // reader skips as comments.
  auto comments = [](size_t bytes) {
    std::string lines;
    while (lines.size() < bytes) lines += "'x\r\n";
    return lines;
  };
  // "k=1" right behind a CR LF whose CR ends the first piece.
  std::string splitLineEnd = "[optionen]\r\n;" + std::string(kPiece - 14, 'c');
  // Counting: [optionen] and CR LF are 12 bytes, ; is one more, and 65522 c's make 65535. So this
  // CR is byte 65536, the last of the first piece.
  splitLineEnd += "\r\nk=1\r\n";
  // The value is 3 * 65536 + 7 bytes and spans four pieces. Only its first kPiece - 5 characters
  // read back, since the line is cut at 65536 bytes and lang= takes five.
  const std::string longValue(3 * kPiece + 7, 'v');
  // Where every asked key is settled inside the first piece, mostTaken is kPiece. The reader must
  // stop before the megabyte of comments behind it.
  const struct {
    const char* what;
    std::string file;
    std::vector<TextView> keys;
    std::vector<std::optional<Text>> values;
    size_t mostTaken;  // 0: the whole file, each byte once
  } cases[] = {
      {"every key found early",
       "[optionen]\r\na=1\r\nb=2\r\n" + comments(1 << 20),
       {u"b", u"a"},
       {u"2", u"1"},
       kPiece},
      {"the section ends early",
       "[optionen]\r\na=1\r\n[weiter]\r\n" + comments(1 << 20),
       {u"a", u"fehlt"},
       {u"1", std::nullopt},
       kPiece},
      {"a key at the end of a long section",
       "[optionen]\r\n" + comments(1 << 20) + "z=9",
       {u"z", u"fehlt"},
       {u"9", std::nullopt},
       0},
      {"a line end split between pieces", splitLineEnd, {u"k"}, {u"1"}, 0},
      {"a line longer than several pieces, and one after it",
       "[optionen]\r\nlang=" + longValue + "\r\nk=1\r\n",
       {u"k", u"lang"},
       {u"1", fromUtf8(longValue.substr(0, kPiece - 5))},
       0},
  };
  for (const auto& c : cases) {
    CountingBuffer counted(c.file);
    std::istream file(&counted);
    EXPECT_EQ(ProfileFile::readKeys(file, u"optionen", c.keys), c.values) << c.what;
    // Where the whole file must be read, taken equals its size, which shows that no byte was drawn
    // twice.
    if (c.mostTaken == 0)
      EXPECT_EQ(counted.taken, c.file.size()) << c.what;
    else
      EXPECT_LE(counted.taken, c.mostTaken) << c.what;
  }
}

// Part of the settings template as installed: comment lines starting with "'", blank lines, and
// keys that stand twice, whose later lines are never read.
const std::string kTemplateExcerpt =
    "[optionen]\r\n"
    "desktop=0\r\n"
    "\r\n"
    "'maus-tastatur\r\n"
    "lesen=Wahr\r\n"
    "\r\n"
    "punktton=1\r\n"
    "kvhilfemanuelllesen=Wahr\r\n"
    "\r\n"
    "punktton=1\r\n"
    "kvhilfemanuelllesen=1\r\n"
    "nickfeld=-. .. -.-. -.- \r\n"
    "KVURL=1\r\n";

// Duplicate keys read from their first line, and nickfeld loses its closing blank. The write
// changes only the first kvhilfemanuelllesen line and leaves the later =1 line as it was.
TEST(ProfileFileTemplate, ReadsAndWritesAsTheSettingsStoreNeeds) {
  ProfileFile file = ProfileFile::fromBytes(kTemplateExcerpt);
  EXPECT_EQ(file.read(u"optionen", u"kvhilfemanuelllesen"), u"Wahr");
  EXPECT_EQ(file.read(u"optionen", u"nickfeld"), u"-. .. -.-. -.-");
  EXPECT_EQ(file.read(u"optionen", u"stimme"), std::nullopt);

  ASSERT_TRUE(file.write(u"optionen", u"kvhilfemanuelllesen", u"Falsch"));
  ASSERT_TRUE(file.write(u"optionen", u"stimme", u""));
  std::string expected = kTemplateExcerpt;
  // 24 is the length of kvhilfemanuelllesen=Wahr, so only that text is swapped. find returns the
  // first such line, the one write must change.
  expected.replace(expected.find("kvhilfemanuelllesen=Wahr"), 24, "kvhilfemanuelllesen=Falsch");
  // The new key goes after KVURL=1, the section's last line, which already ends in CR LF.
  expected += "stimme=\r\n";
  EXPECT_EQ(file.bytes(), expected);
  EXPECT_EQ(file.read(u"optionen", u"stimme"), u"");
}

class ProfileFileOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "profile_file_test.XXXXXX").string();
    // mkdtemp replaces the XXXXXX of pattern in place with the folder's real name, which is why
    // folder_ is set from pattern after the call.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  // This removes the folder with everything left in it, so each test starts from an empty folder.
  void TearDown() override { fs::remove_all(folder_); }

  static std::string contentsOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void put(const fs::path& path, const std::string& bytes) {
    // The temporary stream flushes and closes at the end of the statement, so the file is complete
    // before the next line runs.
    std::ofstream(path, std::ios::binary) << bytes;
  }
  // The count shows that a save leaves no temporary file beside its target.
  size_t entriesInFolder() const {
    return static_cast<size_t>(std::distance(fs::directory_iterator(folder_), {}));
  }

  fs::path folder_;
};

TEST_F(ProfileFileOnDisk, MissingFileLoadsEmptyAndSavingCreatesIt) {
  const fs::path path = folder_ / "optionen.txt";
  ProfileFile file = ProfileFile::load(path);
  EXPECT_FALSE(file.existed());
  EXPECT_EQ(file.read(u"optionen", u"nick"), std::nullopt);

  ASSERT_TRUE(file.write(u"optionen", u"nick", u"Jürgen"));
  // saveAtomically returns an error code that is false on success, so ASSERT_FALSE means the save
  // worked.
  ASSERT_FALSE(file.saveAtomically(path));
  // The non-ASCII letter goes to disk as one Windows-1252 byte, not as UTF-8.
  EXPECT_EQ(contentsOf(path), "[optionen]\r\nnick=J\xFCrgen\r\n");
  EXPECT_EQ(entriesInFolder(), 1u);  // no temporary file left behind

  const ProfileFile again = ProfileFile::load(path);
  EXPECT_TRUE(again.existed());
  EXPECT_EQ(again.read(u"optionen", u"nick"), u"Jürgen");
}

TEST_F(ProfileFileOnDisk, SavingReplacesTheOldFileAndKeepsItsPermissions) {
  const fs::path path = folder_ / "optionen.txt";
  put(path, "[optionen]\r\nnick=Nick\r\n");
  // The mode set here must survive the save; the check below masks st_mode with 0777 to compare
  // only the permission bits.
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);

  ProfileFile file = ProfileFile::load(path);
  ASSERT_TRUE(file.existed());
  ASSERT_TRUE(file.write(u"optionen", u"nick", u"Anna"));
  ASSERT_FALSE(file.saveAtomically(path));

  EXPECT_EQ(contentsOf(path), "[optionen]\r\nnick=Anna\r\n");
  struct stat status {};
  ASSERT_EQ(::stat(path.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0640u);
  EXPECT_EQ(entriesInFolder(), 1u);
}

TEST_F(ProfileFileOnDisk, MissingFolderFailsAndIsNotCreated) {
  const fs::path missing = folder_ / "einstellung";
  ProfileFile file = ProfileFile::load(missing / "optionen.txt");
  EXPECT_FALSE(file.existed());
  ASSERT_TRUE(file.write(u"optionen", u"nick", u"Anna"));
  // The missing folder is reported, not created, and no temporary file is left anywhere.
  EXPECT_EQ(file.saveAtomically(missing / "optionen.txt"), std::errc::no_such_file_or_directory);
  EXPECT_FALSE(fs::exists(missing));
  EXPECT_EQ(entriesInFolder(), 0u);
}

TEST_F(ProfileFileOnDisk, AFolderInTheFilesPlaceIsLeftAloneAndNothingRemains) {
  const fs::path path = folder_ / "optionen.txt";
  fs::create_directory(path);
  put(path / "inside", "x");

  // A directory in the file's place loads as no file at all.
  EXPECT_FALSE(ProfileFile::load(path).existed());
  EXPECT_EQ(ProfileFile::fromBytes("[o]\r\n").saveAtomically(path), std::errc::is_a_directory);
  EXPECT_TRUE(fs::is_directory(path));
  EXPECT_EQ(contentsOf(path / "inside"), "x");
  // The one entry left is the directory itself.
  EXPECT_EQ(entriesInFolder(), 1u);
}

}  // namespace
}  // namespace qkv
