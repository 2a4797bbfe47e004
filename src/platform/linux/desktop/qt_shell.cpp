/*
 * Carries out the shell's requests on the desktop: targets and folders become URLs handed to the
 * opener given at construction, and programs start detached through QProcess.
 */
#include "platform/linux/desktop/qt_shell.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStringList>

#include "platform/linux/desktop/qt_text.h"
#include "platform/linux/desktop/shell_target.h"

namespace qkv {

bool QtShell::openWithDesktop(const QUrl& url) {
  return QDesktopServices::openUrl(url);
}

bool QtShell::open(TextView target) {
  std::error_code error;
  const std::filesystem::path current = std::filesystem::current_path(error);
  const QUrl url = shellTargetUrl(target, current);
  // An empty or unknown target gives an invalid URL and fails without reaching the opener.
  return url.isValid() && opener_(url);
}

bool QtShell::startProgram(const std::filesystem::path& program,
                           const std::vector<Text>& arguments) {
  if (program.empty()) return false;
  QStringList list;
  for (const Text& argument : arguments) list << toQString(argument);
  // Each argument is one list entry, so blanks inside it never split it.
  return QProcess::startDetached(toQPathString(program), list);
}

bool QtShell::searchFolder(const std::filesystem::path& folder) {
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) return false;
  return opener_(QUrl::fromLocalFile(toQPathString(std::filesystem::absolute(folder, error))));
}

}  // namespace qkv
