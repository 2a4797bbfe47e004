// The mouse keyboard's mail row: the three target boxes and their cascade, the copy into the
// e-mail window at every change of the typing field, F9, reading, sending and the row's colour.
#include <fstream>

#include "accessories/email_window.h"
#include "accessories/mouse_keyboard_fixture.h"
#include "morse/morse_window.h"

namespace qkv {
namespace {

using testing::MouseKeyboardFixture;

struct MouseKeyboardMailTest : MouseKeyboardFixture {
  // The mail tests can open the Morse window; this writes the page that window loads into the
  // program folder.
  MouseKeyboardMailTest() { std::ofstream(programFolder / "mco") << "<html>"; }
  kontakte& mail() { return rt.form<kontakte>(); }
  // value defaults to 1, so a call with just the box ticks it; 0 unticks it.
  void tick(CheckBox& box, int value = 1) {
    rt.run([&] { box.setValue(value); });
  }
  // A key on the keyboard, brought to the front first: a mode's choice prompted to save.
  void keyDown(int code) {
    rt.run([&] {
      keyboard().show();
      rt.userKey(KeyStroke::plain(code));
    });
  }
  std::string to() { return toUtf8(mail().Text1.text()); }
  std::string subject() { return toUtf8(mail().Text2.text()); }
  std::string body() { return toUtf8(mail().Text3.text()); }
  std::vector<int> ticks() {
    // The order is recipient, subject, body: Check2 feeds Text1, Check3 feeds Text2 and Check5
    // feeds Text3, as the first test pairs them.
    return {keyboard().Check2.value(), keyboard().Check3.value(), keyboard().Check5.value()};
  }
};

TEST_F(MouseKeyboardMailTest, TheTickedFieldFollowsEveryChangeOfTheTypingField) {
  struct Case {
    CheckBox arabisch1::*box;
    TextBox kontakte::*field;
  };
  // Each pair maps a box to the e-mail field it fills, through pointers to members. The boxes are
  // ticked one after another without unticking, and only the last stays ticked at the end.
  for (const Case c :
       {Case{&arabisch1::Check2, &kontakte::Text1}, Case{&arabisch1::Check3, &kontakte::Text2},
        Case{&arabisch1::Check5, &kontakte::Text3}}) {
    tick(keyboard().*c.box);
    click("Label20");
    click("Label15");
    // The field holds "ha" after the two keys. Its whole text is copied at each change, so the
    // target reads "ha" and not "hha".
    EXPECT_EQ(toUtf8((mail().*c.field).text()), "ha") << "replaced, not appended";
    EXPECT_TRUE(keyboard().Text1.hasFocus());
    click("Label40");  // "DeL*.*"
    // Clearing the typing field copies the empty text as well.
    EXPECT_EQ(toUtf8((mail().*c.field).text()), "");
  }
  EXPECT_EQ(ticks(), (std::vector<int>{0, 0, 1})) << "one target at a time";
}

TEST_F(MouseKeyboardMailTest, WithNoBoxTickedTheEMailWindowIsNotTouched) {
  click("Label20");
  // With nothing ticked, the e-mail window is never even created.
  EXPECT_FALSE(rt.isOpen<kontakte>());
}

// ":Betreff." while ":An." is ticked: ":An." is unticked and runs its own steps, the typing field
// and with it the subject are emptied, and the recipient stays as typed.
TEST_F(MouseKeyboardMailTest, TickingTheSubjectOverTheRecipient) {
  tick(keyboard().Check2);
  type(u"a@b.de");
  rt.run([&] { mail().Text2.setText(u"alter Betreff"); });
  rt.run([&] {
    // The keyboard starts at top 1200 and the e-mail window is hidden, so both of the moves that
    // follow can be seen.
    keyboard().setTop(1200);
    mail().hide();
  });
  tick(keyboard().Check3);
  EXPECT_EQ(ticks(), (std::vector<int>{0, 1, 0}));
  // Unticking ":An." moved the keyboard to top 4695 and showed the e-mail window again.
  EXPECT_EQ(keyboard().top(), 4695);
  EXPECT_TRUE(mail().visible());
  EXPECT_EQ(typed(), "");
  EXPECT_EQ(subject(), "");
  EXPECT_EQ(to(), "a@b.de");
}

TEST_F(MouseKeyboardMailTest, UntickingTheRecipientAlsoMovesTheKeyboardAndDocksTheEMailWindow) {
  tick(keyboard().Check2);
  rt.run([&] {
    keyboard().move(2000, 9000);
    mail().move(0, 0);
    mail().hide();
  });
  // now() is the run's simulated clock, so the tolerance of 1e-6 demands a wait of exactly 0.2
  // seconds.
  const double start = now();
  tick(keyboard().Check2, 0);
  EXPECT_NEAR(now() - start, 0.2, 1e-6) << "the wait of the box's own step";
  EXPECT_EQ(keyboard().top(), 4695);
  EXPECT_EQ(keyboard().left(), 2000);
  EXPECT_TRUE(mail().visible());
  // The e-mail window docks only after a further wait, 30 twips above and 1 twip left of the
  // keyboard: top 4695 - 4665 = 30 and left 2000 - 1 = 1999.
  rt.advance(0.5);
  EXPECT_EQ(mail().top(), 4695 - 4665);
  EXPECT_EQ(mail().left(), 2000 - 1);
  EXPECT_TRUE(keyboard().Text1.hasFocus());
}

TEST_F(MouseKeyboardMailTest, F9OverTheBodyChoosesTheRecipientAndEmptiesItButNotTheBody) {
  tick(keyboard().Check5);
  type(u"Hallo Welt");
  EXPECT_EQ(body(), "Hallo Welt");
  int reached = 0;
  // The field's KeyDown handler is replaced by a counter, to show that F9 still reaches the
  // focused field once.
  keyboard().Text1.KeyDown = [&](int&, int) { ++reached; };
  keyDown(key::F(9));
  EXPECT_EQ(ticks(), (std::vector<int>{1, 0, 0}));
  EXPECT_EQ(typed(), "");
  EXPECT_EQ(to(), "");
  EXPECT_EQ(body(), "Hallo Welt");
  EXPECT_TRUE(mail().visible());
  EXPECT_EQ(reached, 1) << "F9 goes on to the focused field";
}

TEST_F(MouseKeyboardMailTest, TheRecipientTickedOverNoOtherBoxChangesNoFieldUntilTheNextChange) {
  rt.run([&] { mail().Text1.setText(u"alt@b.de"); });
  type(u"neu");
  // With the caret at the end, the "." of Label51 is appended, and the whole "neu." is copied to
  // the recipient.
  rt.run([&] { keyboard().Text1.setSelStart(3); });
  tick(keyboard().Check2);
  EXPECT_EQ(to(), "alt@b.de");
  click("Label51");
  EXPECT_EQ(to(), "neu.");
}

// Clicks during the 0.2-second waits change the field again and copy nested inside the copy that
// waits; the body ends equal to the typing field.
TEST_F(MouseKeyboardMailTest, ClicksInsideTheWaitsCopyNestedAndTheBodyEndsEqual) {
  tick(keyboard().Check5);
  // A second passes first so that the tick's own steps have finished before the clicks begin.
  rt.advance(1);
  const char* keys[] = {"Label20", "Label15", "Label23", "Label23", "Label9", "Label26"};
  const double start = now();
  for (int i = 0; i < 6; ++i)
    rt.loop().schedule(toMicros(start + 0.05 * i), [this, label = keys[i]] { click(label); });
  rt.advance(2);
  EXPECT_EQ(typed(), "hallo ");
  EXPECT_EQ(body(), "hallo ");
}

TEST_F(MouseKeyboardMailTest, LesenReadsOrPlaysTheEMailByTheModeAndRenamesItself) {
  rt.run([&] {
    mail().Text1.setText(u"a@b.de");
    mail().Text3.setText(u"Hallo");
  });
  struct Case {
    int mode;
    bool speaks, plays;
    const char* caption;
  };
  // Mode 1 and mode 3 play Morse, and mode 0 speaks. The hidden mode 2 does neither, yet it still
  // renames Command9 to "Morsen ".
  const Case cases[] = {{1, false, true, "Morsen "},
                        {0, true, false, "Lesen [F5]"},
                        {3, false, true, "Morsen "},
                        {2, false, false, "Morsen "}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    rt.run([&] { keyboard().Option1[c.mode].setValue(true); });
    rt.log().clear();
    // Any Morse still playing is stopped and the log is cleared, so each case sees only what its
    // own F5 did.
    if (rt.isOpen<morse>()) rt.run([&] { rt.form<morse>().Command18.press(); });
    keyDown(key::F(5));
    rt.advance(1);
    EXPECT_EQ(!logged("speech").empty(), c.speaks);
    EXPECT_EQ(rt.isOpen<morse>() && rt.form<morse>().List6.listCount() > 0, c.plays);
    EXPECT_EQ(toUtf8(keyboard().Command9.caption()), c.caption);
  }
}

// Option1[1] would make F5 play Morse, yet F7 still speaks.
TEST_F(MouseKeyboardMailTest, F7ReadsTheEMailAloudInEveryMode) {
  rt.run([&] {
    mail().Text1.setText(u"a@b.de");
    keyboard().Option1[1].setValue(true);
  });
  rt.log().clear();
  keyDown(key::F(7));
  EXPECT_FALSE(logged("speech").empty());
}

TEST_F(MouseKeyboardMailTest, TheRowIsYellowFromItsLabelUntilSendenEvenWhenSendingIsRefused) {
  std::vector<Control*> row{&keyboard().Label70,  &keyboard().Label71, &keyboard().Check2,
                            &keyboard().Check3,   &keyboard().Check5,  &keyboard().Command5,
                            &keyboard().Command3, &keyboard().Command9};
  // A click on Label71 turns all eight controls of the row yellow.
  rt.run([&] { rt.fire(keyboard().Label71.Click); });
  for (Control* control : row) EXPECT_EQ(control->backColor(), kYellow) << control->name();
  // The answer is queued so the refusal's message box returns at once. The row turns white even
  // though the send was refused.
  boxes.answer(mb::Ok);
  rt.run([&] { keyboard().Command3.press(); });
  EXPECT_EQ(boxes.shown().size(), 1u) << "the e-mail window refuses the empty address";
  for (Control* control : row) EXPECT_EQ(control->backColor(), kWhite) << control->name();
}

// In the hidden e-mail mode Enter sends the e-mail.
TEST_F(MouseKeyboardMailTest, EnterInTheEMailModeSends) {
  // In the hidden mode 2, Label67 sends. With no address this shows the refusal's one box.
  rt.run([&] { keyboard().Option1[2].setValue(true); });
  boxes.answer(mb::Ok);
  click("Label67");
  EXPECT_EQ(boxes.shown().size(), 1u);
}

TEST_F(MouseKeyboardMailTest, HoverHelpOfTheRowNamesTheActiveTarget) {
  const std::string start =
      "eMail: [F9]: Ein geklickter Text kann in das eMail-Sende-Fenstern geschrieben werden. Mit "
      "der Aktivierung der entsprechenden Feldes! ";
  const std::string end = " Am Ende klicke [Übertragen]+[Senden]!";
  // Label71's help puts the ticked field's name between the fixed start and end, and says nothing
  // is chosen when no box is ticked.
  hover(keyboard().Label71);
  EXPECT_EQ(helpLine(), start + "Nichts ist z.Z. ausgewählt!" + end);
  tick(keyboard().Check3);
  hover(keyboard().Label71);
  EXPECT_EQ(helpLine(), start + "[Betreff: Ist Aktiv]!" + end);
  const std::pair<Control*, const char*> rows[] = {
      {&keyboard().Check2, "An: Empfänger der Emailadresse."},
      {&keyboard().Check3, "Betreff: Zeile aktivieren!"},
      {&keyboard().Check5, "Nachricht: Ihre Mitteilung an den Empfänger aktivieren!"},
      {&keyboard().Command3,
       "Senden: Der geschrieben Text wird abgeschickt an die im [An]- Feld geschrieben Adresse!"},
  };
  for (const auto& [control, text] : rows) {
    hover(*control);
    EXPECT_EQ(helpLine(), text);
  }
  // In the starting speech mode Command9's help and tooltip speak of reading. After Option1[3] is
  // chosen, the next hover's tooltip speaks of Morse.
  hover(keyboard().Command9);
  EXPECT_EQ(helpLine(),
            "Lesen [F5]: Spricht oder Morst, Ihnen das gesamte geschrieben Mail vor. Oder mit "
            "der[F5]-Taste. Lesen [F5] ist aktiv!");
  EXPECT_EQ(toUtf8(keyboard().Command9.toolTip()), "eMail lesen");
  rt.run([&] { keyboard().Option1[3].setValue(true); });
  hover(keyboard().Command9);
  EXPECT_EQ(toUtf8(keyboard().Command9.toolTip()), "eMail morsen");
}

}  // namespace
}  // namespace qkv
