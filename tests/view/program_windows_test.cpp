// The program's own windows as a user and a screen reader meet them: their pictures drawn, their
// see-through labels, and every control that reacts or takes the focus named in German with the
// role that says what it does.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QPixmap>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>
#include <filesystem>
#include <fstream>
#include <functional>

#include "all_windows_fixture.h"
#include "chat/morse_chat.h"
#include "chat/speaking_chat.h"
#include "frame/help_window.h"
#include "frame/start_window.h"
#include "morse/morse_window.h"
#include "runtime/controls.h"
#include "view/accessibility.h"

namespace qkv::testing {
namespace {

QAccessibleInterface* accessible(QWidget* widget) {
  return QAccessible::queryAccessibleInterface(widget);
}

bool showing(QAccessibleInterface* item) {
  const QAccessible::State state = item->state();
  return !state.invisible && !state.offscreen;
}

// The start window as the program makes it at its start, shown when asked.
Form1& startWindow(ViewedProgram& program, bool show) {
  Form1* start = nullptr;
  program.rt.run([&] {
    start = &program.rt.form<Form1>();
    if (show) start->show();
  });
  return *start;
}

bool isPicture(Control& control) {
  return control.kind() == ControlKind::PictureBox || control.kind() == ControlKind::Image;
}

// A box around other controls shows them, in a margin of its own colour (the pink boxes around
// the Morse keys, which hold the pointer when clicked).
bool holdsControls(Form& form, Control& box) {
  for (Control* control : form.controls())
    if (control && control->container() == &box) return true;
  return false;
}

TEST(ProgramWindowsTest, EveryPictureThatAWindowNamesIsDrawnWithinItsControl) {
  int pictures = 0;
  forEveryWindow([&](ViewedProgram& program, Form& form) {
    for (Control* control : form.controls()) {
      if (!control || !isPicture(*control)) continue;
      auto* widget = qobject_cast<QLabel*>(program.view.widgetOf(*control));
      const Text file = static_cast<PictureBox*>(control)->picture();
      if (file.empty()) {
        // A picture that reacts to a click is a button: it needs a face.
        EXPECT_FALSE(control->visible() && view::actsAsButton(*control) &&
                     !holdsControls(form, *control))
            << nameOf(*control) << " is a button without a picture";
        continue;
      }
      ++pictures;
      ASSERT_NE(widget, nullptr);
      const QPixmap shown = widget->pixmap();
      EXPECT_FALSE(shown.isNull()) << nameOf(*control) << ": " << toUtf8(file) << " is missing";
      const QSize room = widget->size();
      // A picture may be larger than its box by the rounding of twips to pixels.
      EXPECT_LE(shown.width(), room.width() + 1) << nameOf(*control);
      EXPECT_LE(shown.height(), room.height() + 1) << nameOf(*control);
    }
  });
  EXPECT_GE(pictures, 11) << "the start window's and the help window's player buttons at least";
}

TEST(ProgramWindowsTest, PlayerButtonsShowYellowSymbolsAndTheSpeechPageItsSpeaker) {
  ViewedProgram program;
  Form1* start = &startWindow(program, false);
  program.rt.advance(0);  // the speech page finishes loading
  for (Control* player :
       {static_cast<Control*>(&start->Picture2), static_cast<Control*>(&start->Picture3),
        static_cast<Control*>(&start->Picture5), static_cast<Control*>(&start->Picture4),
        static_cast<Control*>(&start->Picture6)}) {
    const QImage image = program.view.widgetOf(*player)->grab().toImage();
    int yellow = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (const QColor c = image.pixelColor(x, y);
            c.red() > 160 && c.green() > 160 && c.blue() < 100)
          ++yellow;
    // The ring of "again" is the thinnest symbol: a tenth of its box.
    EXPECT_GT(yellow, image.width() * image.height() / 10) << nameOf(*player);
  }
  auto* avatar = program.view.widgetOf(start->WebBrowser1)->findChild<QLabel*>();
  ASSERT_NE(avatar, nullptr);
  EXPECT_FALSE(avatar->pixmap().isNull()) << "the speech page shows its speaker";
}

TEST(ProgramWindowsTest, TheStartWindowsSeeThroughLabelsShowItsPicture) {
  ViewedProgram program;
  Form1* start = &startWindow(program, false);
  program.rt.run([&] {
    start->Label7.setCaption({});
    start->Label21.setCaption({});
  });
  const QImage window = program.view.windowOf(*start)->grab().toImage();
  const QImage picture(
      QString::fromStdString((program.programFolder / "bilder/start.png").string()));
  ASSERT_FALSE(picture.isNull());
  // The start picture lies at -10,-10 twips: one pixel to the left and up.
  for (Control* label :
       {static_cast<Control*>(&start->Label7), static_cast<Control*>(&start->Label21),
        static_cast<Control*>(&start->Label20)}) {
    QWidget* widget = program.view.widgetOf(*label);
    const QPoint middle = widget->mapTo(widget->window(), widget->rect().center());
    EXPECT_EQ(window.pixelColor(middle), picture.pixelColor(middle + QPoint(1, 1)))
        << nameOf(*label);
  }
}

// "Bildschirm  Pixel:" in the options panel, right under "eMail lesen": a click anywhere on its
// box and caption toggles the option and asks no question about e-mail.
TEST(ProgramWindowsTest, AClickAnywhereOnTheScreenOptionTogglesIt) {
  ViewedProgram program;
  Form1& start = startWindow(program, true);
  program.rt.run([&] { start.Label4.userClick(); });
  QCoreApplication::processEvents();
  QWidget* check = program.view.widgetOf(start.Check7);
  QWidget* window = program.view.windowOf(start);
  int expected = 0;
  for (const QPoint at :
       {QPoint(4, 1), QPoint(check->width() / 2, 1), QPoint(check->width() - 4, 1),
        QPoint(check->width() / 2, 8), QPoint(check->width() - 4, check->height() - 2)}) {
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, check->mapTo(window, at));
    program.rt.advance(0.1);
    expected = 1 - expected;
    EXPECT_EQ(start.Check7.value(), expected) << "a click at " << at.x() << "," << at.y();
  }
  EXPECT_TRUE(program.boxes.shown().empty()) << toUtf8(program.boxes.shown().front().text);
}

// The Morse chat's count of filled cells stands on its flash picture, seen while the flash shows.
TEST(ProgramWindowsTest, TheMorseChatsCountShowsOnItsFlashPicture) {
  ViewedProgram program;
  auto& chat = shownWindow<chatkv>(program);
  program.rt.run([&] { chat.Picture2.setVisible(true); });
  QWidget* count = program.view.widgetOf(chat.Label20);
  QWidget* window = program.view.windowOf(chat);
  EXPECT_EQ(window->childAt(count->mapTo(window, count->rect().center())), count);
}

// The role a screen reader announces for a control that reacts or takes the focus.
QAccessible::Role expectedRole(Control& control) {
  switch (control.kind()) {
    case ControlKind::Label:
    case ControlKind::PictureBox:
    case ControlKind::Image:
      return view::actsAsButton(control) ? QAccessible::Button : QAccessible::NoRole;
    case ControlKind::Button:
      return QAccessible::Button;
    case ControlKind::CheckBox:
      return QAccessible::CheckBox;
    case ControlKind::OptionButton:
      return QAccessible::RadioButton;
    case ControlKind::TextBox:
      return QAccessible::EditableText;
    case ControlKind::ComboBox:
      return QAccessible::ComboBox;
    case ControlKind::ListBox:
    case ControlKind::FolderList:
    case ControlKind::DriveList:
      return QAccessible::List;
    default:
      return QAccessible::NoRole;
  }
}

// Runs `check` on every control that shows a widget, in every window of the program, shown.
void forEveryShownControl(const std::function<void(Control&, QAccessibleInterface&)>& check) {
  forEveryWindow(
      [&](ViewedProgram& program, Form& form) {
        for (Control* control : form.controls()) {
          QWidget* widget = control ? program.view.widgetOf(*control) : nullptr;
          if (!widget) continue;
          QAccessibleInterface* item = accessible(widget);
          ASSERT_NE(item, nullptr) << nameOf(*control);
          check(*control, *item);
        }
      },
      true);
}

TEST(ProgramWindowsTest, EveryShowingControlThatReactsOrTakesTheFocusHasAGermanNameAndItsRole) {
  int checked = 0;
  forEveryShownControl([&](Control& control, QAccessibleInterface& item) {
    const bool reacts = view::actsAsButton(control) || control.canTakeFocus();
    if (!showing(&item) || !reacts) return;
    ++checked;
    EXPECT_FALSE(item.text(QAccessible::Name).trimmed().isEmpty()) << nameOf(control);
    if (expectedRole(control) != QAccessible::NoRole)
      EXPECT_EQ(item.role(), expectedRole(control)) << nameOf(control);
  });
  EXPECT_GE(checked, 20);
}

TEST(ProgramWindowsTest, TheStartWindowsPlayersAreButtonsNamedByTheWordTheirHoverWrites) {
  ViewedProgram program;
  Form1* start = &startWindow(program, true);
  const std::pair<Control*, const char*> players[] = {
      {&start->Picture2, "Play"},    {&start->Picture3, "Stop"},
      {&start->Picture5, "Nochmal"}, {&start->Picture4, "Pause"},
      {&start->Picture6, "Weiter"},  {&start->Label32, "Play, Nochmal!"},
  };
  for (const auto& [player, name] : players) {
    QAccessibleInterface* item = accessible(program.view.widgetOf(*player));
    EXPECT_EQ(item->text(QAccessible::Name), name);
    EXPECT_EQ(item->role(), QAccessible::Button);
    ASSERT_NE(item->actionInterface(), nullptr) << name;
    EXPECT_TRUE(
        item->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
  }
  // Pressed by a screen reader, the player does what its click does.
  program.rt.advance(0);  // the speech page finishes loading
  accessible(program.view.widgetOf(start->Picture4))
      ->actionInterface()
      ->doAction(QAccessibleActionInterface::pressAction());
  program.rt.advance(0);  // the click runs from the loop, once the press is answered
  EXPECT_EQ(program.logged("speech"), std::vector<std::string>{"pause"});
}

TEST(ProgramWindowsTest, ControlsOutsideTheWindowAreNotShowingAndTabPassesThem) {
  ViewedProgram program;
  Form1* start = &startWindow(program, true);
  for (Control* outside :
       {static_cast<Control*>(&start->Command1), static_cast<Control*>(&start->speichern1),
        static_cast<Control*>(&start->Command4), static_cast<Control*>(&start->List1),
        static_cast<Control*>(&start->Text2), static_cast<Control*>(&start->Check4)}) {
    QAccessibleInterface* item = accessible(program.view.widgetOf(*outside));
    EXPECT_FALSE(showing(item)) << nameOf(*outside);
  }
  // Tab passes over the buttons below the window's edge.
  for (Control* passed :
       {static_cast<Control*>(&start->speichern1), static_cast<Control*>(&start->Command4)})
    EXPECT_FALSE(accessible(program.view.widgetOf(*passed))->state().focusable) << nameOf(*passed);
  QAccessibleInterface* inside = accessible(program.view.widgetOf(start->Check3));
  EXPECT_TRUE(showing(inside));
  EXPECT_EQ(inside->text(QAccessible::Name), "Desktop");

  // Given the focus, an outside control is still announced by its name.
  program.rt.run([&] { start->speichern1.setFocus(); });
  QCoreApplication::processEvents();
  QAccessibleInterface* focused = accessible(program.view.widgetOf(start->speichern1));
  EXPECT_TRUE(focused->state().focused);
  EXPECT_EQ(focused->text(QAccessible::Name), "speichern");
}

TEST(ProgramWindowsTest, EveryWindowIsAFrameOrADialogToAScreenReader) {
  forEveryWindow(
      [&](ViewedProgram& program, Form& form) {
        const QAccessible::Role role = accessible(program.view.windowOf(form))->role();
        EXPECT_TRUE(role == QAccessible::Window || role == QAccessible::Dialog)
            << form.name() << " is announced as role " << role;
      },
      true);
}

TEST(ProgramWindowsTest, TheMorseWindowsScrollBarsAreNamedByTheirCaptions) {
  ViewedProgram program;
  morse* window = nullptr;
  program.rt.run([&] { window = &program.rt.form<morse>(); });
  const std::pair<Control*, const char*> bars[] = {
      {&window->HScroll2, "Leerzeichen Geschwindigkeit:"},
      {&window->HScroll1, "Übersetzung-Geschwindigkeit:"},
      {&window->HScroll3, "Automatische-Auswahl:"},
  };
  for (const auto& [bar, name] : bars)
    EXPECT_EQ(accessible(program.view.widgetOf(*bar))->text(QAccessible::Name), name)
        << nameOf(*bar);
}

// What a screen reader walks: no entry of a list that does not show is announced as showing, and
// no control that Tab does not reach as focusable.
TEST(ProgramWindowsTest, NothingHiddenIsShowingAndOnlyTabStopsAreFocusable) {
  int lists = 0;
  forEveryShownControl([&](Control& control, QAccessibleInterface& item) {
    if (item.state().focusable)
      EXPECT_TRUE(control.canTakeFocus() && control.tabStop() && control.enabled())
          << nameOf(control) << " is announced focusable out of the tab order";
    if (showing(&item) || control.kind() != ControlKind::ListBox) return;
    ++lists;
    for (int i = 0; i < item.childCount(); ++i)
      EXPECT_FALSE(showing(item.child(i)))
          << nameOf(control) << " entry " << i << " of a list that does not show";
  });
  EXPECT_GE(lists, 1);
}

// The speaking chat's buttons, channel choices, "URL:", "URL auf" and voice box carry the chat's
// own pointer; its message box keeps the system's.
TEST(ProgramWindowsTest, TheSpeakingChatsButtonsShowItsOwnPointer) {
  ViewedProgram program;
  vergleich* chat = &shownWindow<vergleich>(program);
  for (Control* pointed :
       {static_cast<Control*>(&chat->Command12), static_cast<Control*>(&chat->Command10),
        static_cast<Control*>(&chat->Option1[1]), static_cast<Control*>(&chat->Check4),
        static_cast<Control*>(&chat->Label2), static_cast<Control*>(&chat->Combo1)}) {
    const QCursor pointer = program.view.widgetOf(*pointed)->cursor();
    EXPECT_EQ(pointer.shape(), Qt::BitmapCursor) << nameOf(*pointed);
    EXPECT_FALSE(pointer.pixmap().isNull()) << nameOf(*pointed);
  }
  EXPECT_NE(program.view.widgetOf(chat->Text5)->cursor().shape(), Qt::BitmapCursor);
}

// The start window's "[ Hilfsmittel ]" opens this page of the program folder.
TEST(ProgramWindowsTest, TheAidsPageShipsWithTheProgram) {
  std::ifstream page(std::filesystem::path(QKV_PROGRAM_DIR) / "hilfe1" / "hilfsmittel.html");
  ASSERT_TRUE(page.good());
  const std::string text((std::istreambuf_iterator<char>(page)), {});
  EXPECT_NE(text.find("<html lang=\"de\">"), std::string::npos);
  EXPECT_NE(text.find("Morsen+Sprechen"), std::string::npos);
}

// The help pages quote the controls' captions as the windows show them, without the "&" that
// marks an access key in the design ("„&Desktop“" reads "„Desktop“").
TEST(ProgramWindowsTest, TheHelpPagesQuoteCaptionsWithoutAccessKeyMarks) {
  int pages = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(QKV_PROGRAM_DIR) / "hilfe1")) {
    const std::string extension = entry.path().extension().string();
    if (extension != ".html" && extension != ".htm") continue;
    ++pages;
    std::ifstream file(entry.path());
    QTextDocument page;
    page.setHtml(QString::fromStdString(std::string((std::istreambuf_iterator<char>(file)), {})));
    const QString text = page.toPlainText();
    const auto mark = QRegularExpression(QStringLiteral("&\\p{L}")).match(text);
    EXPECT_FALSE(mark.hasMatch()) << entry.path().filename() << ": \""
                                  << text.mid(mark.capturedStart() - 10, 30).toStdString() << "\"";
  }
  EXPECT_GE(pages, 3);
}

}  // namespace
}  // namespace qkv::testing
