#pragma once
// The icon in the desktop's notification area, with its menu.

#include <functional>
#include <vector>

#include "runtime/text.h"

namespace qkv {

struct TrayMenuEntry {
  Text caption;  // "-" for a separator
  bool visible = true;
  std::function<void()> chosen;
};

class Tray {
 public:
  virtual ~Tray() = default;
  // Whether the desktop has a notification area to hold the icon.
  virtual bool available() const = 0;
  virtual void add(TextView toolTip) = 0;
  virtual void remove() = 0;
  virtual bool present() const = 0;
  virtual void setMenu(std::vector<TrayMenuEntry> entries) = 0;
  // A double click on the icon, with either button; a release of the right button opens the
  // menu by itself.
  std::function<void()> doubleClicked;
};

}  // namespace qkv
