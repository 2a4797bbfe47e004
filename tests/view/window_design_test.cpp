// What the windows' tables name beyond places and colours, as the view draws it: alignment,
// edges and weights, the title bar's buttons, a window's own icon, a disabled display that stays
// readable and a see-through label over a flashing picture.
#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <functional>
#include <map>

#include "all_windows_fixture.h"
#include "chat/morse_chat.h"
#include "frame/help_window.h"
#include "frame/settings_window.h"
#include "morse/morse_window.h"
#include "runtime/controls.h"

namespace qkv::testing {
namespace {

template <class F>
F& opened(ViewedProgram& program, bool show = false) {
  F* form = nullptr;
  program.rt.run([&] {
    form = &program.rt.form<F>();
    if (show) form->show();
  });
  QCoreApplication::processEvents();
  return *form;
}

// Only the horizontal bits are compared, so a label set to AlignRight | AlignVCenter still equals
// AlignRight. A widget that is neither a label nor a line edit gives no alignment, so any side
// expected of it fails.
Qt::Alignment across(QWidget* widget) {
  if (auto* label = qobject_cast<QLabel*>(widget))
    return label->alignment() & Qt::AlignHorizontal_Mask;
  if (auto* line = qobject_cast<QLineEdit*>(widget))
    return line->alignment() & Qt::AlignHorizontal_Mask;
  return {};
}

// A widget that is neither a line edit nor a label counts as edged, so a case built with
// std::not_fn(hasEdge) fails for it rather than passing unchecked.
bool hasEdge(QWidget* widget) {
  if (auto* line = qobject_cast<QLineEdit*>(widget)) return line->hasFrame();
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->frameShape() != QFrame::NoFrame;
  return true;
}

// How much black a line of text in that font puts on white.
double inkOf(const QFont& font) {
  // Each pixel adds 255 minus its grey: white adds 0 and full black adds 255. So 1000 fully black
  // pixels give 255000.
  QImage image(400, 40, QImage::Format_Grayscale8);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font);
  painter.drawText(QPoint(4, 30), QStringLiteral("Lese Stop Beenden"));
  painter.end();
  double ink = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ink += 255 - qGray(image.pixel(x, y));
  return ink;
}

// In the face named, and visibly heavier than the same face not bold.
bool drawnBold(QWidget* widget, const char* face) {
  // QFontInfo gives the family actually resolved, so a substituted face fails even with the bold
  // flag set. The ink test then needs, for a regular sum of 100000, more than 125000 from the
  // widget's font.
  QFont regular = widget->font();
  regular.setBold(false);
  return QFontInfo(widget->font()).family() == face &&
         inkOf(widget->font()) > 1.25 * inkOf(regular);
}

TEST(WindowDesignTest, EachControlIsAlignedEdgedAndWeightedAsItsTableSays) {
  struct Case {
    const char* what;
    std::function<bool(QWidget*)> holds;
  };
  auto aligned = [](Qt::Alignment side) {
    return [side](QWidget* w) { return across(w) == side; };
  };
  // Keys are matched against nameOf for each control, as form name, a dot, and control name.
  const std::map<std::string, Case> cases = {
      {"morse.Text15", {"the current token centred", aligned(Qt::AlignHCenter)}},
      {"Form1.Label30", {"the mini chat's [x] right-aligned", aligned(Qt::AlignRight)}},
      {"Form1.Label27", {"the maker's name centred", aligned(Qt::AlignHCenter)}},
      {"Form1.Text1", {"the typed-command box without edge", std::not_fn(hasEdge)}},
      {"morse.TextMM", {"the keypad line without edge", std::not_fn(hasEdge)}},
      {"fragen.Label18", {"the F2 hint with its thin edge", hasEdge}},
      {"morse.Frame3",
       {"the three-button panel's caption bold", [](QWidget* w) { return w->font().bold(); }}},
      {"Zwischablage.Command3",
       {"bold Tahoma drawn bold", [](QWidget* w) { return drawnBold(w, "Tahoma"); }}},
  };
  // This records every key met in any window, so the final count catches a name that no window
  // holds.
  std::map<std::string, bool> checked;
  forEveryWindow([&](ViewedProgram& program, Form& form) {
    for (Control* control : form.controls()) {
      const auto it = control ? cases.find(nameOf(*control)) : cases.end();
      if (it == cases.end()) continue;
      QWidget* widget = program.view.widgetOf(*control);
      // A failed assertion here returns from the lambda, ending only this window's scan.
      ASSERT_NE(widget, nullptr) << it->first;
      checked[it->first] = true;
      EXPECT_TRUE(it->second.holds(widget)) << it->first << ": " << it->second.what;
    }
  });
  EXPECT_EQ(checked.size(), cases.size()) << "every control of the table found";
}

// Whether the window system is asked for a maximise button: a window whose flags are not
// customised gets the full set.
bool offersMaximise(QWidget* window) {
  // Without CustomizeWindowHint, Qt asks for the default decorations, so the button is counted as
  // offered. With it, only the explicit maximise hint counts.
  const Qt::WindowFlags flags = window->windowFlags();
  return !flags.testFlag(Qt::CustomizeWindowHint) || flags.testFlag(Qt::WindowMaximizeButtonHint);
}

TEST(WindowDesignTest, OnlyTheWindowsWhoseTablesAllowItHaveAMaximiseButton) {
  ViewedProgram program;
  // All four forms come from one program and are opened without being shown, so only their flags
  // are compared.
  const std::pair<Form*, bool> cases[] = {
      {&opened<hilfe1>(program), false},  // resizable, but without
      {&opened<Form2>(program), false},
      {&opened<morse>(program), false},
      {&opened<chatkv>(program), true},
  };
  for (const auto& [form, maximise] : cases) {
    QWidget* window = program.view.windowOf(*form);
    EXPECT_EQ(offersMaximise(window), maximise) << form->name();
    // The close box follows the same rule: either flags are not customised, or the close hint is
    // kept.
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowCloseButtonHint) ||
                !window->windowFlags().testFlag(Qt::CustomizeWindowHint))
        << form->name() << " keeps its close box";
  }
}

