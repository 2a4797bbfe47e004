#include "platform/linux/desktop/shell_target.h"

#include "platform/linux/desktop/qt_text.h"

namespace qkv {

QUrl shellTargetUrl(TextView target, const std::filesystem::path& currentFolder) {
  const QString text = toQString(target).trimmed();
  if (text.isEmpty()) return {};

  std::error_code error;
  const std::filesystem::path path = currentFolder / toPath(text);  // stays absolute if it was
  if (std::filesystem::exists(path, error)) {
    return QUrl::fromLocalFile(toQPathString(path.lexically_normal()));
  }

  // A scheme of one letter would be a drive letter, not an address.
  const QUrl url(text, QUrl::TolerantMode);
  if (url.isValid() && url.scheme().size() > 1) return url;
  if (text.startsWith(QStringLiteral("www."), Qt::CaseInsensitive)) {
    return QUrl::fromUserInput(text);
  }
  return {};
}

}  // namespace qkv
