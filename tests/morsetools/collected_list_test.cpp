// The collected list: each translation read aloud and emptied, or collected and routed.
#include "morse/morse_fixture.h"

namespace qkv {
namespace {

// at() takes a time counted from start, so now() - start + 3 is three seconds after the write,
// past the translation delay.
struct CollectedListTest : ::testing::Test, testing::MorseWorld {
  void translate(const char16_t* line) {
    rt.run([&] { window().Text1.setText(line); });
    at(now() - start + 3);
  }
};

TEST_F(CollectedListTest, ReadingAloudSpeaksTheListAndEmptiesItButTheListTextStays) {
  // Reading aloud is the default: "hi" goes to the help file and to speech.
  translate(u" .... .. ");
  EXPECT_EQ(helpFile(), "hi\r\n");
  EXPECT_EQ(logged("speech"), std::vector<std::string>{"speak: hi"});
  EXPECT_EQ(window().List1.listCount(), 0);
  EXPECT_EQ(window().Label4.caption(), u"hi\r\n");
}

TEST_F(CollectedListTest, CollectingKeepsEveryTranslationAndRoutesTheManualText) {
  // Option1[1] switches to collecting, so each translation is kept in List1.
  rt.run([&] { window().Option1[1].setValue(true); });
  rt.log().clear();
  translate(u" .... .. ");
  translate(u" -.. ..- ");
  EXPECT_EQ(window().List1.items(), (std::vector<Text>{u"hi", u"du"}));
  // Label4 joins every entry, each one followed by "\r\n".
  EXPECT_EQ(window().Label4.caption(), u"hi\r\ndu\r\n");
  EXPECT_EQ(window().Label22.caption(), u"Den  gemorsten Text lesen");
  EXPECT_EQ(logged("speech"), std::vector<std::string>{});
}

TEST_F(CollectedListTest, ForTheLetterTheManualTextIsHandedOver) {
  rt.run([&] {
    window().Text9.setText(u"Lieber Hans");
    // Choosing the letter also ticks collecting, and Label8 takes the manual text.
    window().Option3[1].setValue(true);
  });
  EXPECT_TRUE(window().Option1[1].value());
  EXPECT_EQ(window().Label8.caption(), u"Lieber Hans");
  EXPECT_EQ(window().Label22.caption(),
            u"Den gemorsten Text als Brief sammeln um ihn später auszudrucken ");
}

TEST_F(CollectedListTest, ChoosingReadingAloudSpeaksWhatWasCollected) {
  rt.run([&] { window().Option1[1].setValue(true); });
  translate(u" .- ");
  translate(u" -... ");
  rt.log().clear();
  rt.run([&] { window().Option1[0].setValue(true); });
  // Switching back speaks the collected entries joined by '|' and empties the list.
  EXPECT_EQ(logged("speech"), std::vector<std::string>{"speak: a|b"});
  EXPECT_EQ(window().List1.listCount(), 0);
}

// The route with "Brief schreiben": the manual text reaches the letter box 2 s after the hand-over,
// as the page renders it, and the user's clipboard keeps what it held.
struct HandOverCase {
  const char16_t* manual;
  const char16_t* letter;
};

class HandOverTest : public CollectedListTest,
                     public ::testing::WithParamInterface<HandOverCase> {};

// The hand-over must leave the clipboard as it was, which is why it is filled with "mine" first.
TEST_P(HandOverTest, TheLetterReceivesABlankAndTheRenderedTextTwoSecondsLater) {
  rt.clipboard().setText(u"mine");
  rt.run([&] {
    window().Text9.setText(GetParam().manual);
    window().Option3[1].setValue(true);
  });
  // One millisecond short of two seconds the letter is still empty, so the delay is exactly 2 s.
  at(1.999);
  EXPECT_EQ(window().Text7.text(), u"");
  at(2.0);
  EXPECT_EQ(window().Text7.text(), GetParam().letter);
  EXPECT_EQ(rt.clipboard().text(), u"mine");
}

// Line breaks and runs of blanks each become one blank, and a leading blank is added. So
// "abc\r\ndef\r\n" becomes " abc def".
INSTANTIATE_TEST_SUITE_P(Texts, HandOverTest,
                         ::testing::Values(HandOverCase{u"hallo", u" hallo"},
                                           HandOverCase{u"abc\r\ndef\r\n", u" abc def"},
                                           HandOverCase{u"  a   b  ", u" a b"},
                                           // Another user's chat line is never read as mark-up.
                                           HandOverCase{u"<b>x</b> & y", u" <b>x</b> & y"}));

// The second caption, written one second later, restarts the wait. Only " zwei" is pasted, and "
// eins" never.
TEST_F(CollectedListTest, TwoHandOversWithinTwoSecondsPasteOnceTheLaterText) {
  rt.run([&] { window().Label8.setCaption(u"eins"); });
  at(1.0);
  rt.run([&] { window().Label8.setCaption(u"zwei"); });
  at(5.0);
  EXPECT_EQ(window().Text7.text(), u" zwei");
}

// The repeated caption is not a change, so " eins" is not pasted a second time.
TEST_F(CollectedListTest, AnUnchangedHandOverTextHandsNothingOver) {
  rt.run([&] { window().Label8.setCaption(u"eins"); });
  at(3.0);
  rt.run([&] { window().Label8.setCaption(u"eins"); });
  at(6.0);
  EXPECT_EQ(window().Text7.text(), u" eins");
}

TEST_F(CollectedListTest, TheListTextHandedOverAfterClearingIsTheOneBeforeIt) {
  rt.run([&] { window().Option1[1].setValue(true); });
  translate(u" .- -... -.-. ");
  translate(u" -.. . ..-. ");
  // Clearing empties the list. The hand-over below still delivers the text from before the
  // clearing.
  press(window().Command3);
  EXPECT_EQ(window().List1.listCount(), 0);
  // Empties the letter so that only the handed-over text appears in it.
  rt.run([&] { window().Text7.setText(u""); });
  press(window().textuebertragen);
  at(now() - start + 2);
  EXPECT_EQ(window().Text7.text(), u" abc def");
}

// Removing by "lösche" and by the double click: the selected entry, or none.
struct RemoveCase {
  const char* name;
  // List index to select; -1 selects nothing.
  int selected;
  // true removes by double-click, and false by the "lösche" button.
  bool byDoubleClick;
  std::vector<Text> left;
  const char16_t* listText;
  const char16_t* letter;
};

class RemoveTest : public CollectedListTest, public ::testing::WithParamInterface<RemoveCase> {};

TEST_P(RemoveTest, RemovesTheSelectedEntryAndRebuildsTheListText) {
  const RemoveCase& c = GetParam();
  rt.run([&] {
    window().Option1[1].setValue(true);
    for (const char16_t* entry : {u"a", u"b", u"c"}) window().List1.addItem(entry);
    // -1 leaves the list without a selection, so the removal finds nothing to take.
    window().List1.setListIndex(c.selected);
    window().Text7.setText(u"Brief");
  });
  // Removal by button empties the letter, while the double-click keeps "Brief", as the cases
  // expect.
  if (c.byDoubleClick)
    rt.run([&] { rt.fire(window().List1.DblClick); });
  else
    press(window().ausListeentfern);
  EXPECT_EQ(window().List1.items(), c.left);
  EXPECT_EQ(window().Label4.caption(), c.listText);
  EXPECT_EQ(window().Text7.text(), c.letter);
  // Focus returns to the list after either way of removing.
  EXPECT_TRUE(window().List1.hasFocus());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RemoveTest,
    ::testing::Values(
        RemoveCase{"Selected", 1, false, {u"a", u"c"}, u"a\r\nc\r\n", u""},
        RemoveCase{"NoneSelected", -1, false, {u"a", u"b", u"c"}, u"a\r\nb\r\nc\r\n", u""},
        RemoveCase{"DoubleClickKeepsTheLetter", 0, true, {u"b", u"c"}, u"b\r\nc\r\n", u"Brief"}),
    [](const auto& info) { return std::string(info.param.name); });

// "hoch" and "runter" move the selection and stop at either end.
TEST_F(CollectedListTest, UpAndDownMoveTheSelectionWithinTheList) {
  rt.run([&] {
    for (const char16_t* entry : {u"a", u"b"}) window().List1.addItem(entry);
    window().List1.setListIndex(0);
  });
  struct Step {
    Button* button;
    int index;
  };
  // Up at the top stays at 0, and a second down at the bottom stays at 1.
  for (Step step : {Step{&window().hoch, 0}, Step{&window().runter, 1}, Step{&window().runter, 1},
                    Step{&window().hoch, 0}}) {
    press(*step.button);
    // Runs any zero-delay work that the press queued before the index is read.
    rt.advance(0);
    EXPECT_EQ(window().List1.listIndex(), step.index);
  }
}

TEST_F(CollectedListTest, ReadingTheListKeepsIt) {
  rt.run([&] {
    for (const char16_t* entry : {u"a", u"b"}) window().List1.addItem(entry);
  });
  // Writes the entries to the help file without removing them.
  press(window().speichernList2);
  EXPECT_EQ(helpFile(), "a\r\nb\r\n");
  EXPECT_EQ(window().List1.listCount(), 2);
}

TEST_F(CollectedListTest, TheListTakingTheFocusHoldsAPendingTranslation) {
  rt.run([&] { window().Text1.setText(u" .- "); });
  // Taking the focus before the delay ends keeps the translation from running, even five seconds
  // later.
  rt.run([&] { window().List1.setFocus(); });
  at(5.0);
  EXPECT_EQ(window().List1.listCount(), 0);
  EXPECT_EQ(window().Text1.text(), u" .- ");
}

// The caption changes at 0 and at 1 s, and the route runs at 3.0, two seconds after the last
// change.
TEST_F(CollectedListTest, TheRouteRunsOnceTwoSecondsAfterTheLastChangeOfTheListText) {
  rt.run([&] { window().Label4.setCaption(u"a"); });
  at(1.0);
  rt.run([&] { window().Label4.setCaption(u"b"); });
  // Blanks Label22 so that the route's write can be seen.
  rt.run([&] { window().Label22.setCaption(u""); });
  at(2.999);
  EXPECT_EQ(window().Label22.caption(), u"");
  at(3.0);
  EXPECT_EQ(window().Label22.caption(), u"Den  gemorsten Text lesen");
}

TEST_F(CollectedListTest, EitherReadAloudButtonColoursBothWhileItHasTheFocus) {
  rt.run([&] { window().Option1[1].setFocus(); });
  EXPECT_EQ(window().Label22.caption(), u"Automatisch das gemorste vorlesen !");
  // Focus on Option1[1] colours Option1[0] as well.
  EXPECT_EQ(window().Option1[0].backColor(), 0x0080FFFFu);
  rt.run([&] { window().List1.setFocus(); });
  // Focus elsewhere returns both buttons to the system button face.
  EXPECT_EQ(window().Option1[0].backColor(), kSystemButtonFace);
  EXPECT_EQ(window().Option1[1].backColor(), kSystemButtonFace);
}

}  // namespace
}  // namespace qkv
