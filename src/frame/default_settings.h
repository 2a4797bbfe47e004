#pragma once
// The default settings file: the lines that "&Original Einstellung." writes and that a fresh
// program folder starts with.

#include <string>
#include <vector>

#include "runtime/text.h"

namespace qkv {

// The 85 lines of the template, in order.
const std::vector<Text>& DefaultSettingsTemplate();

// The template as the file holds it: Windows-1252, each line ended by CR LF.
std::string defaultSettingsBytes();

}  // namespace qkv
