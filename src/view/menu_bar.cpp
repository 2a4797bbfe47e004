#include "view/menu_bar.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <vector>

#include "runtime/controls.h"
#include "runtime/form.h"
#include "runtime/runtime.h"
#include "view/form_window.h"
#include "view/qt_text.h"
#include "view/view_context.h"

namespace qkv::view {

namespace {

std::vector<MenuItem*> itemsHeldBy(Form& form, const Control* holder) {
  std::vector<MenuItem*> items;
  for (Control* control : form.controls())
    if (control && control->kind() == ControlKind::MenuItem && control->container() == holder)
      items.push_back(static_cast<MenuItem*>(control));
  return items;
}

// The caption with its shortcut in the menu's shortcut column; the key itself stays the runtime's.
QString entryText(MenuItem& item) {
  QString text = toQString(item.rawCaption());
  if (!item.shortcut().empty()) text += u'\t' + toQString(item.shortcut());
  return text;
}

// The user chose the entry: the item's click runs; the check mark that Qt turned over by itself
// is the runtime's again afterwards.
void choose(ViewContext& context, QAction* action) {
  if (context.writingWidgets()) return;
  Control* item = context.bindings.menuItemOf(action);
  if (!item) return;
  context.rt.runFromOutside([&] { item->userClick(); });
  if (Control* still = context.bindings.menuItemOf(action)) {
    WritingWidgets writing(context);
    mirrorMenuItem(static_cast<MenuItem&>(*still), *action, Property::Value);
  }
}

// The entry of one item in a menu or on the bar, with the entries of the items it holds.
void addEntry(ViewContext& context, Form& form, QWidget& into, MenuItem& item, bool marks) {
  if (item.rawCaption() == u"-") {
    auto* separator = new QAction(&into);
    separator->setSeparator(true);
    into.addAction(separator);
    return;
  }
  QAction* action = nullptr;
  const std::vector<MenuItem*> held = itemsHeldBy(form, &item);
  if (held.empty()) {
    action = new QAction(&into);
    QObject::connect(action, &QAction::triggered, action,
                     [&context, action] { choose(context, action); });
  } else {
    auto* menu = new QMenu(&into);
    action = menu->menuAction();
    // A menu whose items carry check marks shows the mark's place on each of them.
    bool heldMarks = false;
    for (MenuItem* child : held) heldMarks = heldMarks || child->checked();
    for (MenuItem* child : held) addEntry(context, form, *menu, *child, heldMarks);
  }
  action->setCheckable(marks);
  into.addAction(action);
  context.bindings.bindAction(item, action);
  for (Property property :
       {Property::Caption, Property::Value, Property::Visible, Property::Enabled})
    mirrorMenuItem(item, *action, property);
}

bool usable(const QAction* action) {
  return action->isVisible() && action->isEnabled() && !action->isSeparator();
}

}  // namespace

void buildMenuBar(ViewContext& context, Form& form, FormWindow& window) {
  if (!form.hasMenuBar()) return;
  auto* bar = new QMenuBar(&window);
  bar->setObjectName("menuBar");
  bar->setNativeMenuBar(false);  // in the window, as its user expects it, not on the desktop
  // The entries stand as close as the design's menu bars set them, a few pixels of room each and
  // none between, so that a bar as wide as its window shows every entry; the style's own room
  // would push the last ones behind a "»".
  bar->setStyleSheet(
      QStringLiteral("QMenuBar { spacing: 0px; } QMenuBar::item { padding: 1px 3px; }"));
  for (MenuItem* item : itemsHeldBy(form, nullptr)) addEntry(context, form, *bar, *item, false);
  bar->setFixedHeight(context.units.pixels(context.rt.menuBarTwips()));
  window.setMenuBar(bar);
}

void mirrorMenuItem(MenuItem& item, QAction& action, Property property) {
  switch (property) {
    case Property::Caption:
      action.setText(entryText(item));
      break;
    case Property::Value:
      if (item.checked()) action.setCheckable(true);
      action.setChecked(item.checked());
      break;
    case Property::Visible:
      action.setVisible(item.visible());
      break;
    case Property::Enabled:
      action.setEnabled(item.enabled());
      break;
    default:
      break;
  }
}

bool menuBarKey(QMenuBar& bar, const KeyStroke& key) {
  const QList<QAction*> entries = bar.actions();
  QAction* chosen = nullptr;
  if (key.code == key::F(10) && key.shift == shift::None) {
    for (QAction* entry : entries)
      if (usable(entry)) {
        chosen = entry;
        break;
      }
  } else if (key.shift == shift::Alt && key.code > key::Space) {
    const QKeySequence wanted(QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(key.code)));
    for (QAction* entry : entries)
      if (usable(entry) && QKeySequence::mnemonic(entry->text()) == wanted) {
        chosen = entry;
        break;
      }
  }
  if (!chosen) return false;
  bar.setActiveAction(chosen);  // opens its menu, where the arrows lead on along the bar
  if (!chosen->menu()) chosen->trigger();
  return true;
}

int menuBarPixels() {
  QMenuBar sample;
  sample.setNativeMenuBar(false);
  sample.addMenu(QStringLiteral("&Datei"));
  return sample.sizeHint().height();
}

}  // namespace qkv::view
