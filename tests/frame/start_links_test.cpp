// The start window's links and the tray menu: which window each opens, where the focus goes and
// where the window is placed; what a link's hover tells; the e-mail question.
#include <functional>
#include <optional>

#include "accessories/clipboard_monitor.h"
#include "accessories/mouse_keyboard.h"
#include "frame/help_window.h"
#include "frame/maker_addresses.h"
#include "frame/tray_window.h"
#include "launch_fixture.h"

namespace qkv {
namespace {

// L and T are the start window's position; the expected placements below are offsets from them, so
// the windows are placed relative to the start window.
constexpr int L = testing::LaunchFixture::kStartLeft, T = testing::LaunchFixture::kStartTop;

struct OpenerCase {
  const char* opener;  // a link of the start window, or a caption of the tray menu
  std::string window;
  const char* focus;             // the window's focused control; none: not checked
  std::optional<int> top, left;  // none: not placed
};

// The same window can be opened in different ways: Label18 focuses mausLR where the other Morse
// links focus Text14, and Label6 opens the Morse window without moving it.
const OpenerCase kLinks[] = {
    {"Label18", "morse", "mausLR", T + 3000, L + 300},
    {"Label1", "morse", "Text14", T + 3300, L + 300},
    {"Label6", "morse", "Text14", std::nullopt, std::nullopt},
    {"Label19", "morse", "Text14", T + 3300, L + 300},
    {"Label2", "Zwischablage", nullptr, std::nullopt, std::nullopt},
    {"Label9", "arabisch1", "Text1", T + 3100, L + 900},
    {"Label8", "zweikanal", nullptr, T + 4205, L + 6580},
    {"Label12", "kontakte", nullptr, T + 3100, L + 840},
    {"Label10", "fragen", nullptr, std::nullopt, std::nullopt},
    {"Label31", "chatkv", nullptr, std::nullopt, std::nullopt},
    {"Label3", "hilfe1", nullptr, std::nullopt, std::nullopt},
};

// The tray places some windows differently from the links that open them. For example, "2
// Kanal-Morsen:" expects T + 4505, L + 6500, while Label8 expects T + 4205, L + 6580.
const OpenerCase kTrayItems[] = {
    {"Hilfe-Fenster:", "hilfe1", nullptr, std::nullopt, std::nullopt},
    {"Zwischenablage überwachen:", "Zwischablage", nullptr, std::nullopt, std::nullopt},
    {"Zwischen-Ablage-Sprechen:", "Zwischablage", nullptr, std::nullopt, std::nullopt},
    {"Zwischen-Ablage-Morsen:", "morse", "Text14", std::nullopt, std::nullopt},
    {"Morsen+Sprechen:", "morse", "mausLR", T + 3000, L + 300},
    {"Im Diktier Modus Morsen:", "morse", "Text14", T + 3500, L + 300},
    {"2 Kanal-Morsen:", "zweikanal", nullptr, T + 4505, L + 6500},
    {"Morsen-Audio:", "morse", "Text14", std::nullopt, std::nullopt},
    {"eMail schreiben:", "kontakte", nullptr, T + 3100, L + 840},
    {"Sprechender-Chat:", "vergleich", nullptr, std::nullopt, std::nullopt},
    {"Morse-Chat:", "chatkv", nullptr, std::nullopt, std::nullopt},
    {"Maus Tastatur:", "arabisch1", "Text1", T + 3100, L + 900},
};

struct OpenersTest : testing::LaunchFixture {
  void clickLink(const std::string& name) {
    // The click runs inside rt.run, as a user's click would run in the event loop.
    rt.run([&] { start().control(name)->userClick(); });
  }
  void chooseTrayItem(TextView caption) {
    for (const TrayMenuEntry& entry : fakes.tray.menu)
      if (entry.caption == caption) return entry.chosen();
    // This line is reached only when no caption matched. The failure is not fatal, so the
    // remaining cases still run.
    ADD_FAILURE() << "no tray item " << toUtf8(Text(caption));
  }
  void expectOpened(const OpenerCase& c) {
    // This is an assertion, so formNamed is never asked for a window that is not open.
    ASSERT_TRUE(rt.isOpen(c.window));
    Form& window = rt.formNamed(c.window);
    EXPECT_TRUE(window.visible());
    // A null focus or an empty top or left means the case does not check that property.
    if (c.focus) {
      ASSERT_NE(window.activeControl(), nullptr);
      EXPECT_EQ(window.activeControl()->name(), c.focus);
    }
    if (c.top) EXPECT_EQ(window.top(), *c.top);
    if (c.left) EXPECT_EQ(window.left(), *c.left);
  }
};

TEST_F(OpenersTest, EachLinkOpensItsWindow) {
  // Windows from earlier cases stay open; each case checks only the window its own click opened.
  for (const OpenerCase& c : kLinks) {
    SCOPED_TRACE(c.opener);
    clickLink(c.opener);
    expectOpened(c);
  }
}

// The tray places by the start window's last place, also while it is hidden into the tray.
TEST_F(OpenersTest, EachTrayItemOpensItsWindowAlsoWithTheStartWindowHidden) {
  // The same cases run first with the start window shown and then hidden, with the same expected
  // placements both times.
  for (bool hidden : {false, true}) {
    rt.run([&] { start().setVisible(!hidden); });
    for (const OpenerCase& c : kTrayItems) {
      SCOPED_TRACE(std::string(c.opener) + (hidden ? " hidden" : " shown"));
      chooseTrayItem(fromUtf8(c.opener));
      expectOpened(c);
    }
  }
}

TEST_F(OpenersTest, TheClipboardItemsKeepOrSwitchToSpeaking) {
  // A value of 1 is the Morse choice. The monitoring item keeps it, while the speaking item and
  // the Label2 link reset it to 0.
  rt.run([] { form<Zwischablage>().Check1.setValue(1); });
  chooseTrayItem(u"Zwischenablage überwachen:");
  EXPECT_EQ(rt.form<Zwischablage>().Check1.value(), 1) << "the Morse choice is kept";
  chooseTrayItem(u"Zwischen-Ablage-Sprechen:");
  EXPECT_EQ(rt.form<Zwischablage>().Check1.value(), 0);
  rt.run([] { form<Zwischablage>().Check1.setValue(1); });
  clickLink("Label2");
  EXPECT_EQ(rt.form<Zwischablage>().Check1.value(), 0);
}

TEST_F(OpenersTest, TheStartWindowItemBringsItBackCreatedAnewIfClosed) {
  // Picture9 hides the start window into the tray without unloading it.
  rt.run([&] { start().Picture9.userClick(); });
  EXPECT_FALSE(start().visible());
  chooseTrayItem(u"Start Fenster:");
  EXPECT_TRUE(start().visible());
  // After the unload, the tray item has to create Form1 anew rather than only show it.
  rt.run([&] { start().unload(); });
  chooseTrayItem(u"Start Fenster:");
  ASSERT_TRUE(rt.isOpen<Form1>());
  EXPECT_TRUE(start().visible());
}

// The link's help window moves half a second later; the tray's stays where it is.
TEST_F(OpenersTest, TheHelpLinkMovesTheHelpWindowAfterHalfASecond) {
  clickLink("Label3");
  hilfe1& help = rt.form<hilfe1>();
  const int top = help.top(), left = help.left();
  // Just before the half second the help window has not moved. The last millisecond then moves it
  // to top 50, left L + 900.
  rt.advance(0.499);
  EXPECT_EQ(help.top(), top);
  rt.advance(0.001);
  EXPECT_EQ(help.top(), 50);
  EXPECT_EQ(help.left(), L + 900);
  // move takes left first, so this sets top 4000. The tray item, even a second later, leaves it
  // there.
  rt.run([&] { help.move(3000, 4000); });
  chooseTrayItem(u"Hilfe-Fenster:");
  rt.advance(1);
  EXPECT_EQ(help.top(), 4000);
}

TEST_F(OpenersTest, TheHelpWindowsClipboardLinkAndF9ShowTheMonitor) {
  rt.run([] { form<hilfe1>().Label8.userClick(); });
  EXPECT_TRUE(rt.form<Zwischablage>().visible());
  rt.run([] { form<Zwischablage>().hide(); });
  rt.run([] {
    // KeyDown takes the key code by reference, so it needs a named variable.
    int key = key::F(9);
    form<hilfe1>().KeyDown(key, 0);
  });
  EXPECT_TRUE(rt.form<Zwischablage>().visible());
}

// ---- Hover ----

struct HoverCase {
  const char* link;
  // The link's colour after hovering; empty when hovering does not colour it.
  std::optional<Color> colour;  // none: the link keeps its colour
  std::string sentence;
  std::optional<std::string> hint;  // none: the hint area is left alone
};

// Label5 turns red rather than yellow. Label14 and Picture9 keep their colour, and Label10,
// Label17, Label14 and Picture9 leave the hint in Label21 untouched.
const HoverCase kHovers[] = {
    {"Label18", kYellow,
     "Morsen+Sprechen [F5]:  Das Programm ist mit nur einer Taste steuerbar,  Zwei Tasten oder "
     "einer 3-Tastenmaus!  Hier können Sie durch morsen über die Sprecherin sprechen, oder einen "
     "Brief verfassen und ausdrucken! ",
     "Programm Befehle:   kv = Morsen+Sprechen [F5]"},
    {"Label1", kYellow,
     "Morsen Audio [F6]: Einen Text in Morsecodes umwandeln ! So wie Buchstaben während der "
     "Eingabe. Geschwindigkeit einstellbar!",
     "Programm Befehle:   ma = Morsen-Audio [F6]"},
    {"Label6", kYellow,
     "Zwischen-Ablage-Morsen [F7]: Automatisch die Zwischenablage in Morsecodes wiedergeben.",
     "Programm Befehle:   zam = Zwischen-Ablage-Morsen [F7]"},
    {"Label19", kYellow,
     "Diktier Modus Morsen [F8]: Über Spracherkennungs  Software im Diktier Modus in Morsecodes "
     "wiedergeben !",
     "Programm Befehle:  dmm = Diktier Modus Morsen [F8]"},
    {"Label2", kYellow,
     "Zwischen-Ablage-Sprechen[F9]: Automatisch die Zwischenablage über die Sprecherin lesen !",
     "Programm Befehle:   zas = Zwischen-Ablage-Sprechen [F9]"},
    {"Label9", kYellow,
     "Maus-Tastatur [F10]:  Mit der Maus oder Tastatur einen Text schreiben. Und ihn anschließen "
     "vorlesen oder morsen lassen.  Mit eMail Abschick-Funktion! Plus URL öffnen!",
     "Programm Befehle:   mt = Maus Tastatur [F10]  "},
    {"Label8", kYellow,
     "2 Kanal - Morsen [F11]: Mit der Linke und Rechte und Mittlere Maus-Taste morsen! Mono + "
     "Stereo.",
     "Programm Befehle:   2km =        2 Kanal-Morsen  [F11]"},
    {"Label12", kYellow,
     "eMail-Schreiben [F12]: eMail Sende Fenster! Kompatibel mit [Maus-Tastatur] !",
     "Programm Befehle:   es = eMail-Schreiben [F12]"},
    {"Label3", kYellow,
     "Mit [F1]-Taste Hilfe-Fenster öffnen: Sprechende Hilfe Fenster. Mit [F2]-Taste wird der "
     "Klickbutton unter der Maus vorgelesen. Mit [F3]-Taste wird das vorlesen beendet. Mit "
     "[F4]-Taste erfolgt eine Pause. Mit [F5]-Taste wird Pause beendet. Mit [F6]-Taste wird der "
     "Text nochmals vorgelesen.",
     "Programm Befehle:   hf =  Hilfe Fenster [F1]"},
    {"Label5", kRed, "Programm beenden. Exit! [Esc]", "Programm Befehle:   exit = Exit [Esc]"},
    {"Label31", kYellow,
     "Morse-Chat: Im Chat kann nur gemorst werden. Mit nur einer Maus-Taste Steuerbar oder einer "
     "Drei-Tasten-Maus. Oder mit Zwei Tasten-Maus. Wie auch alleine über die Tastatur.",
     "Morse-Chat:   mchat =         [Morse-Chat], [Alt+M]-Taste."},
    {"Label10", kYellow,
     "Handicap-Einstellung: Hilft Ihnen das geeignete Programm Fenster zu finden!", std::nullopt},
    {"Label17", kYellow, "Verschiedene Kommunikations Hilfsmittel. Für behinderte Menschen!",
     std::nullopt},
    {"Label14", std::nullopt,
     "Quillet Kommunikations Software. S/W Germany. Mit Klick zur Homepage! www.quillet-kv.de",
     std::nullopt},
    {"Picture9", std::nullopt,
     "Fenster verstecken: Öffnen mit Doppelklick auf das Gelbe Symbol am unteren rechten "
     "Bildschirm Rand!",
     std::nullopt},
};

struct HoverTest : testing::LaunchFixture {
  void hover(Control& control) {
    // The hover is a mouse move with the left button at point (1, 1).
    rt.run([&] { rt.fire(control.MouseMove, MouseButton::Left, 0, 1.0, 1.0); });
  }
  void hover(const std::string& name) { hover(*start().control(name)); }
};

TEST_F(HoverTest, EachLinkColoursItselfAndTellsWhatItDoes) {
  for (const HoverCase& c : kHovers) {
    SCOPED_TRACE(c.link);
    Form1& w = start();
    Control& link = *w.control(c.link);
    // The colour and the hint are reset before each hover, so an earlier case's result cannot
    // satisfy a later case's expectation.
    rt.run([&] {
      link.setForeColor(kSystemWindow);
      w.Label21.setCaption(u"vorher");
    });
    hover(c.link);
    EXPECT_EQ(link.foreColor(), c.colour.value_or(kSystemWindow));
    EXPECT_EQ(toUtf8(w.Label16.caption()), c.sentence);
    // Each hover sentence is also copied into the help window's line HLabel1.
    EXPECT_EQ(toUtf8(rt.form<hilfe1>().HLabel1.caption()), c.sentence) << "into the help line";
    EXPECT_EQ(toUtf8(w.Label21.caption()), c.hint.value_or("vorher"));
  }
}

TEST_F(HoverTest, TheMailLinkOnlyLightsUp) {
  Form1& w = start();
  const Text before = w.Label16.caption();
  // Label13 turns yellow but leaves the status sentence as it was.
  hover(w.Label13);
  EXPECT_EQ(w.Label13.foreColor(), kYellow);
  EXPECT_EQ(w.Label16.caption(), before);
}

// With automatic reading on, every new sentence is spoken; the same one again is not.
TEST_F(HoverTest, TheSameLinkTwiceHandsItsSentenceOverOnce) {
  // Check1 of the help window switches on automatic reading; advancing by zero seconds lets that
  // take effect before the log is counted.
  rt.run([] { form<hilfe1>().Check1.setValue(1); });
  rt.advance(0);
  auto spoken = [&] { return rt.log().of("speech").size(); };
  const std::size_t before = spoken();
  hover("Label1");
  rt.advance(0);
  const std::size_t once = spoken();
  EXPECT_GT(once, before);
  hover("Label1");
  rt.advance(0);
  EXPECT_EQ(spoken(), once);
  hover("Label18");
  hover("Label1");
  rt.advance(0);
  // once - before is what one hand-over adds to the log. Hovering Label18 and then Label1 gives
  // two new sentences in a row. If one hand-over adds 1 entry and before is 4, the expected count
  // is 5 + 2 = 7.
  EXPECT_EQ(spoken(), once + 2 * (once - before));
}

TEST_F(HoverTest, BackOnThePictureEveryHighlightGoesButTheSentenceStays) {
  Form1& w = start();
  // Every link is hovered first, so each one that colours itself starts out highlighted.
  for (const HoverCase& c : kHovers) hover(c.link);
  hover(w.Label13);
  hover(w.Check3);
  // These are the other states that hovering Picture1 must undo.
  rt.run([&] {
    w.Label7.setCaption(u"Play");
    w.Text1.setForeColor(kBlack);
    w.Text1.setBackColor(kYellow);
    w.Check5.setForeColor(kRed);
    w.Check6.setForeColor(kRed);
  });
  const Text sentence = w.Label16.caption();
  hover(w.Picture1);
  for (const char* name :
       {"Label18", "Label1",  "Label6", "Label2",  "Label9",  "Label8",  "Label4",
        "Label19", "Check3",  "Label3", "Label5",  "Label12", "Label13", "Label10",
        "Label31", "Label29", "Check7", "Label17", "Label26", "Check4"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(w.control(name)->foreColor(), kSystemWindow);
  }
  EXPECT_EQ(w.Label7.caption(), u"");
  EXPECT_EQ(w.Label21.caption(), u"");
  // Text1 ends up yellow on black, the reverse of the black on yellow set above.
  EXPECT_EQ(w.Text1.foreColor(), kYellow);
  EXPECT_EQ(w.Text1.backColor(), kBlack);
  EXPECT_FALSE(w.Picture10.visible());
  EXPECT_EQ(w.Check5.foreColor(), kYellow);
  EXPECT_EQ(w.Check6.foreColor(), kYellow);
  // Picture1 resets the highlights but leaves the last sentence in Label16.
  EXPECT_EQ(w.Label16.caption(), sentence);
}

// ---- The e-mail question ----

struct MailQuestionCase {
  const char* path;
  std::vector<int> answers;
  std::vector<std::string> boxes;
  std::vector<std::string> opened;
};

// These are the texts of the two message boxes, as they appear in the msgbox log.
const std::string kAsk = "Quillet: Benötigen Sie ein Programm zum eMail lesen ?";
const std::string kHome = "Quillet: Wollen Sie zur Homepage von www.quillet-kv.de ";

// Cancel on the first question leads to the home-page question, as No does. A second No opens
// nothing.
const MailQuestionCase kMailPaths[] = {
    {"yes",
     {mb::Yes},
     {kAsk},
     {"open mailto:info@quillet-kv.de?subject=eMail lesen mit Quillet-KV&body=:"}},
    {"no, then home page", {mb::No, mb::Yes}, {kAsk, kHome}, {"open www.quillet-kv.de/kv"}},
    {"cancel, then home page", {mb::Cancel, mb::Yes}, {kAsk, kHome}, {"open www.quillet-kv.de/kv"}},
    {"no, no", {mb::No, mb::No}, {kAsk, kHome}, {}},
};

TEST_F(OpenersTest, TheMailQuestionsFourPaths) {
  for (const MailQuestionCase& c : kMailPaths) {
    SCOPED_TRACE(c.path);
    // The log is cleared for each path, so the boxes and shell entries compared belong to this
    // path only.
    rt.log().clear();
    // The answers are queued before the click, in the order the boxes ask.
    for (int answer : c.answers) boxes.answer(answer);
    clickLink("Label13");
    EXPECT_EQ(logged("msgbox"), c.boxes);
    EXPECT_EQ(logged("shell"), c.opened);
  }
}

// The two arrow keys after the mail link reach our own focused control.
TEST_F(OpenersTest, TheArrowKeysAfterTheMailLinkStayInTheProgram) {
  Form1& w = start();
  rt.run([&] {
    for (const char16_t* item : {u"a", u"b", u"c", u"d"}) w.List1.addItem(item);
    // List1 starts at index 0 and has the focus, so ending at index 2 shows that both arrow keys
    // reached it.
    w.List1.setListIndex(0);
    w.List1.setFocus();
  });
  boxes.answer(mb::Yes);
  clickLink("Label13");
  // Advancing by zero seconds lets the keys sent after the mail link be delivered.
  rt.advance(0);
  EXPECT_EQ(w.List1.listIndex(), 2);
}

// The aids page is the program folder's, wherever the program was started from.
TEST_F(OpenersTest, TheAidsLinkOpensThePageOfTheProgramFolder) {
  clickLink("Label17");
  EXPECT_EQ(
      logged("shell"),
      std::vector<std::string>{"open " + (programFolder / "hilfe1" / "hilfsmittel.html").string()});
}

TEST_F(OpenersTest, TheMakerLinkOpensTheHomePage) {
  clickLink("Label14");
  EXPECT_EQ(logged("shell"), std::vector<std::string>{"open www.quillet-kv.de"});
}

// ---- Into the tray ----

TEST_F(OpenersTest, ThePictureHidesTheStartWindowAndTheIconBringsItBackInPlace) {
  rt.run([&] { start().Picture9.userClick(); });
  EXPECT_FALSE(start().visible());
  EXPECT_TRUE(rt.isOpen<Form1>());
  // The tray icon's double click shows the start window again at its old place, L and T.
  fakes.tray.doubleClicked();
  EXPECT_TRUE(start().visible());
  EXPECT_EQ(start().left(), L);
  EXPECT_EQ(start().top(), T);
}

// Without a notification area nothing could bring the program back.
TEST_F(OpenersTest, WithoutATrayTheStartWindowStaysAndItsCloseEndsTheProgram) {
  // Without a host for the tray, clicking Picture9 must not hide the only window.
  fakes.tray.hostPresent = false;
  rt.run([&] { start().Picture9.userClick(); });
  EXPECT_TRUE(start().visible());
  // A close from the control menu then ends the program, which the fixture records in quit.
  rt.run([&] { start().unload(UnloadMode::ControlMenu); });
  EXPECT_TRUE(quit);
}

TEST_F(OpenersTest, WithATrayAClosedStartWindowLeavesTheProgramRunning) {
  // With a tray, the same close keeps the program running and leaves the tray icon in place.
  rt.run([&] { start().unload(UnloadMode::ControlMenu); });
  EXPECT_FALSE(quit);
  EXPECT_TRUE(fakes.tray.present());
}

}  // namespace
}  // namespace qkv