TEST(WindowDesignTest, TheMorseChatShowsAnIconOfItsOwn) {
  ViewedProgram program;
  // Equal cache keys would mean the chat carries the same icon as the help window, for example one
  // shared by all windows.
  const QIcon own = program.view.windowOf(opened<chatkv>(program))->windowIcon();
  ASSERT_FALSE(own.isNull());
  EXPECT_NE(own.cacheKey(),
            program.view.windowOf(opened<hilfe1>(program))->windowIcon().cacheKey());
}

TEST(WindowDesignTest, TheMorseChatsDisabledDisplayStaysYellowAndLarge) {
  ViewedProgram program;
  chatkv& chat = opened<chatkv>(program, true);
  QWidget* display = program.view.widgetOf(chat.Text16);
  ASSERT_FALSE(display->isEnabled());
  // The Disabled group is read because the display is disabled. Its Base colour is what stays
  // yellow.
  EXPECT_EQ(display->palette().color(QPalette::Disabled, QPalette::Base), QColor(Qt::yellow));
  EXPECT_TRUE(display->font().bold());
  EXPECT_EQ(display->font().pointSizeF(), 18);
}

TEST(WindowDesignTest, TheCellCounterLetsTheFlashBehindItShowThrough) {
  ViewedProgram program;
  chatkv& chat = opened<chatkv>(program, true);
  QWidget* counter = program.view.widgetOf(chat.Label20);
  QWidget* flash = program.view.widgetOf(chat.Picture2);
  // The whole window is grabbed with the counter on top, and the picture is grabbed on its own.
  // The test point lies three pixels in from the counter's bottom-right corner and is mapped into
  // window coordinates, then into the picture's. If the counter filled its own background, the
  // window pixel would differ from the picture's.
  const QImage window = program.view.windowOf(chat)->grab().toImage();
  const QImage alone = flash->grab().toImage();
  // Right of the counter's "0", inside the picture.
  const QPoint inCounter(counter->width() - 3, counter->height() - 3);
  const QPoint inWindow = counter->mapTo(counter->window(), inCounter);
  EXPECT_EQ(window.pixelColor(inWindow),
            alone.pixelColor(flash->mapFrom(flash->window(), inWindow)));
}

}  // namespace
}  // namespace qkv::testing
