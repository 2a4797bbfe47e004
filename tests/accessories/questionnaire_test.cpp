// The handicap questionnaire: answers and their hints, the scan's status, speech and program
// list, the launchers by label and key, its keys and its hover help.
#include "accessories/questionnaire.h"

#include <set>

#include "accessories/clipboard_monitor.h"
#include "accessories/email_window.h"
#include "accessories/mouse_keyboard.h"
#include "accessories/two_switch_pad.h"
#include "frame/help_window.h"
#include "frame/launch_fixture.h"

namespace qkv {
namespace {

using Lines = std::vector<std::string>;
// The start window's left and top, from which the launch table's expected positions are counted.
constexpr int L = testing::LaunchFixture::kStartLeft, T = testing::LaunchFixture::kStartTop;

const char* const kHealthy = "speak: Das freut mich, das Sie gesund sind!";
const char* const kBlind =
    "speak: Sie sind Blind. Mit der [F2]-Taste: Kann der Klickbutton unter der Maus vorgelesen "
    "werden!";

struct QuestionnaireTest : testing::LaunchFixture {
  // Ticks in the help window are cleared, the questionnaire is opened from start Label10, and the
  // queued events run. The log is then cleared, so tests see only their own lines.
  QuestionnaireTest() {
    rt.run([&] {
      rt.form<hilfe1>().Check1.setValue(0);
      rt.form<hilfe1>().Check2.setValue(0);
      start().Label10.userClick();
    });
    rt.advance(0);
    rt.log().clear();
  }
  fragen& window() { return rt.form<fragen>(); }
  void click(Control& control) {
    rt.run([&] { control.userClick(); });
  }
  void key(int code) {
    rt.run([&] { rt.userKey(KeyStroke::plain(code)); });
  }
  void hover(Control& control) {
    rt.run([&] { rt.fire(control.MouseMove, MouseButton::Left, 0, 1.0, 1.0); });
  }
  std::string helpLine() { return toUtf8(rt.form<hilfe1>().HLabel1.caption()); }
  std::string caption(const char* box) {
    // The boxes are found by name and cast to CheckBox to read their captions.
    return toUtf8(static_cast<CheckBox*>(window().control(box))->caption());
  }
  // The program labels as the scan left them: "Label7 green", "Label10 grey" (disabled), ...
  Lines programList() {
    Lines out;
    // The labels are listed in this fixed order, which the tables below follow.
    for (const char* name :
         {"Label7", "Label9", "Label8", "Label10", "Label11", "Label12", "Label13"}) {
      Control& label = *window().control(name);
      // kRecommended marks a label green and kUsable blue. A disabled label gets " grey" as well,
      // as in "Label13 green grey".
      std::string mark = label.foreColor() == kRecommended ? " green"
                         : label.foreColor() == kUsable    ? " blue"
                                                           : " other";
      if (!label.enabled()) mark += " grey";
      out.push_back(name + mark);
    }
    return out;
  }
};

// ---- The scan ----

struct ScanCase {
  const char* name;
  std::vector<const char*> ticked;
  std::string status;
  // The speech logged by the scan itself, after the log was cleared.
  Lines speech;        // during the scan
  Lines captions;      // Check1 to Check6
  Lines programs;      // as programList() gives them
  // Whether Label18 is shown after the scan.
  bool readAloudHint;  // Label18 shown
};

// The status names the answers in a fixed order, whatever the click order: "paralysed and blind"
// ticks Check5 and then Check1, and reads "Gelähmt, Blind, ". Check4 and Check6 answer the other
// way round, showing "Ja !" when unticked.
const ScanCase kScans[] = {
    {"nothing",
     {},
     "Status Gesund",
     {kHealthy},
     {"Nein !", "Nein !", "Nein !", "Ja !", "Nein !", "Ja !"},
     {"Label7 blue", "Label9 blue", "Label8 blue", "Label10 blue", "Label11 blue", "Label12 blue",
      "Label13 blue"},
     false},
    {"no mouse",
     {"Check4"},
     "No-Maus, Status Gesund",
     {kHealthy},
     {"Nein !", "Nein !", "Nein !", "Nein!", "Nein !", "Ja !"},
     {"Label7 green", "Label9 blue", "Label8 blue", "Label10 blue grey", "Label11 blue",
      "Label12 blue", "Label13 blue grey"},
     false},
    {"blind and deaf",
     {"Check1", "Check2"},
     "Gehörlos, Blind, ",
     {kBlind},
     {"Ja !", "Ja !", "Nein !", "Ja !", "Nein !", "Ja !"},
     {"Label7 blue", "Label9 blue", "Label8 blue", "Label10 blue grey", "Label11 blue grey",
      "Label12 blue", "Label13 blue grey"},
     false},
    {"paralysed and blind",
     {"Check5", "Check1"},
     "Gelähmt, Blind, ",
     {kBlind},
     {"Ja !", "Nein !", "Nein !", "Ja !", "Ja !", "Ja !"},
     {"Label7 blue", "Label9 blue", "Label8 green", "Label10 blue grey", "Label11 blue",
      "Label12 blue", "Label13 green grey"},
     false},
    {"mute and cannot read",
     {"Check3", "Check6"},
     "Stumm, ",
     {},
     {"Nein !", "Nein !", "Ja !", "Ja !", "Nein !", "Nein !"},
     {"Label7 blue grey", "Label9 blue", "Label8 blue", "Label10 blue", "Label11 green",
      "Label12 blue", "Label13 blue"},
     true},
    {"everything",
     {"Check1", "Check2", "Check3", "Check4", "Check5", "Check6"},
     "No-Maus, Gelähmt, Stumm, Gehörlos, Blind, ",
     {kBlind},
     {"Ja !", "Ja !", "Ja !", "Nein!", "Ja !", "Nein !"},
     {"Label7 green grey", "Label9 blue", "Label8 green", "Label10 blue grey", "Label11 green grey",
      "Label12 blue", "Label13 green grey"},
     false},
};

TEST_F(QuestionnaireTest, TheScanTurnsEachAnswerSetIntoStatusSpeechAndList) {
  for (const ScanCase& c : kScans) {
    SCOPED_TRACE(c.name);
    // Each case unloads and reopens the questionnaire and ticks its boxes. It then hides Form2, so
    // the scan must show the save prompt again.
    rt.run([&] {
      window().unload();
      start().Label10.userClick();
      for (const char* box : c.ticked) window().control(box)->userClick();
      rt.form<Form2>().hide();
    });
    rt.log().clear();
    click(window().Command6);
    EXPECT_EQ(toUtf8(window().Text1.text()), c.status);
    EXPECT_EQ(logged("speech"), c.speech);
    Lines captions;
    for (const char* box : {"Check1", "Check2", "Check3", "Check4", "Check5", "Check6"})
      captions.push_back(caption(box));
    EXPECT_EQ(captions, c.captions);
    EXPECT_EQ(programList(), c.programs);
    EXPECT_EQ(window().Label18.visible(), c.readAloudHint);
    EXPECT_EQ(toUtf8(window().Frame1.caption()), "Ergebnis:");
    EXPECT_TRUE(window().Command1.visible());
    EXPECT_TRUE(rt.form<Form2>().visible()) << "the save prompt";
  }
}

TEST_F(QuestionnaireTest, ASecondScanGivesTheSameAndAsksToSaveAgain) {
  // The second scan must give the same list, status and speech, and ask to save again.
  click(window().Check4);
  click(window().Command6);
  const Lines first = programList();
  rt.run([&] { rt.form<Form2>().hide(); });
  rt.log().clear();
  click(window().Command6);
  EXPECT_EQ(programList(), first);
  EXPECT_EQ(toUtf8(window().Text1.text()), "No-Maus, Status Gesund");
  EXPECT_EQ(logged("speech"), Lines{kHealthy});
  EXPECT_TRUE(rt.form<Form2>().visible());
}

TEST_F(QuestionnaireTest, UntickingAfterAScanChangesTheListOnlyForTheParalysed) {
  click(window().Check5);
  click(window().Check1);
  click(window().Command6);
  const Lines marked = programList();
  // Unticking Check1 after the scan leaves the list as the scan marked it.
  click(window().Check1);
  EXPECT_EQ(programList(), marked);
  // Unticking Check5 turns Label8 blue at once, while Label13 stays green.
  click(window().Check5);
  EXPECT_EQ(window().Label8.foreColor(), kUsable);
  EXPECT_EQ(window().Label13.foreColor(), kRecommended) << "until the next scan";
}

TEST_F(QuestionnaireTest, TypedStatusesAreAnsweredAloud) {
  struct Case {
    const char16_t* typed;
    Lines speech;
  };
  // Only the exact texts answer, with their capital letter and trailing space. "Status gesund" and
  // "Blind," give nothing.
  const Case cases[] = {
      {u"Status Gesund", {kHealthy}},
      {u"Blind, ", {kBlind}},
      {u"Status gesund", {}},
      {u"Blind,", {}},
  };
  for (const Case& c : cases) {
    rt.run([&] { window().Text1.setText(u""); });
    rt.log().clear();
    rt.run([&] {
      window().Text1.setFocus();
      // SendKeys types into the focused status line. The advance(0) after it lets the queued keys
      // run before the log is read.
      SendKeys(c.typed);
    });
    rt.advance(0);
    EXPECT_EQ(logged("speech"), c.speech) << toUtf8(Text(c.typed));
  }
}

// ---- Answers ----

TEST_F(QuestionnaireTest, EachAnswerTellsItsHintAndSpeaksWhatItAdvises) {
  struct Case {
    const char* box;
    const char* ticked;
    const char* unticked;
    const char* hint;  // shown while ticked
    Lines speech;      // at the tick
  };
  // Check4 and Check6 show "Nein !" when ticked. Check2 shows its hint Label5 but speaks nothing.
  // Check4 and Check5 show no hint.
  const Case cases[] = {
      {"Check1",
       "Ja !",
       "Nein !",
       "Label20",
       {"speak: Aktivieren Sie das Feld [Desktop]. Im Start Fenster.. .Mit der [F2]-Taste: Kann "
        "der Klickbutton unter der Maus vorgelesen werden. "}},
      {"Check3",
       "Ja !",
       "Nein !",
       "Label19",
       {"speak: Aktiviren Sie das Feld [Text sprechen], im Start-Fenster. Dann können Sie über "
        "die Tastatur Eingabe die Quillet Sprecherin Ihren Text vorlesen lassen. Sprechen nach "
        "[Enter] Klick!"}},
      {"Check2", "Ja !", "Nein !", "Label5", {}},
      {"Check4", "Nein !", "Ja !", nullptr, {}},
      {"Check5", "Ja !", "Nein !", nullptr, {}},
      {"Check6",
       "Nein !",
       "Ja !",
       "Label18",
       {"speak: Achtung:    Mit der [F2]-Taste: Kann der Klickbutton unter der Maus vorgelesen "
        "werden !"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    Control& box = *window().control(c.box);
    rt.log().clear();
    click(box);
    EXPECT_EQ(caption(c.box), c.ticked);
    EXPECT_EQ(logged("speech"), c.speech);
    if (c.hint) EXPECT_TRUE(window().control(c.hint)->visible());
    click(box);
    EXPECT_EQ(caption(c.box), c.unticked);
    if (c.hint) EXPECT_FALSE(window().control(c.hint)->visible());
  }
  // Check5 was ticked and unticked again, so Label8 ends blue.
  EXPECT_EQ(programList()[2], "Label8 blue");
}

TEST_F(QuestionnaireTest, NoMouseWritesItsAdviceWithoutSpeakingIt) {
  click(window().Check4);
  // Ticking Check4 puts its advice in the help line but speaks nothing.
  EXPECT_EQ(helpLine(),
            "Morsen+Sprechen [F5]:  Das Programm ist mit nur einer Taste steuerbar,  Zwei Tasten "
            "oder einer 3-Tastenmaus!  Hier können Sie durch morsen über die Sprecherin "
            "sprechen, oder einen Brief verfassen und ausdrucken! ");
  EXPECT_TRUE(logged("speech").empty());
  click(window().Check5);
  // A tick of Check5 turns Label8 green without a scan.
  EXPECT_EQ(window().Label8.foreColor(), kRecommended) << "at once, without a scan";
}

TEST_F(QuestionnaireTest, HintsActOnTheStartWindowAndOpenTheAidsPage) {
  rt.run([&] {
    // Ticking the three boxes shows their hints Label20, Label19 and Label5, and Label5 is then
    // clicked.
    for (CheckBox* box : {&window().Check1, &window().Check3, &window().Check2}) box->userClick();
  });
  // Label20 ticks the start window's Check3, and Label19 ticks its Check5.
  click(window().Label20);
  EXPECT_EQ(start().Check3.value(), 1);
  click(window().Label19);
  EXPECT_EQ(start().Check5.value(), 1);
  rt.log().clear();
  click(window().Label5);
  const std::string page = (programFolder / "hilfe1" / "hilfsmittel.html").string();
  // Label5 logs one shell "open" of the aids page under the program folder.
  EXPECT_EQ(logged("shell"), Lines{"open " + page});
  rt.log().clear();
  // Label18, though not shown here, still speaks its warning when clicked.
  click(window().Label18);
  EXPECT_EQ(logged("speech"),
            Lines{"speak: Achtung:    Mit der [F2]-Taste: Kann der Klickbutton unter der Maus "
                  "vorgelesen werden !"});
}

// ---- Launchers ----

struct LaunchCase {
  // A name starting with "F" counts as a key; any other names a control of the questionnaire.
  const char* trigger;  // a label, or "F5" to "F12"
  std::string window;
  // When unset, the position is not checked.
  std::optional<int> top, left;  // none: not placed
  const char* caption = nullptr;
  std::optional<int> height;
};

// A label and its key open the same window, sometimes in different layouts. Label8 puts the Morse
// window at top 50 with height 4830, while F5 uses T + 3000 and 4785. Label12 and F7 place it
// nowhere.
const LaunchCase kLaunches[] = {
    {"Label8", "morse", 50, L + 300, "Morsen + Sprechen", 4830},
    {"F5", "morse", T + 3000, L + 300, "Morsen + Sprechen", 4785},
    {"Label9", "morse", T + 4200, L + 300, "Morsen-Audio", 3630},
    {"F6", "morse", T + 3300, L + 300, "Morsen-Audio", 4095},
    {"Label12", "morse", std::nullopt, std::nullopt, "Zwischenablage Morsen ", 3630},
    {"F7", "morse", std::nullopt, std::nullopt, "Zwischenablage Morsen ", 3630},
    {"Label7", "morse", 50, L + 300, "Morsen Audio: Im Diktier Modus Morsen !", 3630},
    {"F8", "morse", T + 3300, L + 300, "Morsen Audio: Im Diktier Modus Morsen !", 4095},
    {"Label11", "Zwischablage"},
    {"F9", "Zwischablage"},
    {"Label13", "arabisch1", T + 3100, L + 900},
    {"F10", "arabisch1", T + 3100, L + 900},
    {"Label10", "zweikanal", T + 4505, L + 6500},
    {"F11", "zweikanal", T + 4205, L + 6580},
    {"F12", "kontakte"},
};

struct QuestionnaireLaunchTest : QuestionnaireTest {
  void trigger(const char* name) {
    // "F12" is read as key F(12) by atoi on the text after the "F".
    if (name[0] == 'F')
      key(key::F(std::atoi(name + 1)));
    else
      click(*window().control(name));
  }
};

TEST_F(QuestionnaireLaunchTest, EachLabelAndKeyOpensItsWindowInItsLayout) {
  for (const LaunchCase& c : kLaunches) {
    SCOPED_TRACE(c.trigger);
    rt.run([&] {
      // Every form but the start, help, settings and questionnaire windows is unloaded, so each
      // trigger opens its window afresh.
      for (Form* open : rt.openForms())
        if (open->name() != "Form1" && open->name() != "hilfe1" && open->name() != "Form2" &&
            open->name() != "fragen")
          open->unload();
      window().show();
    });
    trigger(c.trigger);
    ASSERT_TRUE(rt.isOpen(c.window));
    Form& opened = rt.formNamed(c.window);
    EXPECT_TRUE(opened.visible());
    // Each position, caption and height is compared only where the row gives one.
    if (c.top) EXPECT_EQ(opened.top(), *c.top);
    if (c.left) EXPECT_EQ(opened.left(), *c.left);
    if (c.caption) EXPECT_EQ(toUtf8(opened.caption()), c.caption);
    if (c.height) EXPECT_EQ(opened.height(), *c.height);
    // Of the audio layouts only the key's writes the help label.
    if (c.window == "morse")
      EXPECT_EQ(rt.form<morse>().Label22.caption() == u"RRRRR", std::string(c.trigger) == "F6");
  }
}

TEST_F(QuestionnaireLaunchTest, DisabledLabelsTakeNoClickButTheirKeysStillOpen) {
  // Blind and no mouse, scanned, disable both Label10 and Label13.
  click(window().Check1);
  click(window().Check4);
  click(window().Command6);
  ASSERT_FALSE(window().Label10.enabled());
  ASSERT_FALSE(window().Label13.enabled());
  rt.run([&] {
    rt.form<Form2>().hide();  // the save prompt answered
    window().show();
  });
  // Clicks on the disabled labels open neither window.
  click(window().Label10);
  click(window().Label13);
  EXPECT_FALSE(rt.isOpen<zweikanal>());
  EXPECT_FALSE(rt.isOpen<arabisch1>());
  // F11 opens the pad, and the questionnaire is then shown again, so that F10 reaches it.
  key(key::F(11));
  rt.run([&] { window().show(); });  // back from the pad
  key(key::F(10));
  EXPECT_TRUE(rt.isOpen<zweikanal>());
  EXPECT_TRUE(rt.isOpen<arabisch1>());
  EXPECT_TRUE(rt.form<arabisch1>().visible());
}

// ---- Keys, the end and hover ----

TEST_F(QuestionnaireTest, EscClosesAloneAndEndeShowsTheStartWindow) {
  rt.run([&] { start().hide(); });
  // Escape closes only the questionnaire; the hidden start window stays hidden.
  key(key::Escape);
  EXPECT_FALSE(rt.isOpen<fragen>());
  EXPECT_FALSE(start().visible());

  rt.run([&] { start().Label10.userClick(); });
  EXPECT_FALSE(window().Command1.visible()) << "a new questionnaire starts from its questions";
  // Reopened, the questionnaire shows its first captions again, "Nein ?", rather than the scan's.
  EXPECT_EQ(caption("Check1"), "Nein ?");
  click(window().Command6);
  rt.run([&] { start().hide(); });
  // Ende, shown after the scan, closes the questionnaire and shows the start window.
  click(window().Command1);
  EXPECT_FALSE(rt.isOpen<fragen>());
  EXPECT_TRUE(start().visible());
}

TEST_F(QuestionnaireTest, OpensOnTheStatusLineAndEndeLeadsTheTabOrderOnceShown) {
  auto order = [&] {
    Lines names;
    // Records the focused control, or "none", before each of eight tabs. The list therefore begins
    // where the focus stood when the window opened.
    for (int i = 0; i < 8; ++i) {
      names.push_back(rt.focused() ? rt.focused()->name() : "none");
      rt.run([&] { rt.tab(1); });
    }
    return names;
  };
  EXPECT_EQ(order(), (Lines{"Text1", "Command6", "Check6", "Check5", "Check4", "Check3", "Check2",
                            "Check1"}));
  click(window().Command6);
  rt.run([&] { window().Command1.setFocus(); });
  // Once Ende has the focus, the next tab goes to the status line.
  EXPECT_EQ(order()[1], "Text1");
}

TEST_F(QuestionnaireTest, HoverWritesEachControlsSentence) {
  click(window().Check6);
  rt.run([&] { window().Text1.setText(u"Stumm, "); });
  struct Case {
    Control& control;
    std::string line;
  };
  // Some sentences take in the present state. Label1 ends with Check1's caption "Nein ?". Label17
  // adds the "Nein !" of the ticked Check6. Command6 and Text1 repeat the status "Stumm, ".
  const Case cases[] = {
      {window().Check6, "Nein !"},
      {window().Label1, "Sind Sie Blind ? Nein ?"},
      {window().Label17,
       "Können Sie lesen? Nein ! Mit der [F2]-Taste: Kann der Klickbutton unter der Maus "
       "vorgelesen werden. "},
      {window().Label13, "Maus Tastatur [F10]."},
      {window().Frame1, " Geeignete Programme: "},
      {window().Command6,
       "OK: Ihr Status ist: Stumm,  In der unteren Liste finden Sie die geeignete "
       "Programm-Fenster!"},
      {window().Text1, "Status: Stumm, "},
      {window().Command1, "Fenster schließen, beenden!"},
  };
  for (const Case& c : cases) {
    hover(c.control);
    EXPECT_EQ(helpLine(), c.line) << c.control.name();
  }
}

TEST_F(QuestionnaireTest, LinksShowThePointingHand) {
  // Label20, Label5 and Label10 show the hand picture. Label18, which also acts when clicked,
  // shows none.
  for (Control* link :
       {static_cast<Control*>(&window().Label20), static_cast<Control*>(&window().Label5),
        static_cast<Control*>(&window().Label10)})
    EXPECT_EQ(toUtf8(link->mouseIcon()), "bilder/hand.png") << link->name();
  EXPECT_TRUE(window().Label18.mouseIcon().empty());
}

}  // namespace
}  // namespace qkv
