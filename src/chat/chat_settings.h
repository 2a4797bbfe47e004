#pragma once
// The chat's settings that live in files of their own in the folder "einstellung" of the program
// folder, one value on the first line, installed by the build where the user has none.

#include <string_view>

#include "runtime/text.h"

namespace qkv {

// The first line of that settings file, read as Windows-1252 without its line end; "" when the
// file is missing or unreadable.
Text SettingsFileLine(std::string_view fileName);

// The word that, typed into the speaking chat's message box, shows the panel "Privat" with the
// chat's addresses: the first line of "einstellung/privat.txt". Empty, the panel stays hidden.
Text ChatPrivateWord();

}  // namespace qkv
