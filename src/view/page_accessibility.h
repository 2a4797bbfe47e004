#pragma once
// A browser control's page as a screen reader meets it: a document called by its title, or by
// the browser's name where it has none, whose links are links: each is called by its words, shows
// where it stands, is focused while the keyboard marks it, and is followed or marked by itself.

#include <functional>

class QAccessibleInterface;
class QString;

namespace qkv {
class Control;
}

namespace qkv::view {

class PageView;

struct PageHandling {
  std::function<QString()> browserName;  // the name of the browser control that shows the page
  std::function<void()> focusBrowser;    // gives the browser control the runtime's focus
  // Runs the step as a screen reader's press on the browser: after the answer, from the program's
  // loop, where a click could still reach the browser (see `pressSoon`).
  std::function<void(std::function<void(Control&)>)> pressBrowser;
};

// Qt's interface for the page's drawn document, with the links in front of it; it takes Qt's
// interface over.
QAccessibleInterface* pageInterface(QAccessibleInterface* qt, PageView& page,
                                    PageHandling handling);

}  // namespace qkv::view
