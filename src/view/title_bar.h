#pragma once
// What a window's title bar shows besides its caption: the buttons its design allows and its
// icon. Kept apart from the window's size and place, which the window system's frame decides.

#include <QWidget>
#include <filesystem>

namespace qkv {
class Form;
}

namespace qkv::view {

// The flags with the title bar's buttons narrowed to the design's: a window that cannot be
// resized, or that has no maximise button by design, shows none; a fixed dialog and a tool window
// have only the close box.
Qt::WindowFlags withTitleBarButtons(Qt::WindowFlags flags, Form& form);

// The window's own icon where its design names one; otherwise it keeps the program's.
void applyWindowIcon(QWidget& window, Form& form, const std::filesystem::path& programFolder);

}  // namespace qkv::view
