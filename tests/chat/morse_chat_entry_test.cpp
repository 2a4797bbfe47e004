// The Morse chat's message box and sending: refused keys, the five-blank send, the nick, and what
// happens when the chat server cannot take a message.
#include "chat/late_pages.h"
#include "chat/morse_chat_fixture.h"
#include "chat/unanswered_submissions.h"

namespace qkv {
namespace {

using Names = std::vector<std::string>;

constexpr KeyStroke kDot{190, shift::None, u'.'};
constexpr KeyStroke kDash{189, shift::None, u'-'};
constexpr KeyStroke kBlank{key::Space, shift::None, u' '};
constexpr const char16_t* kNotSent = u"Nicht gesendet! Keine Verbindung zum Chat-Server.";

struct MorseChatEntryTest : testing::MorseChatFixture {
  // Start loads the chat page, as the user's first step does; Stop keeps the polls out of the
  // way.
  void connect() {
    serve("");
    start();
    rt.advance(2.5);  // the empty channel has played to its end
    press(chat().Command38);
    rt.log().clear();
  }
  void keys(std::initializer_list<KeyStroke> strokes) {
    rt.run([&] {
      for (const KeyStroke& stroke : strokes) rt.sendKey(stroke);
    });
    rt.advance(0);
  }
  std::string post(const std::string& message) {
    return std::string("POST ") + kPage + " Quillet-KVM textinhalt=" + message + "&send=Senden";
  }
  Text message() { return chat().Text12.text(); }
  // The message in the box, sent with "[Senden >>]".
  void sendByClick(const char16_t* text) {
    rt.run([&] {
      chat().Text12.setText(text);
      chat().Label15.userClick();
    });
  }
};

struct RefusedCase {
  const char16_t* before;
  const char16_t* typed;
  const char16_t* after;
};

class RefusedKeys : public MorseChatEntryTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedKeys, AKeyAloneInTheBoxIsTakenOutAgain) {
  rt.run([&] {
    chat().Text12.setText(GetParam().before);
    chat().Text12.setFocus();
    chat().Text12.setSelStart(static_cast<int>(chat().Text12.text().size()));
    rt.sendKeys(GetParam().typed);
  });
  rt.advance(0);
  EXPECT_EQ(toUtf8(message()), toUtf8(GetParam().after));
  EXPECT_EQ(chat().Text16.text(), message()) << "the display follows";
}

INSTANTIATE_TEST_SUITE_P(Keys, RefusedKeys,
                         ::testing::Values(RefusedCase{u"", u"a", u""}, RefusedCase{u"", u"A", u""},
                                           RefusedCase{u".-", u"a", u".-a"},
                                           RefusedCase{u"", u"ß", u"ß"},
                                           RefusedCase{u"", u"ü", u""}));

TEST_F(MorseChatEntryTest, FiveBlanksSendTheMessageWithFourOfThem) {
  connect();
  rt.run([&] { chat().Text12.setFocus(); });
  keys({kDot, kDash, kBlank, kBlank, kBlank, kBlank, kBlank});
  rt.advance(0.5);
  EXPECT_EQ(posts(), Names{post(".-    ")});
  EXPECT_EQ(message(), u"");
  EXPECT_EQ(helpLine(), " wurde gesendet!");
  rt.advance(1.2);
  EXPECT_EQ(status(), "Ihre Mitteilung wurde gesendet!");
  EXPECT_TRUE(chat().Command33.hasFocus()) << "the focus rests on the Morse key";
}

TEST_F(MorseChatEntryTest, EnterOnAnEmptyBoxWarnsAndTheNextSignTakesTheWarningAway) {
  connect();
  rt.run([&] { chat().Text12.setFocus(); });
  keys({KeyStroke::plain(key::Return)});
  EXPECT_EQ(posts(), Names{});
  EXPECT_TRUE(chat().Label17.visible());
  EXPECT_EQ(chat().Label17.backColor(), kRed);
  EXPECT_EQ(chat().Label17.caption(),
            u"Zuerst müssen Sie, einen Morse Code in das Textfeld schreiben!");
  keys({kDot});
  EXPECT_FALSE(chat().Label17.visible());
  EXPECT_EQ(message(), u".") << "the focused box holds the sign once";
}

TEST_F(MorseChatEntryTest, TheNickGoesInFrontOfTheMessage) {
  connect();
  rt.run([&] {
    chat().Check4.setValue(1);
    chat().Text12.setText(u"...");
    chat().Label15.userClick();
  });
  rt.advance(0.5);
  EXPECT_EQ(posts(), Names{post("-. .. -.-. -.-  : ...")});
  EXPECT_TRUE(chat().NickNamesenden2.checked());
}

TEST_F(MorseChatEntryTest, StartBetweenKeyingAndSendingPostsTheKeyedMessage) {
  connect();
  rt.run([&] { chat().Text12.setText(u".-"); });
  start();
  rt.advance(0.5);
  rt.run([&] { chat().Label15.userClick(); });
  rt.advance(0.5);
  EXPECT_EQ(posts(), Names{post(".-")}) << "the reloaded page carries the last field write";
}

TEST_F(MorseChatEntryTest, WithoutAPageNothingIsPostedAndTheMessageStays) {
  // The page of the start-up did not load, and the server still has none.
  fakes.http.answers[kPage] = {false, 503, ""};
  sendByClick(u".-");
  rt.advance(2.0);
  EXPECT_EQ(posts(), Names{});
  EXPECT_EQ(message(), u".-");
  EXPECT_EQ(chat().Label17.caption(), kNotSent);
  EXPECT_TRUE(chat().Label17.visible());
  EXPECT_EQ(chat().Frame1.caption(), kNotSent);
  EXPECT_NE(helpLine(), " wurde gesendet!");
}

// A chat page that came without its form (a maintenance page) is no page: the next poll asks for
// it again, and a send after it goes out.
TEST_F(MorseChatEntryTest, APageWithoutItsFormIsLoadedAgainByThePolls) {
  fakes.http.answers[kPage] = {true, 200, "<html><body>Wartungsarbeiten</body></html>"};
  serve("");
  start();
  rt.advance(1.0);
  fakes.http.answers[kPage] = {true, 200, chatPage()};
  rt.advance(3.0);  // one poll
  const Names pageLoads{std::string("GET ") + kPage + " Quillet-KVM",
                        std::string("GET ") + kPage + " Quillet-KVM"};
  Names loads;
  for (const std::string& entry : logged("http"))
    if (entry.find(".php") != std::string::npos) loads.push_back(entry);
  EXPECT_EQ(loads, pageLoads);

  sendByClick(u".-");
  rt.advance(2.0);
  EXPECT_EQ(posts(), Names{post(".-")});
  EXPECT_EQ(message(), u"");
}

// The server was down while the page loaded, and the chat does not poll. Once the server is back a
// send waits for the page it asks for: it goes when the page comes within 5 seconds, once; else
// the message stays with the warning, and the page that comes later posts nothing by itself.
struct PageWaitCase {
  const char* name;
  double pageLate;  // seconds the page takes once asked for
  bool posted;
};

void PrintTo(const PageWaitCase& c, std::ostream* out) {
  *out << c.name;
}

class SendWaitsForThePage : public MorseChatEntryTest,
                            public ::testing::WithParamInterface<PageWaitCase> {};

TEST_P(SendWaitsForThePage, AndGoesOnceOrKeepsTheMessage) {
  fakes.http.answers[kPage] = {false, 503, ""};
  connect();
  fakes.http.answers[kPage] = {true, 200, chatPage()};
  testing::LatePages server(fakes, rt.loop(), GetParam().pageLate);
  sendByClick(u".-");
  rt.advance(10.0);
  if (GetParam().posted) {
    EXPECT_EQ(posts(), Names{post(".-")});
    EXPECT_EQ(message(), u"");
    EXPECT_EQ(status(), "Ihre Mitteilung wurde gesendet!");
    return;
  }
  EXPECT_EQ(posts(), Names{});
  EXPECT_EQ(message(), u".-");
  EXPECT_EQ(chat().Label17.caption(), kNotSent);
  EXPECT_TRUE(chat().Label17.visible());

  rt.run([&] { chat().Label15.userClick(); });
  rt.advance(2.0);
  EXPECT_EQ(posts(), Names{post(".-")}) << "the page is there now: the next send goes at once";
}

INSTANTIATE_TEST_SUITE_P(Pages, SendWaitsForThePage,
                         ::testing::Values(PageWaitCase{"AtOnce", 0.0, true},
                                           PageWaitCase{"WithinTheWait", 4.5, true},
                                           PageWaitCase{"AfterTheWait", 5.5, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MorseChatEntryTest, AMessageTheServerDoesNotTakeComesBack) {
  connect();
  fakes.http.answers[kPage] = {false, 500, "<html>Fehler</html>"};
  sendByClick(u"--");
  rt.advance(2.0);
  EXPECT_EQ(posts(), Names{post("--")});
  EXPECT_EQ(message(), u"--");
  EXPECT_EQ(chat().Label17.caption(), kNotSent);
  EXPECT_TRUE(chat().Label17.visible());
}

// A five-blank send that fails, for want of a page or of an answer in time: the red line keeps
// saying so until the next change of the box, the box keeps the message with one letter gap in
// place of the blanks that sent it, and the signs keyed after it start a letter of their own and
// no send.
struct FailedSendCase {
  const char* name;
  bool pageLoaded;  // with the page the submission goes out but its answer never comes
};

class FailedFiveBlankSend : public MorseChatEntryTest,
                            public ::testing::WithParamInterface<FailedSendCase> {};

TEST_P(FailedFiveBlankSend, WarnsOnceAndKeepsTheMessageWithOneLetterGap) {
  if (!GetParam().pageLoaded) fakes.http.answers[kPage] = {false, 503, ""};
  connect();
  testing::UnansweredSubmissions server(fakes, rt.loop());
  rt.run([&] { chat().Text12.setFocus(); });
  keys({kDot, kDash, kBlank, kBlank, kBlank, kBlank, kBlank});
  rt.advance(testing::UnansweredSubmissions::kDeadline + 1);
  const std::size_t attempts = posts().size();
  EXPECT_EQ(attempts, GetParam().pageLoaded ? 1u : 0u);
  EXPECT_EQ(message(), u".- ");
  EXPECT_TRUE(chat().Label17.visible());
  EXPECT_EQ(chat().Label17.caption(), kNotSent);
  EXPECT_EQ(chat().Label17.backColor(), kRed);

  // The page is there again; the next sign only takes the warning away.
  fakes.http.answers[kPage] = {true, 200, chatPage()};
  rt.run([&] { chat().Text12.setFocus(); });
  keys({kDash});
  rt.advance(2);
  EXPECT_FALSE(chat().Label17.visible());
  EXPECT_EQ(message(), u".- -") << "the sign begins a letter of its own";
  EXPECT_EQ(posts().size(), attempts) << "a sign sends nothing";
}

INSTANTIATE_TEST_SUITE_P(Sends, FailedFiveBlankSend,
                         ::testing::Values(FailedSendCase{"WithoutPage", false},
                                           FailedSendCase{"WithoutAnswer", true}),
                         [](const auto& tested) { return std::string(tested.param.name); });

// After a submission without an answer the page is loaded again: the blanks that make five again
// with the kept letter gap send the kept message, once.
TEST_F(MorseChatEntryTest, BlanksAfterAFailedSendSendTheKeptMessageOnce) {
  connect();
  {
    testing::UnansweredSubmissions server(fakes, rt.loop());
    rt.run([&] { chat().Text12.setFocus(); });
    keys({kDot, kDash, kBlank, kBlank, kBlank, kBlank, kBlank});
    rt.advance(testing::UnansweredSubmissions::kDeadline + 1);
  }
  rt.run([&] { chat().Text12.setFocus(); });
  keys({kBlank, kBlank, kBlank, kBlank});
  rt.advance(2);
  EXPECT_EQ(posts(), (Names{post(".-    "), post(".-    ")}));
  EXPECT_EQ(message(), u"");
  EXPECT_FALSE(chat().Label17.visible());
}

// A sign keyed during the progress of a five-blank send goes with that send: the blanks still in
// the box start no second send, and no warning follows.
TEST_F(MorseChatEntryTest, ASignKeyedDuringTheProgressGoesWithTheSend) {
  connect();
  rt.run([&] { chat().Text12.setFocus(); });
  rt.loop().schedule(rt.loop().now() + toMicros(0.15), [&] { rt.run([&] { rt.sendKey(kDot); }); });
  keys({kDot, kDash, kBlank, kBlank, kBlank, kBlank, kBlank});
  rt.advance(2);
  EXPECT_EQ(posts(), Names{post(".-     .")});
  EXPECT_EQ(message(), u"");
  EXPECT_FALSE(chat().Label17.visible());
  EXPECT_EQ(status(), "Ihre Mitteilung wurde gesendet!");
}

TEST_F(MorseChatEntryTest, ALetterInTheNickBoxIsExplainedAndTakenOut) {
  rt.run([&] {
    chat().Text15.setText(u"");
    chat().Text15.setFocus();
    rt.sendKeys(u"k");
  });
  rt.advance(0);
  EXPECT_EQ(chat().Text15.text(), u"");
  EXPECT_EQ(logged("msgbox"),
            Names{"Quillet-KV: Bitte keine Buchstaben eingeben: Nur Punkte oder Striche!"});
}

TEST_F(MorseChatEntryTest, TheNickAndTimingBoxesTakeTheSignKeysAndBackspace) {
  rt.run([&] {
    chat().Text15.setText(u"");
    chat().Text15.setFocus();
  });
  keys({kDash, kDot, kBlank, KeyStroke::plain(key::Back)});
  EXPECT_EQ(chat().Text15.text(), u"-.");
  EXPECT_EQ(message(), u"-. ") << "the signs go into the message box as well";
}

}  // namespace
}  // namespace qkv
