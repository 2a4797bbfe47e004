#pragma once
// The settings file as a profile file ("INI") in the rules that Windows gave it, implemented on the
// file's bytes. Working on bytes rather than on a parsed model means that every line a write does
// not rewrite stays exactly as it was: comments, duplicate keys, odd line ends and bytes that
// Windows-1252 leaves undefined. The file is Windows-1252 with CR LF line ends.
//
// Rules: section and key names match without regard to case. Within a section the first line of a
// key is the one read and rewritten; later lines of the same key stay untouched. Only the first
// section of a name counts. A value is the text after the first "=", without the blanks around it
// and without one pair of enclosing quotation marks (double or single). Lines starting with ";"
// are comments; a line without "=" is no key. Of a line longer than 64 KiB only its first 64 KiB
// are read (and so of its value), far more than any value the program stores.
//
// The work grows with the file's length, never with its length times the number of keys: reading
// any number of keys goes through the file once, and writes are gathered and brought into the bytes
// in one pass when the bytes or a value are next needed. A settings file grown to many megabytes
// so costs a moment at each load, not minutes.

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "runtime/text.h"

namespace qkv {

class ProfileFile {
 public:
  static ProfileFile fromBytes(std::string bytes);

  // A missing or unreadable file gives an empty profile, as the first write then creates it.
  static ProfileFile load(const std::filesystem::path& path);

  // Whether load() found and read the file.
  bool existed() const { return existed_; }

  // The value of the key, "" for a key with an empty value, nothing when the section or the key is
  // missing or the names cannot stand in a profile file.
  std::optional<Text> read(TextView section, TextView key) const;
  // The values of several keys of one section, in the order asked, each as read() gives it, found
  // in one pass over the file.
  std::vector<std::optional<Text>> readKeys(TextView section,
                                            const std::vector<TextView>& keys) const;
  // The same, read from a stream a piece at a time until every key is found or the section ends:
  // a load reads the file once and holds no more of it than a few pieces.
  static std::vector<std::optional<Text>> readKeys(std::istream& in, TextView section,
                                                   const std::vector<TextView>& keys);
  // The same from the file; a missing or unreadable file gives nothing for every key.
  static std::vector<std::optional<Text>> readKeysFromFile(const std::filesystem::path& path,
                                                           TextView section,
                                                           const std::vector<TextView>& keys);

  // Sets the key's value: rewrites the key's first line, or adds the key at the end of its section,
  // or adds the section at the end of the file. A value that starts or ends with a blank or a
  // quotation mark is written inside double quotation marks so that it reads back unchanged; line
  // breaks inside a value are written as blanks, as a value is one line. Returns false, changing
  // nothing, for names that cannot stand in a profile file (empty, a line break, "=" in a key, "]"
  // in a section, a key starting with ";" or "[").
  bool write(TextView section, TextView key, TextView value);

  const std::string& bytes() const;

  // Replaces the file with these bytes in one step (see atomic_file.h): a reader sees either the
  // old or the new file, never a part. Returns the system's error, leaving any old file untouched,
  // when the folder is missing or not writable or the disk is full (fileWriteErrorText says it to
  // the user); the folder is never created.
  std::error_code saveAtomically(const std::filesystem::path& path) const;

  // How many times the file's lines have been gone through: once for each reading of keys and
  // once to bring gathered writes in. The tests and the benchmark count the work by it.
  size_t passes() const { return passes_; }

 private:
  // A write not yet in the bytes: the names as the first write spelled them, the last value.
  struct PendingWrite {
    std::string section;
    std::string key;
    std::string value;
  };

  explicit ProfileFile(std::string bytes, bool existed)
      : bytes_(std::move(bytes)), existed_(existed) {}

  // Brings the gathered writes into the bytes.
  void applyPendingWrites() const;

  // Brought up to date by the first look at them after a write.
  mutable std::string bytes_;
  mutable std::vector<PendingWrite> pending_;
  mutable size_t passes_ = 0;
  bool existed_ = false;
};

}  // namespace qkv
