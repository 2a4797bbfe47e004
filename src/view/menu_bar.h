#pragma once
// A window's menu bar, drawn in the window itself from the runtime's menu items: the items that no
// other item holds stand on the bar, each with a drop-down menu of the items it holds, or acting
// when chosen where it holds none. The runtime keeps every caption, check mark and action; the bar
// shows them and hands each choice to the item's click.

#include "runtime/control.h"

class QAction;
class QMenuBar;

namespace qkv {
class Form;
class MenuItem;
struct KeyStroke;
}  // namespace qkv

namespace qkv::view {

struct ViewContext;
class FormWindow;

// Builds the bar at the window's top, outside the desktop's global menu; nothing for a window
// without a menu bar (Form::hasMenuBar). Its height is the runtime's menu bar height.
void buildMenuBar(ViewContext& context, Form& form, FormWindow& window);

// Writes a menu item's changed property into its entry of the bar.
void mirrorMenuItem(MenuItem& item, QAction& action, Property property);

// A key that no control of the window took: Alt with a menu's access key opens that menu, F10
// the first one, and the arrows move on from there. False when the bar has no use for the key.
bool menuBarKey(QMenuBar& bar, const KeyStroke& key);

// The menu bar's height in pixels, the same for every window in this style and font.
int menuBarPixels();

}  // namespace qkv::view
