#pragma once
// The shell on the desktop: targets go to the desktop's opener (QDesktopServices), programs are
// started with QProcess; every target and argument travels as one argument, never through a
// command interpreter.

#include <QUrl>
#include <functional>

#include "platform/shell.h"

namespace qkv {

class QtShell : public Shell {
 public:
  // The desktop's opener; a test puts a recorder in its place.
  using Opener = std::function<bool(const QUrl&)>;
  static bool openWithDesktop(const QUrl& url);

  explicit QtShell(Opener opener = openWithDesktop) : opener_(std::move(opener)) {}

  bool open(TextView target) override;
  bool startProgram(const std::filesystem::path& program,
                    const std::vector<Text>& arguments) override;
  // The desktop has no search window of its own to hand a folder to: the folder opens in the
  // file manager, whose search then covers it.
  bool searchFolder(const std::filesystem::path& folder) override;

 private:
  Opener opener_;
};

}  // namespace qkv
