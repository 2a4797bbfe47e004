/*
 * Writes the letter head as one quoted field in Windows-1252 and reads such a file back field by
 * field, so the two functions form a round trip. For example, the head a"b is written as "a""b"
 * followed by CRLF. Reading finds the opening quote, takes a, turns the doubled quote into one
 * quote, takes b, and closes at the quote before the CR, which gives back a"b.
 */
#include "morsetools/letter_head_file.h"

#include "runtime/windows1252.h"

namespace qkv {

std::string LetterHeadRecord(TextView head) {
  Text quoted;
  for (char16_t c : head) {
    if (c == u'"') quoted += u'"';
    quoted += c;
  }
  return "\"" + toWindows1252(quoted) + "\"\r\n";
}

LetterHeadFields ReadLetterHeadFields(std::string_view bytes) {
  LetterHeadFields fields;
  size_t pos = 0;
  const size_t size = bytes.size();
  auto isGap = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (true) {
    while (pos < size && isGap(bytes[pos])) ++pos;
    // An empty file, or one of blanks and line breaks only, returns the default fields: no last
    // value, and complete still true.
    if (pos >= size) return fields;
    std::string field;
    if (bytes[pos] == '"') {
      ++pos;
      bool closed = false;
      while (pos < size) {
        if (bytes[pos] != '"') {
          field += bytes[pos++];
        } else if (pos + 1 < size && bytes[pos + 1] == '"') {
          field += '"';  // a doubled quote is one quote of the head
          pos += 2;
        } else {
          closed = true;
          ++pos;
          break;
        }
      }
      if (!closed) {
        fields.complete = false;
        return fields;
      }
      // The comma or the line end after the field belongs to it.
      while (pos < size && bytes[pos] == ' ') ++pos;
      if (pos < size && bytes[pos] == ',') {
        ++pos;
      } else if (pos < size && bytes[pos] == '\r') {
        ++pos;
        if (pos < size && bytes[pos] == '\n') ++pos;
      } else if (pos < size && bytes[pos] == '\n') {
        ++pos;
      }
    } else {
      // An unquoted field runs to the next comma or line break; blanks before it were skipped
      // above, but blanks at its end are kept.
      while (pos < size && bytes[pos] != ',' && bytes[pos] != '\r' && bytes[pos] != '\n')
        field += bytes[pos++];
      if (pos < size && bytes[pos] == ',') ++pos;
    }
    // Each field read replaces the one before, so only the file's final field remains in last.
    fields.last = fromWindows1252(field);
  }
}

}  // namespace qkv
