// What a screen reader does to the controls goes the way of the user's click, through the runtime;
// what it hears of them: windows as frames or dialogs, a list's entries focused and showing only
// while the list is, focusable only what Tab reaches, and every control that reacts or takes the
// focus, in every window and layout of both programs, called by what it is or does.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <map>
#include <set>

#include "accessories/email_window.h"
#include "accessories/mouse_keyboard.h"
#include "accessories/questionnaire.h"
#include "accessories/two_switch_pad.h"
#include "all_windows_fixture.h"
#include "chat/morse_chat.h"
#include "chat/speaking_chat.h"
#include "frame/help_window.h"
#include "helpbrowser/help_browser_window.h"
#include "runtime/browser.h"
#include "view/accessibility.h"
#include "view/accessible_names.h"
#include "view/page_view.h"
#include "view_fixture.h"

namespace qkv::testing {
namespace {

using AccessibilityTest = ViewFixture;

QAccessibleActionInterface* actions(QWidget* widget) {
  QAccessibleInterface* item = QAccessible::queryAccessibleInterface(widget);
  return item ? item->actionInterface() : nullptr;
}

// The button goes down and up at the control's middle (Label1 is 1200 x 255 twips, Save 1455 x
// 375), then the click comes: from the program's loop, once the press has been answered.
TEST_F(AccessibilityTest, ToggleAndPressAreTheUsersLeftClickAtTheMiddle) {
  struct Case {
    const char* control;
    QString action;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      // A user's click unticks a greyed box; Qt's own toggle would tick it.
      {"Check1", QAccessibleActionInterface::toggleAction(), {"Check1_Click 0"}},
      {"Option7(1)", QAccessibleActionInterface::toggleAction(), {"Option7_Click 1"}},
      {"Label1",
       QAccessibleActionInterface::pressAction(),
       {"Label1_MouseDown 1 0 600 127", "Label1_MouseUp 1 0 600 127", "Label1_Click"}},
      {"Save",
       QAccessibleActionInterface::pressAction(),
       {"Save_MouseDown 1 0 727 187", "Save_MouseUp 1 0 727 187", "Save_Click"}},
  };
  for (const Case& c : cases) {
    auto& w = shown<Showcase>();
    QAccessibleActionInterface* control = actions(widget(w, c.control));
    ASSERT_NE(control, nullptr) << c.control;
    EXPECT_TRUE(control->actionNames().contains(c.action)) << c.control;
    control->doAction(c.action);
    EXPECT_TRUE(w.events.empty()) << c.control << ": clicked inside the press";
    rt.advance(0);
    EXPECT_EQ(w.events, c.events) << c.control;
  }
  EXPECT_EQ(widget<QCheckBox>(rt.form<Showcase>(), "Check1")->checkState(), Qt::Unchecked);
  EXPECT_EQ(rt.form<Showcase>().Check1.value(), 0);
}

// Presses in the order they came, each before the work queued before it and the timer due with it.
TEST_F(AccessibilityTest, PressesClickInTheOrderTheyCameBeforeQueuedWorkAndTimers) {
  auto& w = shown<Showcase>();
  rt.loop().post([&] { w.events.push_back("queued"); });
  rt.loop().schedule(rt.loop().now(), [&] { w.events.push_back("timer"); });
  actions(widget(w, "Label1"))->doAction(QAccessibleActionInterface::pressAction());
  actions(widget(w, "Save"))->doAction(QAccessibleActionInterface::pressAction());
  rt.advance(0);
  EXPECT_EQ(w.events, (std::vector<std::string>{
                          "Label1_MouseDown 1 0 600 127", "Label1_MouseUp 1 0 600 127",
                          "Label1_Click", "Save_MouseDown 1 0 727 187", "Save_MouseUp 1 0 727 187",
                          "Save_Click", "queued", "timer"}));
}

// What happens between the press and its click decides, as it would for a mouse click: a button
// gone, hidden or disabled by then, or a window a modal box blocks, takes no click, and a closed
// window is not made anew.
TEST_F(AccessibilityTest, APressWhoseButtonCannotBeClickedByThenDoesNothing) {
  struct Case {
    const char* meanwhile;
    std::function<void(Showcase&)> step;
  };
  std::unique_ptr<QDialog> modal;
  const Case cases[] = {
      {"the button hidden", [](Showcase& w) { w.Save.setVisible(false); }},
      {"the button disabled", [](Showcase& w) { w.Save.setEnabled(false); }},
      {"the window hidden", [](Showcase& w) { w.hide(); }},
      {"a modal box open",
       [&](Showcase&) {
         modal = std::make_unique<QDialog>();
         modal->setWindowModality(Qt::ApplicationModal);
         modal->show();
       }},
      {"the window closed", [](Showcase& w) { w.unload(); }},
  };
  for (const Case& c : cases) {
    auto& w = shown<Showcase>();
    actions(widget(w, "Save"))->doAction(QAccessibleActionInterface::pressAction());
    rt.run([&] { c.step(w); });
    settle();
    rt.advance(0);
    const bool closed = std::string(c.meanwhile) == "the window closed";
    EXPECT_EQ(rt.isOpen<Showcase>(), !closed) << c.meanwhile;
    if (!closed) {
      EXPECT_EQ(w.events, std::vector<std::string>{}) << c.meanwhile;
    }
    modal.reset();
    rt.run([&] {
      if (rt.isOpen<Showcase>()) rt.form<Showcase>().unload();
    });
    settle();
  }
}

void pressByScreenReader(ViewedProgram& program, Control& control) {
  QAccessibleInterface* item =
      QAccessible::queryAccessibleInterface(program.view.widgetOf(control));
  ASSERT_NE(item, nullptr) << nameOf(control);
  ASSERT_NE(item->actionInterface(), nullptr) << nameOf(control);
  item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// The press is answered before the click runs, so a message box that the click opens waits for the
// user without holding the screen reader's call: a send with no address says what is missing.
TEST(ScreenReaderPressTest, APressThatOpensAMessageBoxIsAnsweredBeforeTheBoxShows) {
  ViewedProgram program;
  kontakte& mail = shownWindow<kontakte>(program);
  program.boxes.answer(mb::Ok, 5);  // the user reads the box for five seconds
  const Micros pressed = program.rt.loop().now();
  pressByScreenReader(program, mail.Command1);
  EXPECT_TRUE(program.boxes.shown().empty());
  EXPECT_EQ(program.rt.loop().now(), pressed);
  program.rt.advance(0);
  ASSERT_EQ(program.boxes.shown().size(), 1u);
  EXPECT_EQ(toUtf8(program.boxes.shown()[0].text),
            "Zuerst müssen Sie einen eMail Adresse in das Gelbe Textfeld schreiben");
}

// Every address a page with a link to the next one.
class LinkedPages : public PageHost {
 public:
  std::unique_ptr<Document> open(TextView address, Browser&) override {
    auto page = std::make_unique<Document>();
    page->setHtmlSource(u"<p><a href=\"weiter.html\">Weiter</a></p>", address);
    return page;
  }
};

// A link of a help page, pressed by a screen reader, is followed from the program's loop too.
TEST(ScreenReaderPressTest, APressOnALinkOfAHelpPageFollowsItAfterTheAnswer) {
  ViewedProgram program;
  LinkedPages pages;
  program.rt.setPageHost(&pages);
  wegweiser::Form1& browser = helpBrowser(program, false);
  program.rt.advance(0.1);
  QCoreApplication::processEvents();
  auto* page = dynamic_cast<view::PageView*>(program.view.widgetOf(browser.Browser));
  ASSERT_NE(page, nullptr);
  QAccessibleInterface* document = QAccessible::queryAccessibleInterface(&page->html());
  QAccessibleInterface* link = nullptr;
  for (int i = 0; i < document->childCount() && !link; ++i)
    if (document->child(i)->role() == QAccessible::Link) link = document->child(i);
  ASSERT_NE(link, nullptr) << "the help index shows its link";
  const std::string index = toUtf8(browser.Browser.locationUrl());
  link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(toUtf8(browser.Browser.locationUrl()), index) << "followed inside the press";
  program.rt.advance(0.1);
  EXPECT_NE(toUtf8(browser.Browser.locationUrl()), index);
}

// The mouse keyboard's keys that write as the button goes down ("d", "2", "[") are typed by a
// screen reader's press as by the others that write on the click.
TEST(ScreenReaderPressTest, EveryKeyOfTheMouseKeyboardWritesWhatItsLeftClickWrites) {
  ViewedProgram program;
  arabisch1& keyboard = shownWindow<arabisch1>(program);
  for (const MouseKey& key : MouseKeyMap()) {
    if (key.action != KeyAction::Write && key.action != KeyAction::FocusAndWrite) continue;
    program.rt.run([&] { keyboard.Text1.setText(u""); });
    pressByScreenReader(program, keyboard.hotSpot(key.label));
    program.rt.advance(0);
    EXPECT_EQ(toUtf8(keyboard.Text1.text()), toUtf8(key.leftText)) << key.label;
  }
}

TEST(ScreenReaderPressTest, APressOnTheMorseKeyKeysADot) {
  ViewedProgram program;
  morse& window = keyingLayout(program.rt);
  program.rt.run([&] {
    window.Text1.setText(u" ");
    window.Text1.setSelStart(1);
  });
  pressByScreenReader(program, window.mausLR);
  program.rt.advance(0.1);
  EXPECT_EQ(toUtf8(window.Text1.text()), " .");
}

QAccessibleEditableTextInterface* editable(QWidget* widget) {
  QAccessibleInterface* item = QAccessible::queryAccessibleInterface(widget);
  return item ? item->editableTextInterface() : nullptr;
}

// A screen reader's edit reaches the runtime as the user's typing does, from the program's loop
// once the edit has been answered, in a one-line box and in a box of several lines; a locked or
// disabled box takes none, as it takes no typing.
TEST_F(AccessibilityTest, AScreenReadersEditIsTheUsersTyping) {
  struct Case {
    const char* name;
    const char* box;
    std::function<void(Showcase&)> before;
    std::function<void(QAccessibleEditableTextInterface&)> edit;
    const char* text;
  };
  using Edit = QAccessibleEditableTextInterface;
  const Case cases[] = {
      {"delete", "Text1", {}, [](Edit& e) { e.deleteText(0, 3); }, "ang"},
      {"insert", "Text1", {}, [](Edit& e) { e.insertText(6, "s"); }, "Anfangs"},
      {"replace", "Text1", {}, [](Edit& e) { e.replaceText(0, 6, "Ende"); }, "Ende"},
      {"insert, several lines", "Memo", {}, [](Edit& e) { e.insertText(0, "Brief"); }, "Brief"},
      {"locked", "Text1", [](Showcase& w) { w.Text1.setLocked(true); },
       [](Edit& e) { e.deleteText(0, 3); }, "Anfang"},
      {"disabled", "Text1", [](Showcase& w) { w.Text1.setEnabled(false); },
       [](Edit& e) { e.deleteText(0, 3); }, "Anfang"},
  };
  for (const Case& c : cases) {
    auto& w = shown<Showcase>();
    if (c.before) rt.run([&] { c.before(w); });
    settle();
    w.events.clear();
    TextBox& box = std::string(c.box) == "Text1" ? w.Text1 : w.Memo;
    const Text was = box.text();
    Edit* edit = editable(widget(w, c.box));
    ASSERT_NE(edit, nullptr) << c.name;
    c.edit(*edit);
    EXPECT_EQ(box.text(), was) << c.name << ": edited inside the call";
    rt.advance(0);
    EXPECT_EQ(toUtf8(box.text()), c.text) << c.name;
    EXPECT_EQ(widget<QLineEdit>(w, "Text1")->text().toStdString(), toUtf8(w.Text1.text()))
        << c.name << ": the box shows what the runtime holds";
    if (std::string(c.box) == "Text1" && toUtf8(was) != c.text) {
      EXPECT_EQ(w.events, std::vector<std::string>{"Text1_Change " + std::string(c.text)})
          << c.name;
    }
    rt.run([&] { w.unload(); });
    settle();
  }
}

TEST_F(AccessibilityTest, FocusingAControlIsTheRuntimesFocus) {
  auto& w = shown<Showcase>();
  rt.run([&] { w.Save.setFocus(); });
  w.events.clear();
  actions(widget(w, "Memo"))->doAction(QAccessibleActionInterface::setFocusAction());
  EXPECT_TRUE(w.Memo.hasFocus());
  EXPECT_EQ(w.events, std::vector<std::string>{"Memo_GotFocus"});
}

TEST_F(AccessibilityTest, ALabelThatReactsIsAButtonAndAFocusedOneOutsideTheWindowIsNotShowing) {
  auto& w = shown<Showcase>();
  QAccessibleInterface* label = QAccessible::queryAccessibleInterface(widget(w, "Label1"));
  EXPECT_EQ(label->role(), QAccessible::Button);
  EXPECT_EQ(label->text(QAccessible::Name), "Name:");
  rt.run([&] { w.Outside.setFocus(); });
  settle();
  QAccessibleInterface* outside = QAccessible::queryAccessibleInterface(widget(w, "Outside"));
  EXPECT_TRUE(outside->state().focused);
  EXPECT_TRUE(outside->state().offscreen);
  EXPECT_EQ(outside->text(QAccessible::Name), "Außen");
}

bool showing(const QAccessible::State& state) {
  return !state.invisible && !state.offscreen;
}

struct Dialog : Form {
  static constexpr const char* kName = "Dialog";
  Dialog() : Form(kName, {.caption = u"Frage", .border = BorderStyle::FixedDialog}) {}
  std::vector<std::string> events;
};

TEST_F(AccessibilityTest, AWindowIsAFrameAndAFixedDialogADialog) {
  auto& w = shown<Showcase>();
  QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(window(w));
  EXPECT_EQ(frame->role(), QAccessible::Window);
  EXPECT_EQ(frame->text(QAccessible::Name), "Schaufenster");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(window(shown<Dialog>()))->role(),
            QAccessible::Dialog);
}

TEST_F(AccessibilityTest, AListsEntryIsFocusedOnlyWhileTheListHasTheFocus) {
  auto& w = shown<Showcase>();
  rt.run([&] {
    w.List1.setListIndex(1);
    w.Save.setFocus();
  });
  settle();
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(widget(w, "List1"));
  ASSERT_GE(list->childCount(), 3);
  QAccessibleInterface* chosen = list->child(1);
  EXPECT_EQ(chosen->text(QAccessible::Name), "zwei");
  EXPECT_TRUE(chosen->state().selected);
  EXPECT_FALSE(chosen->state().focused) << "the focus is on the button";
  EXPECT_EQ(list->child(1), chosen) << "one interface per entry";
  EXPECT_EQ(list->indexOfChild(chosen), 1);
  EXPECT_EQ(chosen->parent(), list);
  rt.run([&] { w.List1.setFocus(); });
  settle();
  EXPECT_TRUE(chosen->state().focused);
  EXPECT_FALSE(list->child(0)->state().focused);
}

TEST_F(AccessibilityTest, TheEntriesOfAHiddenOrOutsideListAreNotShowing) {
  auto& w = shown<Showcase>();
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(widget(w, "List1"));
  EXPECT_TRUE(showing(list->child(0)->state()));
  QAccessibleInterface* dropDown =
      QAccessible::queryAccessibleInterface(widget(w, "Combo1"))->child(0);
  ASSERT_NE(dropDown, nullptr);
  ASSERT_GE(dropDown->childCount(), 1);
  EXPECT_FALSE(showing(dropDown->child(0)->state())) << "the combo box's list is closed";
  rt.run([&] { w.List1.setVisible(false); });
  settle();
  EXPECT_FALSE(showing(list->child(0)->state())) << "hidden";
  rt.run([&] {
    w.List1.setVisible(true);
    w.List1.setTop(9000);
  });
  settle();
  EXPECT_FALSE(showing(list->child(0)->state())) << "below the window";
}

TEST_F(AccessibilityTest, OnlyWhatTabReachesIsFocusable) {
  auto& w = shown<Showcase>();
  auto focusable = [&](const char* name) {
    return QAccessible::queryAccessibleInterface(widget(w, name))->state().focusable;
  };
  EXPECT_TRUE(focusable("Save"));
  EXPECT_TRUE(focusable("Text1"));
  rt.run([&] {
    w.Save.setTabStop(false);
    w.Text1.setEnabled(false);
  });
  EXPECT_FALSE(focusable("Save"));
  EXPECT_FALSE(focusable("Text1"));
  EXPECT_FALSE(focusable("Label1")) << "a label never takes the focus";
}

// ---- Names ----

// Controls of one window that bear one name by design: they do one thing, and their help-line
// sentences, which name them, are the same words.
const std::set<std::set<std::string>> kNamedAlike = {
    {"chatkv.Picture1", "chatkv.Picture6"},    // both open the maker's web site
    {"chatkv.Picture11", "chatkv.Picture12"},  // the red boxes that hold the pointer
    {"morse.bzu", "morse.zutext"},             // both close the letter panel
};

bool showing(QAccessibleInterface& item) {
  return !item.state().invisible && !item.state().offscreen;
}

// Whether a screen reader meets the control as one that does something: it reacts to a click or
// takes the focus by Tab, and is in view or reached by Tab unseen.
bool reactsOrTakesTheFocus(Control& control, QAccessibleInterface& item) {
  if (!control.visible() || !control.enabled()) return false;
  const bool reacts = view::actsAsButton(control) || control.kind() == ControlKind::Button ||
                      control.kind() == ControlKind::CheckBox ||
                      control.kind() == ControlKind::OptionButton;
  return (reacts && showing(item)) || item.state().focusable;
}

// What the screen reader hears of every control of the window as it stands: a name that holds a
// word (the mouse keyboard's keys are named by the signs they type, by design), and no name that
// two controls in view which take the focus share.
void judgeNames(ViewedProgram& program, Form& form, const std::string& state) {
  QCoreApplication::processEvents();
  std::map<QString, std::set<std::string>> focusable;  // name: controls in view that take it
  for (Control* control : form.controls()) {
    QWidget* widget = control ? program.view.widgetOf(*control) : nullptr;
    QAccessibleInterface* item = widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
    if (!item || !reactsOrTakesTheFocus(*control, *item)) continue;
    const QString name = item->text(QAccessible::Name);
    const bool byDesign = !control->accessibleName().empty();
    EXPECT_TRUE(view::holdsAWord(name) || (byDesign && !name.isEmpty()))
        << nameOf(*control) << " (" << state << ") is called \"" << name.toStdString() << "\"";
    if (item->state().focusable && showing(*item)) focusable[name].insert(nameOf(*control));
  }
  for (const auto& [name, controls] : focusable)
    EXPECT_TRUE(controls.size() == 1 || kNamedAlike.count(controls))
        << ::testing::PrintToString(controls) << " (" << state << ") are all called \""
        << name.toStdString() << "\"";
}

// The menus of the window: every entry that does something is called by its words; an entry that
// only stands between others is a separator, which nothing presses.
void judgeMenus(ViewedProgram& program, Form& form) {
  QWidget* window = program.view.windowOf(form);
  auto* bar = window ? window->findChild<QMenuBar*>() : nullptr;
  if (!bar) return;
  QAccessibleInterface* items = QAccessible::queryAccessibleInterface(bar);
  std::vector<QAccessibleInterface*> entries;
  for (int i = 0; i < items->childCount(); ++i) entries.push_back(items->child(i));
  for (QMenu* menu : bar->findChildren<QMenu*>()) {
    QAccessibleInterface* inMenu = QAccessible::queryAccessibleInterface(menu);
    for (int i = 0; i < inMenu->childCount(); ++i) entries.push_back(inMenu->child(i));
  }
  for (QAccessibleInterface* entry : entries) {
    const bool separator = entry->role() == QAccessible::Separator;
    QAccessibleActionInterface* actions = entry->actionInterface();
    const bool pressed = actions && !actions->actionNames().isEmpty();
    if (separator)
      EXPECT_FALSE(pressed) << form.name() << ": a separator that can be pressed";
    else
      EXPECT_TRUE(view::holdsAWord(entry->text(QAccessible::Name)))
          << form.name() << ": a menu entry called \""
          << entry->text(QAccessible::Name).toStdString() << "\"";
  }
}

TEST(AccessibleNamesTest, EveryControlThatReactsOrTakesTheFocusSaysWhatItIsOrDoes) {
  forEveryWindow(
      [&](ViewedProgram& program, Form& form) {
        judgeNames(program, form, "as it opens");
        judgeMenus(program, form);
      },
      true);
  for (const Layout& layout : kLayouts) {
    ViewedProgram program;
    judgeNames(program, layout.open(program.rt), layout.name);
  }
  for (const bool startPanel : {true, false}) {
    ViewedProgram program;
    judgeNames(program, helpBrowser(program, startPanel),
               startPanel ? "Wegweiser, start panel" : "Wegweiser, help pages");
  }
}

// The names the screen reader used to hear wrongly: the status line or a row above for a box,
// the same words for controls that do different things, a sign for a button.
TEST(AccessibleNamesTest, SignsAndSharedCaptionsGiveWayToHelpSentencesAndLabelsBeside) {
  struct Case {
    const char* layout;  // one of the layouts, or "" for the window as it opens
    std::function<Control&(Runtime&)> control;
    const char* name;
  };
  auto of = []<class F>(auto F::*member) {
    return [member](Runtime& rt) -> Control& { return rt.form<F>().*member; };
  };
  const Case cases[] = {
      {"Briefschreiben", of(&morse::Text7), "Brief-Textfeld"},
      {"Morsen-Audio", of(&morse::Text14), "Buchstaben in Audio-Morse-Signale abspielen"},
      {"Morsen-Audio", of(&morse::Check11), "Leer-Ton nach jedem Buchstaben ein Trommel-Ton."},
      {"Morsen-Audio", of(&morse::Label22), "Hilfe-Text mit Klick sprechen!"},  // "RRRRR"
      {"Morsen-Audio", of(&morse::Combo1), "Zwischen-A-B-C...:"},  // not "Worte:" above
      {"Morsen + Sprechen", of(&morse::WebBrowser1), "Punkt"},     // the page a dot passes
      {"", of(&chatkv::Text9), ":Strich."},
      {"", of(&chatkv::Text10), ":Leerzeichen."},
      {"", of(&chatkv::Text11), "Chat-Intervall"},  // not the status line
      {"", of(&chatkv::Command24), "Morse-Zeichen-Liste: Auswahl nach oben!"},   // "^"
      {"", of(&chatkv::Command32), "Morse-Zeichen-Liste: Auswahl nach unten!"},  // "&Y"
      {"", of(&chatkv::Label1), "In der Morse-Zeichen-Liste sind:"},             // "3"
      {"", of(&vergleich::Text7), "Nick-Name"},                                  // "ENTER=Test"
      {"", of(&vergleich::Text5), "Nachricht"},                                  // "URL auf"
      {"", of(&vergleich::Command19), "Chat Fenster schließen, beenden!"},       // "[X]"
      {"", of(&kontakte::Command5), "< Löschen Adressen Feld. Alles löschen [Entf]"},
      {"", of(&kontakte::Command6), "< Löschen Betreff Feld. Alles löschen [Entf]"},
      {"", of(&kontakte::Command10),
       "eMail senden + : Automatisch mit Klick. Aber noch nicht abschiken!"},
      {"", of(&zweikanal::Command2), "leerzeichen morsen!"},    // "L"
      {"", of(&hilfe1::beende3), "Hilfe Fenster schließen!!"},  // "&X"
      {"", of(&hilfe1::Label3), "Schrift größer machen!"},      // "[+]"
      {"", of(&hilfe1::Command1), "Programm Beschreibung:"},    // "&B"
      {"", of(&fragen::Check1), "Sind Sie Blind ? Nein ?"},
      {"", of(&fragen::Check4), "Können Sie die Computer Maus bewegen und klicken? Ja ?"},
      {"", of(&fragen::Check6), "Können Sie lesen? Ja ?"},  // not the hint shown beside it
      {"", of(&fragen::Text1), "Status:"},                  // not the legend above
  };
  for (const Case& c : cases) {
    ViewedProgram program;
    Control* control = nullptr;
    if (*c.layout) {
      for (const Layout& layout : kLayouts)
        if (std::string(layout.name) == c.layout) layout.open(program.rt);
      control = &c.control(program.rt);
    } else {
      program.rt.run([&] {
        control = &c.control(program.rt);
        control->owner().show();
      });
    }
    QCoreApplication::processEvents();
    QAccessibleInterface* item =
        QAccessible::queryAccessibleInterface(program.view.widgetOf(*control));
    EXPECT_EQ(item->text(QAccessible::Name).toStdString(), c.name) << nameOf(*control);
  }
}

std::string heard(ViewedProgram& program, Control& control) {
  QCoreApplication::processEvents();
  return QAccessible::queryAccessibleInterface(program.view.widgetOf(control))
      ->text(QAccessible::Name)
      .toStdString();
}

// The Enter key of the mouse keyboard says what it does in the mode chosen, and the screen reader
// is told each new name.
TEST(AccessibleNamesTest, ANameFollowsTheCaptionAsItChanges) {
  ViewedProgram program;
  arabisch1& keyboard = shownWindow<arabisch1>(program);
  Label& enter = keyboard.hotSpot("Label67");
  const std::pair<int, const char*> modes[] = {{1, "Morsen                 Enter"},
                                               {3, "Chat senden                Enter"},
                                               {0, "Sprechen                Enter"}};
  for (const auto& [mode, name] : modes) {
    const int chosen = mode;  // clang 14 lets no lambda capture a structured binding
    program.rt.run([&] { keyboard.Option1[chosen].setValue(true); });
    EXPECT_EQ(heard(program, enter), name) << "mode " << mode;
    EXPECT_EQ(program.view.widgetOf(enter)->accessibleName().toStdString(), name)
        << "mode " << mode;
  }
}

// An answer ("Ja !") means nothing without its question, also where no other box shows it.
TEST(AccessibleNamesTest, AnAnswerIsHeardWithItsQuestion) {
  ViewedProgram program;
  fragen& questions = shownWindow<fragen>(program);
  program.rt.run([&] { questions.Check1.userClick(); });
  EXPECT_EQ(heard(program, questions.Check1), "Sind Sie Blind ? Ja !") << "before the scan";
  program.rt.run([&] { questions.Command6.press(); });
  EXPECT_EQ(heard(program, questions.Check1), "Sind Sie Blind ? Ja !") << "after the scan";
  EXPECT_EQ(heard(program, questions.Check6), "Können Sie lesen? Ja !");
}

// The field one types into in a combo box is called by its combo box, as a screen reader lands
// in it by Tab.
TEST(AccessibleNamesTest, TheFieldOfAComboBoxIsCalledByItsComboBox) {
  ViewedProgram program;
  vergleich& chat = shownWindow<vergleich>(program);
  auto* combo = qobject_cast<QComboBox*>(program.view.widgetOf(chat.Combo1));
  ASSERT_NE(combo, nullptr);
  ASSERT_NE(combo->lineEdit(), nullptr);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(combo->lineEdit())->text(QAccessible::Name),
            "Ihre Stimme oder eine URL");
}

// A caption that stands in place of words, a counter or a placeholder, is still heard: after
// the name that says what the control does.
TEST(AccessibleNamesTest, ACaptionThatDoesNotNameItsControlIsItsDescription) {
  ViewedProgram program;
  chatkv& chat = shownWindow<chatkv>(program);
  QAccessibleInterface* count =
      QAccessible::queryAccessibleInterface(program.view.widgetOf(chat.Label1));
  EXPECT_EQ(count->text(QAccessible::Description), "3");
  QAccessibleInterface* ende =
      QAccessible::queryAccessibleInterface(program.view.widgetOf(chat.Command44));
  EXPECT_EQ(ende->text(QAccessible::Name), "Ende");
  EXPECT_NE(ende->text(QAccessible::Description), "Ende") << "said once, as its name";
}

}  // namespace
}  // namespace qkv::testing
