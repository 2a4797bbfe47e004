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
// are comments; a line without "=" is no key.

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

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

  // Sets the key's value: rewrites the key's first line, or adds the key at the end of its section,
  // or adds the section at the end of the file. A value that starts or ends with a blank or a
  // quotation mark is written inside double quotation marks so that it reads back unchanged; line
  // breaks inside a value are written as blanks, as a value is one line. Returns false, changing
  // nothing, for names that cannot stand in a profile file (empty, a line break, "=" in a key, "]"
  // in a section, a key starting with ";" or "[").
  bool write(TextView section, TextView key, TextView value);

  const std::string& bytes() const { return bytes_; }

  // Replaces the file with these bytes in one step (see atomic_file.h): a reader sees either the
  // old or the new file, never a part. Returns the system's error, leaving any old file untouched,
  // when the folder is missing or not writable or the disk is full (fileWriteErrorText says it to
  // the user); the folder is never created.
  std::error_code saveAtomically(const std::filesystem::path& path) const;

 private:
  explicit ProfileFile(std::string bytes, bool existed)
      : bytes_(std::move(bytes)), existed_(existed) {}

  std::string bytes_;
  bool existed_ = false;
};

}  // namespace qkv
