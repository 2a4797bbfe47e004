// The speaking chat's options in virtual time: the panel "Privat" with its word from the settings
// and its "Lade", the voice test, the voice box's choice, the Morse boxes with the Morse window's
// chat layout and the chat shown again after playback, and the channel picture.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "chat/speaking_chat.h"
#include "frame/help_window.h"
#include "frame/launch_fixture.h"
#include "frame/speech_page.h"

namespace qkv {
namespace {

constexpr int L = testing::LaunchFixture::kStartLeft, T = testing::LaunchFixture::kStartTop;
constexpr const char* kChannel1 = "http://127.0.0.1:8080/kv/k1/c1.txt";
constexpr const char* kPage1 = "http://127.0.0.1:8080/kv/chat1.php";

std::string chatPage() {
  return "<form name=\"FormularPHP\" method=\"post\" action=\"\">"
         "<input type=\"text\" name=\"textinhalt\"><input type=\"submit\" name=\"send\" "
         "value=\"Senden\"></form>";
}

struct SpeakingChatOptionsTest : testing::LaunchFixture {
  vergleich& chat() { return rt.form<vergleich>(); }
  // The chat opened anew, so that its load reads the settings files as they stand now.
  void reopen() {
    rt.run([&] {
      if (rt.isOpen<vergleich>()) chat().unload();
      chat().show();
    });
  }
  void writePrivateWord(const std::string& line) {
    std::filesystem::create_directories(programFolder / "einstellung");
    std::ofstream(programFolder / "einstellung" / "privat.txt", std::ios::binary) << line;
  }
  void type(TextView keys) {
    rt.run([&] {
      chat().Text5.setFocus();
      rt.sendKeys(keys);
    });
    rt.advance(0);
  }
  std::size_t gastSounds() {
    std::size_t count = 0;
    for (const std::string& sound : logged("sound")) count += sound == "Gast";
    return count;
  }
  std::string helpLine() { return toUtf8(rt.form<hilfe1>().HLabel1.caption()); }
  std::vector<std::string> posts() {
    std::vector<std::string> out;
    for (const std::string& entry : logged("http"))
      if (entry.rfind("POST", 0) == 0) out.push_back(entry.substr(0, entry.find(" Quillet-KV")));
    return out;
  }
};

// The panel's word is a setting: the installed one, one the user chose, or none at all.
struct PanelCase {
  const char* name;
  const char* wordFile;  // nullptr: no file
  const char16_t* typed;
  bool shown;
};

class PanelTable : public SpeakingChatOptionsTest,
                   public ::testing::WithParamInterface<PanelCase> {};

TEST_P(PanelTable, TheWordAnywhereInTheMessageShowsThePanelWithASound) {
  if (GetParam().wordFile) writePrivateWord(GetParam().wordFile);
  reopen();
  const int away = chat().Frame2.top();
  EXPECT_GE(away, 3150) << "below the window at first";
  type(GetParam().typed);
  EXPECT_EQ(chat().Frame2.top() == 1080, GetParam().shown);
  EXPECT_EQ(gastSounds() > 0, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Words, PanelTable,
    ::testing::Values(PanelCase{"Installed", "KOBALTSTERNFELD\r\n", u"xKOBALTSTERNFELDy", true},
                      PanelCase{"CaseCounts", "KOBALTSTERNFELD\r\n", u"Kobaltsternfeld", false},
                      PanelCase{"ChosenByTheUser", "ROTERMOND\r\n", u"ROTERMOND", true},
                      PanelCase{"OldWordAfterAChange", "ROTERMOND\r\n", u"KOBALTSTERNFELD", false},
                      PanelCase{"NoFile", nullptr, u"KOBALTSTERNFELD", false},
                      PanelCase{"EmptyWord", "\r\n", u"Hallo", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpeakingChatOptionsTest,
       EveryKeystrokeWhileTheWordStandsSoundsAgainAndADoubleClickHidesThePanel) {
  writePrivateWord("KOBALTSTERNFELD\r\n");
  reopen();
  type(u"KOBALTSTERNFELD");
  const std::size_t first = gastSounds();
  type(u"ab");
  EXPECT_EQ(gastSounds(), first + 2);
  rt.run([&] { rt.fire(chat().Frame2.DblClick); });
  EXPECT_EQ(chat().Frame2.top(), 4000);
  EXPECT_FALSE(chat().Frame2.top() < 3150) << "out of view again";
}

// "Lade" loads the page in the panel's third box: the next line goes there.
TEST_F(SpeakingChatOptionsTest, LadeLoadsTheTypedPageAndLaterLinesGoThere) {
  const char* other = "http://127.0.0.1:8080/kv/anders.php";
  fakes.http.answers[kPage1] = {true, 200, chatPage()};
  fakes.http.answers[other] = {true, 200, chatPage()};
  rt.run([&] {
    chat().show();
    chat().Command12.press();
  });
  rt.advance(0.5);
  EXPECT_EQ(toUtf8(chat().Text6.text()), "http://127.0.0.1:8080/kv/chat2.php");
  rt.run([&] {
    chat().Text6.setText(fromUtf8(other));
    chat().Command30.press();
  });
  rt.advance(0.5);
  rt.run([&] { chat().Command10.press(); });
  rt.advance(0.5);
  EXPECT_EQ(posts(), std::vector<std::string>{std::string("POST ") + other});
}

// An address typed into the panel is fetched from the next poll on.
TEST_F(SpeakingChatOptionsTest, AnEditedChannelAddressIsFetchedAtTheNextPoll) {
  const char* other = "http://127.0.0.1:8080/kv/k1/anders.txt";
  rt.run([&] {
    chat().show();
    chat().Command12.press();
    chat().Text2.setText(fromUtf8(other));
  });
  rt.advance(2.1);
  EXPECT_EQ(logged("http").back(), std::string("GET ") + other + " Quillet-KV");
}

TEST_F(SpeakingChatOptionsTest, EnterInTheNickSpeaksATestLineInTheChosenVoice) {
  const Text voice = u"#voice=name:lgx.de.silke# ";
  rt.run([&] {
    chat().show();
    chat().Combo1.setText(voice);
    chat().Text5.setText(u"Hallo");
    chat().Text7.setText(u"Nick");
    chat().Text7.setFocus();
    rt.sendKeys(u"\r");
  });
  rt.advance(0.5);
  const Text line = voice + u" Ihre Mitteilung: Nick : Hallo";
  EXPECT_EQ(helpLine(), toUtf8(line));
  EXPECT_EQ(toUtf8(chat().Text7.text()), "Nick") << "the Enter key is swallowed";
  const std::vector<std::string> speech = logged("speech");
  EXPECT_NE(std::find(speech.begin(), speech.end(),
                      "speak " + voiceOf(line) + ": " + toUtf8(withoutVoiceTag(line))),
            speech.end());
  EXPECT_FALSE(voiceOf(line).empty());
}

// Choosing a voice from the list says what goes out; only typing a voice asks to save.
TEST_F(SpeakingChatOptionsTest, AVoiceChosenFromTheListIsAnnouncedAndAsksNoSave) {
  rt.run([&] {
    chat().show();
    chat().Text7.setText(u"Nick");
    chat().Text5.setText(u"Hallo");
    form<Form2>().hide();
    chat().Combo1.setListIndex(1);
  });
  EXPECT_EQ(toUtf8(chat().Combo1.toolTip()), "Ihre Stimme: #voice=name:lgx.de.silke# ");
  EXPECT_EQ(helpLine(),
            "Ihre Stimme Auswahl: #voice=name:lgx.de.silke#  Ihre Mitteilung: Nick : "
            "Hallo");
  EXPECT_TRUE(chat().Text5.hasFocus());
  EXPECT_FALSE(rt.form<Form2>().visible());
  rt.run([&] { chat().Combo1.setText(u"www.example.org"); });
  EXPECT_TRUE(rt.form<Form2>().visible()) << "a typed voice field is a change to save";
}

TEST_F(SpeakingChatOptionsTest, TickingAMorseBoxLaysTheMorseWindowOutForTheChat) {
  rt.run([&] {
    chat().show();
    chat().Combo1.setText(u"#voice=name:lgx.de.silke# ");
    chat().Check2.setValue(1);
  });
  morse& player = rt.form<morse>();
  EXPECT_TRUE(player.visible());
  EXPECT_EQ(toUtf8(player.caption()), "Chat 1 Morsen ") << "for either box";
  EXPECT_EQ(player.height(), 1140);
  EXPECT_EQ(player.top(), 50);
  EXPECT_EQ(player.left(), 50);
  EXPECT_TRUE(player.Frame8.visible());
  EXPECT_TRUE(player.Picture1.visible());
  EXPECT_EQ(player.Check6.value(), 1) << "dictation: a handed line plays at once";
  EXPECT_EQ(chat().Check3.value(), 1);
  EXPECT_EQ(toUtf8(chat().Combo1.text()), "") << "lines go out without a voice";
}

// A line played as Morse: the Morse window has it a second after its store step, nothing is
// spoken, and 3 seconds after the playback the chat is back beside the start window.
TEST_F(SpeakingChatOptionsTest, AfterAMorsePlaybackTheHiddenChatComesBackBesideTheStartWindow) {
  fakes.http.answers[kChannel1] = {true, 200, "Nick :: e"};
  rt.run([&] {
    chat().show();
    chat().Check1.setValue(1);
    chat().Command12.press();
    chat().Command18.press();  // hidden; the channel goes on
  });
  ASSERT_FALSE(chat().visible());
  const std::size_t spokenBefore = logged("speech").size();
  rt.advance(2.1);  // the poll finds the line
  rt.advance(1.0);  // stored
  rt.advance(1.1);  // handed over
  EXPECT_EQ(toUtf8(rt.form<morse>().Text14.text()), "Nick :: e");
  EXPECT_FALSE(chat().visible());
  rt.advance(30);
  EXPECT_TRUE(chat().visible());
  EXPECT_EQ(chat().top(), T + 4205);
  EXPECT_EQ(chat().left(), L + 4500);
  EXPECT_TRUE(chat().Text5.hasFocus());
  for (std::size_t i = spokenBefore; i < logged("speech").size(); ++i)
    EXPECT_EQ(logged("speech")[i].find("Nick"), std::string::npos) << "nothing spoken";
}

TEST_F(SpeakingChatOptionsTest, ThePictureTellsWhichChannelIsChosen) {
  boxes.answer(mb::Ok);
  boxes.answer(mb::Ok);
  rt.run([&] {
    chat().show();
    chat().Picture1.userClick();
    chat().Option1[1].setValue(true);
    chat().Picture1.userClick();
  });
  const auto shown = logged("msgbox");
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_NE(shown[0].find("Chat1 ist aktiviert!"), std::string::npos);
  EXPECT_NE(shown[1].find("Chat2 ist aktiviert!"), std::string::npos);
}

}  // namespace
}  // namespace qkv
