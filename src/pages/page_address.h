#pragma once
// What a browser's address names: a file of this computer, a page on a web server, or nothing we
// can show. Window code builds local addresses as the program folder, a backslash and the page's
// name, so both slashes separate folders.

#include <filesystem>

#include "runtime/text.h"

namespace qkv {

struct PageAddress {
  enum class Kind { LocalFile, Remote, Unknown };
  Kind kind = Kind::Unknown;
  std::filesystem::path file;  // for a local file: its absolute path
};

// "/..." or "\..." is a local file; "http://" and "https://" (any case) are remote; anything else
// (a relative path, an empty address, another scheme) is unknown. Nothing is trimmed.
PageAddress parsePageAddress(TextView address);

// Whether `text` begins with `prefix`, given in lower case, letter case of `text` ignored.
bool startsWithIgnoringCase(TextView text, TextView prefix);

}  // namespace qkv
