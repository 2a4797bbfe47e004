#pragma once
// What the desktop's opener gets for a target of the shell's "open": a file or folder that exists
// (also named relative to the current folder) as a local file; an address with a scheme
// (http:, https:, mailto:, file:, ...) as it stands; a bare "www." address as a web address.
// Anything else names a file that does not exist and gives no address, as opening it would fail.

#include <QUrl>
#include <filesystem>

#include "runtime/text.h"

namespace qkv {

QUrl shellTargetUrl(TextView target, const std::filesystem::path& currentFolder);

}  // namespace qkv
