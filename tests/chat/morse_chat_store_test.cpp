// The Morse chat's receiving side in virtual time: the poll, the store, the follow step, the modes
// and what a failed fetch leaves alone.
#include <algorithm>

#include "chat/morse_chat_fixture.h"

namespace qkv {
namespace {

using Cues = std::vector<testing::Cue>;
using Names = std::vector<std::string>;
using Texts = std::vector<Text>;

// Adds two counting helpers to the Morse chat fixture. Every check below reads the store, the cues
// or the log after running virtual time.
struct MorseChatStoreTest : testing::MorseChatFixture {
  // Counts exact matches only. For example, {"punkt-mm", "strich-mm", "punkt-mm"} with "punkt-mm"
  // gives 2.
  long count(const Names& names, const std::string& name) {
    return std::count(names.begin(), names.end(), name);
  }
  // Counts only the http log lines that equal "GET " + kChannel + " Quillet-KVM" exactly. A
  // request for another address, or with another agent text, is not counted.
  long channelRequests() {
    const auto requests = logged("http");
    return std::count(requests.begin(), requests.end(),
                      std::string("GET ") + kChannel + " Quillet-KVM");
  }
};

TEST_F(MorseChatStoreTest, TheFirstStartPlaysTheChannelsMessageAtOnceAndThenFollows) {
  serve(".-");
  // Keeps the start time so that cuesSince(from) ignores any cue logged before Start.
  const double from = start();
  rt.advance(0.5);
  EXPECT_EQ(store(), Texts{u".-"});
  EXPECT_EQ(cuesSince(from), (Cues{{"punkt-mm", 300}})) << "after the 0.2 s wait and the flash";
  EXPECT_FALSE(chat().Command39.visible());
  EXPECT_EQ(status(), "Start Morsen-Chat scannen..... ");
  rt.advance(4.0);
  // After four more seconds the dash of ".-" has played too. Only then does the follow flag come
  // on.
  EXPECT_EQ(cuesSince(from), (Cues{{"punkt-mm", 300}, {"strich-mm", 2400}}));
  EXPECT_EQ(chat().Check3.value(), 1) << "played to its end, the window follows";

  // The next message is stored and played in the poll that finds it.
  serve("...");
  // Takes the time after the first message so that the cues checked next belong only to the poll
  // that finds "...".
  const double before = now();
  // Three seconds is one poll interval, so exactly one further poll runs in this span.
  rt.advance(3.0);
  EXPECT_EQ(store(), (Texts{u".-", u"..."}));
  const Cues later = cuesSince(before);
  ASSERT_FALSE(later.empty());
  EXPECT_EQ(later.front().name, "punkt-mm");
  EXPECT_EQ(chat().Text3.text(), u"2");
}

// Runs to 15.05 s so that the polls at 0, 3, 6, 9, 12 and 15 s all happen, which makes 6 requests.
// The 0.05 s margin lets the poll at 15 s complete before the count.
TEST_F(MorseChatStoreTest, AnUnchangedChannelIsStoredAndPlayedOnce) {
  serve("...");
  const double from = start();
  until(from + 15.05);
  EXPECT_EQ(channelRequests(), 6) << "the poll at Start and one every 3 s";
  EXPECT_EQ(store(), Texts{u"..."});
  // "..." gives three dot cues. Exactly 3 means the unchanged text was played once, however many
  // polls saw it.
  EXPECT_EQ(count(cueNames(), "punkt-mm"), 3);
  EXPECT_EQ(chat().Label16.caption(), u"Morsen-Chat scannen......") << "each poll says so";
}

TEST_F(MorseChatStoreTest, AFailedFetchBetweenGoodOnesStoresAndPlaysNothing) {
  serve("-");
  start();
  rt.advance(4.0);
  // Each round fails for one interval and then serves the same "-" again for another. Three rounds
  // take 18 s in all.
  for (int status : {0, 500, 404}) {
    fail(status);
    rt.advance(3.0);
    serve("-");
    rt.advance(3.0);
  }
  EXPECT_EQ(store(), Texts{u"-"}) << "no empty entry, and the message is not new again";
  EXPECT_EQ(chat().Text13.text(), u"-");
  // The single dash cue is the one from the first poll. Neither the failures nor the return of "-"
  // after them plays anything.
  EXPECT_EQ(cueNames(), Names{"strich-mm"});
}

TEST_F(MorseChatStoreTest, AMessageDuringPlaybackWaitsForTheEndOfTheOneThatPlays) {
  serve("-- --");
  start();
  rt.advance(2.0);
  serve(".");
  // 2.0 s plus 1.5 s passes the poll at 3 s while "-- --" is still playing.
  rt.advance(1.5);  // the poll at 3 s finds it
  EXPECT_EQ(store(), (Texts{u"-- --", u"."}));
  EXPECT_EQ(count(cueNames(), "punkt-mm"), 0) << "only stored while the first one plays";
  rt.advance(12.0);
  // Four dashes for "-- --", then the stored dot, which plays only after the first message ends.
  EXPECT_EQ(cueNames(), (Names{"strich-mm", "strich-mm", "strich-mm", "strich-mm", "punkt-mm"}));
  // Label8 ends as the index of the entry that played last. Here that is the second entry, and in
  // the ten-thousand-entry test it is 9999.
  EXPECT_EQ(chat().Label8.caption(), u"1");
}

TEST_F(MorseChatStoreTest, InManualModeMessagesAreOnlyStoredUntilTheUserPicksOne) {
  // With the mode box cleared, the caption, the box text and the menu mark all switch to manual.
  rt.run([&] { chat().Check2.setValue(0); });
  EXPECT_EQ(chat().caption(), u"Morse-Chat: Manuell.");
  EXPECT_EQ(chat().Check2.caption(), u"Manuell abspielen.");
  EXPECT_FALSE(chat().Automatischabspielen1.checked());
  serve(".");
  start();
  rt.advance(5.0);
  serve("-");
  rt.advance(3.0);
  serve("..");
  rt.advance(6.0);
  EXPECT_EQ(store(), (Texts{u".", u"-", u".."}));
  // Three entries are stored, but the only cue is the dot of the first.
  EXPECT_EQ(cueNames(), Names{"punkt-mm"}) << "Start hands the oldest entry over, nothing more";

  // Clears the log so that cueNames() holds only what the user's pick plays.
  rt.log().clear();
  rt.run([&] {
    // Index 1 is "-". The double click plays it.
    chat().List2.setListIndex(1);
    chat().List2.DblClick();
  });
  rt.advance(3.0);
  EXPECT_EQ(cueNames(), Names{"strich-mm"});
  rt.log().clear();
  rt.run([&] {
    chat().List2.setFocus();
    // Index 2 is "..", so Enter must give two dot cues.
    chat().List2.setListIndex(2);
    rt.sendKey(KeyStroke::plain(key::Return));
  });
  rt.advance(3.0);
  EXPECT_EQ(cueNames(), (Names{"punkt-mm", "punkt-mm"})) << "Enter plays the entry too";
}

TEST_F(MorseChatStoreTest, ClearingTheStoreLetsTheNextPollPlayTheChannelAgain) {
  serve("-");
  start();
  rt.advance(4.0);
  rt.log().clear();
  // Clearing leaves two entries, "+++" and an empty one. Because the last entry no longer equals
  // the channel's "-", the next poll counts it as new.
  press(chat().Command28);
  EXPECT_EQ(store(), (Texts{u"+++", u""}));
  EXPECT_EQ(chat().Check3.value(), 1);
  rt.advance(5.0);
  // "-" is stored again behind the two placeholders and played, giving the single dash cue after
  // the log was cleared.
  EXPECT_EQ(store(), (Texts{u"+++", u"", u"-"}));
  EXPECT_EQ(cueNames(), Names{"strich-mm"});
}

TEST_F(MorseChatStoreTest, DeleteEmptiesTheStoreAndTheCountWaitsForTheFocus) {
  serve(".");
  start();
  rt.advance(4.0);
  rt.run([&] {
    chat().List2.setFocus();
    rt.sendKey(KeyStroke::plain(key::Delete));
  });
  // advance(0) runs the work that the key queued, without moving the clock.
  rt.advance(0);
  EXPECT_EQ(store(), Texts{});
  // The count label still shows 1 right after the delete.
  EXPECT_EQ(chat().Label7.caption(), u"1");
  rt.run([&] { chat().Text12.setFocus(); });
  // It shows 0 only once List2 gets the focus again.
  rt.run([&] { chat().List2.setFocus(); });
  EXPECT_EQ(chat().Label7.caption(), u"0");
}

// Command42 starts polling without Start's own immediate poll. At 2.9 s nothing has been fetched,
// and at 3.1 s the first timer poll has run.
TEST_F(MorseChatStoreTest, CollectingPollsWithoutTheStartSteps) {
  serve(".");
  press(chat().Command42);
  rt.advance(2.9);
  EXPECT_EQ(channelRequests(), 0) << "no poll at once";
  EXPECT_TRUE(chat().Command39.visible());
  rt.advance(0.2);
  EXPECT_EQ(channelRequests(), 1);
  EXPECT_EQ(store(), Texts{u"."});
}

TEST_F(MorseChatStoreTest, StopEndsThePollingAndKeepsTheStore) {
  serve(".");
  start();
  rt.advance(4.0);
  press(chat().Command38);
  EXPECT_TRUE(chat().Command39.visible());
  EXPECT_EQ(status(), "Morsen-Chat scannen beendet! ");
  const long before = channelRequests();
  rt.advance(10.0);
  EXPECT_EQ(channelRequests(), before);
  EXPECT_EQ(store(), Texts{u"."});
}

// Both presses happen in one run, so Stop comes before the fetch's answer. The answer is then
// dropped, and the busy pointer is reset to normal.
TEST_F(MorseChatStoreTest, StopDuringAFetchDropsItsAnswerAndTheBusyPointer) {
  serve(".");
  rt.run([&] {
    chat().Command39.press();
    chat().Command38.press();
  });
  rt.advance(1.0);
  EXPECT_EQ(store(), Texts{});
  EXPECT_EQ(logged("pointer"), (Names{"busy", "normal"}));
}

// Holds the text typed into the interval box and the timer interval expected from it.
struct IntervalCase {
  const char16_t* text;
  int interval;
};

class PollInterval : public MorseChatStoreTest,
                     public ::testing::WithParamInterface<IntervalCase> {};

TEST_P(PollInterval, TheBoxSetsThePollTimer) {
  rt.run([&] { chat().Text11.setText(GetParam().text); });
  EXPECT_EQ(chat().Timer6.interval(), GetParam().interval);
  EXPECT_EQ(status(), "Intervall: Suchen nach Neue-Mitteilungen... " + toUtf8(GetParam().text) +
                          " Millisekunden.");
}

// "5000" is taken as it stands. "abc" and "70000" both yield 3000. "0" yields 0.
INSTANTIATE_TEST_SUITE_P(Texts, PollInterval,
                         ::testing::Values(IntervalCase{u"5000", 5000}, IntervalCase{u"abc", 3000},
                                           IntervalCase{u"70000", 3000}, IntervalCase{u"0", 0}));

// An interval of 0 stops the timer polls. Over 20 s only the poll that Start makes itself is
// logged.
TEST_F(MorseChatStoreTest, AnIntervalOfNothingNeverPolls) {
  serve(".");
  rt.run([&] { chat().Text11.setText(u"0"); });
  start();
  rt.advance(20.0);
  EXPECT_EQ(channelRequests(), 1) << "only Start's own poll";
}

// Fills the store with 9999 dots and a final dash, starts the index at 0 with following on, then
// runs the follow step once. It must reach the last entry within that single run.
TEST_F(MorseChatStoreTest, TheFollowStepWalksTenThousandEntriesWithoutNesting) {
  rt.run([&] {
    chatkv& c = chat();
    for (int i = 0; i < 10000; ++i) c.List2.addItem(i == 9999 ? u"-" : u".");
    c.Label8.setCaption(u"0");
    c.Check3.setValue(1);
    c.Command41.press();
  });
  EXPECT_EQ(chat().Label8.caption(), u"9999");
  EXPECT_EQ(chat().Label7.caption(), u"10000");
  EXPECT_EQ(chat().List2.listIndex(), 9999);
  EXPECT_EQ(chat().Text2.text(), u"-");
  rt.advance(1.0);
  // Walking the list plays nothing on the way. Only the dash of entry 9999 sounds.
  EXPECT_EQ(cueNames(), Names{"strich-mm"}) << "only the newest entry plays";
}

// Clearing the mode box clears the follow flag. Setting the box again sets the flag, the caption,
// the box text, the menu mark and the status.
TEST_F(MorseChatStoreTest, TheModeBoxSetsTheFollowFlagAndTheMenuMark) {
  rt.run([&] { chat().Check2.setValue(0); });
  EXPECT_EQ(chat().Check3.value(), 0);
  rt.run([&] { chat().Check2.setValue(1); });
  EXPECT_EQ(chat().Check3.value(), 1);
  EXPECT_EQ(chat().caption(), u"Morse-Chat: Automatisch");
  EXPECT_EQ(chat().Check2.caption(), u"Automatisch abspielen.");
  EXPECT_TRUE(chat().Automatischabspielen1.checked());
  EXPECT_EQ(status(), "Automatische abspielen......");
}

}  // namespace
}  // namespace qkv
