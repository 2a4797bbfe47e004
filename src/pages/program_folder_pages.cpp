/*
 * Opens the pages of one program folder. Every open checks, in order, that the file lies lexically
 * inside the folder, that it is a regular file, and whether its file name has a registered
 * factory. A factory builds the page, and any other file becomes a plain document of its bytes.
 * Each refusal is a quiet failure with no document.
 */
#include "pages/program_folder_pages.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "runtime/runtime.h"

namespace qkv {

namespace {

// Normalizing keeps a trailing separator as an empty file name, so "/opt/app/" loses it here and
// becomes "/opt/app", while "/" has no relative part and stays whole.
std::filesystem::path withoutTrailingSeparator(std::filesystem::path folder) {
  folder = folder.lexically_normal();
  if (!folder.has_filename() && folder.has_relative_path()) folder = folder.parent_path();
  return folder;
}

}  // namespace

ProgramFolderPages::ProgramFolderPages(const std::filesystem::path& programFolder) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(programFolder, error);
  folder_ = withoutTrailingSeparator(error ? programFolder : absolute);
}

bool ProgramFolderPages::inProgramFolder(const std::filesystem::path& file) const {
  // This is purely lexical and resolves no links: a leading ".." means outside, "." means the
  // folder itself, and an empty result means no relative path exists, as when one path is absolute
  // and the other is not.
  const std::filesystem::path inside = file.lexically_normal().lexically_relative(folder_);
  return !inside.empty() && *inside.begin() != ".." && inside != ".";
}

bool ProgramFolderPages::implements(const std::filesystem::path& file) const {
  return inProgramFolder(file) && registry_.find(fromUtf8(file.filename().string()));
}

std::unique_ptr<Document> ProgramFolderPages::open(const std::filesystem::path& file,
                                                   Runtime& rt) const {
  if (!inProgramFolder(file)) {
    rt.quietFailure("page outside the program folder: " + file.string());
    return nullptr;
  }
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) {
    rt.quietFailure("no page file " + file.string());
    return nullptr;
  }
  const PageRegistry::Factory* page = registry_.find(fromUtf8(file.filename().string()));
  if (!page) return plainDocument(file, rt);
  try {
    return (*page)(file);
  } catch (const std::exception& failure) {
    rt.quietFailure("page " + file.string() + " failed to open: " + failure.what());
    return nullptr;
  }
}

std::unique_ptr<Document> ProgramFolderPages::plainDocument(const std::filesystem::path& file,
                                                            Runtime& rt) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    rt.quietFailure("page file " + file.string() + " cannot be read");
    return nullptr;
  }
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto document = std::make_unique<Document>();
  document->setBodyHtml(fromUtf8(bytes));
  return document;
}

}  // namespace qkv
