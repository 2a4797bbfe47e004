#include "view/title_bar.h"

#include <QIcon>

#include "runtime/form.h"
#include "view/picture_files.h"

namespace qkv::view {

Qt::WindowFlags withTitleBarButtons(Qt::WindowFlags flags, Form& form) {
  const BorderStyle border = form.borderStyle();
  if (border == BorderStyle::None || (border == BorderStyle::Sizable && form.maxButton()))
    return flags;  // no title bar, or the window system's full set
  // Customised, the window system draws the buttons named here and no others.
  flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowCloseButtonHint;
  flags &= ~(Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
  if (border == BorderStyle::Sizable || border == BorderStyle::FixedSingle)
    flags |= Qt::WindowMinimizeButtonHint;
  return flags;
}

void applyWindowIcon(QWidget& window, Form& form, const std::filesystem::path& programFolder) {
  if (form.icon().empty()) return;
  const QPixmap icon = loadPicture(programFolder, form.icon());
  if (!icon.isNull()) window.setWindowIcon(QIcon(icon));
}

}  // namespace qkv::view
