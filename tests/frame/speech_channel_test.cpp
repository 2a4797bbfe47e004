// The speech channel: hilfe.txt in both forms and the speech page that speaks it.
#include "frame/speech_channel.h"

#include <fstream>
#include <sstream>

#include "frame/speech_page.h"
#include "frame/start_window.h"
#include "support/program_fixture.h"

namespace qkv {
namespace {

struct SpeechChannelTest : testing::ProgramFixture {
  std::string helpFile() {
    // The file is read in binary mode so that its CRLF line ends and single-byte letters come back
    // unchanged; every case compares these raw bytes exactly.
    std::ifstream in(programFolder / "hilfe.txt", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  // The start window's browser with the speech page loaded, as after the start-up.
  void loadSpeechPage() {
    rt.form<Form1>().WebBrowser1.navigate(fromUtf8((programFolder / "sp").string()));
    // Advancing by zero seconds lets the navigation finish, so the speech page is loaded before a
    // test clicks on it.
    rt.advance(0);
  }
};

TEST_F(SpeechChannelTest, HelpFileBytes) {
  struct Case {
    std::vector<Text> items;
    std::string bytes;
  };
  // Each item becomes one line ended by CRLF, and non-ASCII letters are written as one byte each
  // rather than as UTF-8. An empty list gives an empty file, an empty item gives a bare CRLF, and
  // an item that already holds CRLF is written through unchanged.
  const Case cases[] = {
      {{u"Pause"}, "Pause\r\n"},
      {{u"Schrift größer machen!"},
       "Schrift gr\xF6\xDF"
       "er machen!\r\n"},
      {{}, ""},
      {{u"", u"zwei"}, "\r\nzwei\r\n"},
      {{u"a\r\nb"}, "a\r\nb\r\n"},
  };
  for (const Case& c : cases) {
    // Each write replaces the whole file, so the read that follows sees only this case's bytes.
    EXPECT_TRUE(writeHelpFile(c.items));
    EXPECT_EQ(helpFile(), c.bytes);
  }
  EXPECT_TRUE(writeQuotedHelpFile(u"Hallo"));
  EXPECT_EQ(helpFile(), "\"Hallo\"\r\n");
}

TEST_F(SpeechChannelTest, TheSpeechPageSpeaksTheFileAsItStandsAtTheClick) {
  loadSpeechPage();
  SpeechPageCall({u"Guten Tag", u"zweite Zeile"});
  // The file is rewritten after the hand-over, so the next click shows whether the page rereads it
  // or speaks what it was handed.
  writeHelpFile({u"neu"});
  clickSpeechPage(u"Hilfe");  // "Play": the file's present content again
  clickSpeechPage(u"pause");
  clickSpeechPage(u"Weiter");
  clickSpeechPage(u"Nochmal");
  clickSpeechPage(u"stop");
  // The two handed-over lines appear in the speech log joined by a bar.
  EXPECT_EQ(logged("speech"),
            (std::vector<std::string>{"speak: Guten Tag|zweite Zeile", "speak: neu", "pause",
                                      "resume", "repeat", "stop"}));
}

TEST_F(SpeechChannelTest, AHandOverBeforeThePageHasLoadedWritesButSpeaksNothing) {
  // The page is not loaded yet, so only the file is written; the later click speaks what was
  // stored.
  SpeechPageCall({u"früh"});
  EXPECT_EQ(helpFile(), "fr\xFCh\r\n");
  EXPECT_TRUE(logged("speech").empty());
  loadSpeechPage();
  clickSpeechPage(u"Hilfe");
  EXPECT_EQ(logged("speech"), std::vector<std::string>{"speak: früh"});
}

TEST_F(SpeechChannelTest, AFileThatCannotBeWrittenSpeaksNothing) {
  loadSpeechPage();
  // A directory at the file's path makes the write fail.
  std::filesystem::create_directory(programFolder / "hilfe.txt");  // no file can stand there
  SpeechPageCall({u"alt"});
  EXPECT_TRUE(logged("speech").empty());
}

// The default and separator entries select the default voice and are never read aloud.
TEST_F(SpeechChannelTest, OnlyVoiceTagsOfTheVoiceListSelectAVoice) {
  struct Case {
    const char16_t* text;
    const char* voice;
    const char16_t* spoken;
  };
  // Only tags naming a known voice set a voice and are removed from the text. The default and
  // separator entries remove their tag but set no voice. An unknown voice tag and markup are left
  // in the spoken text.
  const Case cases[] = {
      {u"Nick :#voice=name:lgx.de.silke# : Hallo", "de+f3", u"Nick : : Hallo"},
      {u"Bob :#voice=name:lgx.us.paul# : hi", "en-us+m3", u"Bob : : hi"},
      {u"Nick :#Standart Stimme#: Hallo", "", u"Nick :: Hallo"},
      {u"Nick :#----Englische-Stimmen----#: Hallo", "", u"Nick :: Hallo"},
      {u"#voice=name:lgx.xx.evil# Text", "", u"#voice=name:lgx.xx.evil# Text"},
      {u"<speak>kein Markup</speak>", "", u"<speak>kein Markup</speak>"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(voiceOf(c.text), c.voice) << toUtf8(c.text);
    EXPECT_EQ(withoutVoiceTag(c.text), c.spoken) << toUtf8(c.text);
  }
}

TEST_F(SpeechChannelTest, TheQuotedFormIsSpokenWithoutItsQuotes) {
  loadSpeechPage();
  SpeechPageCallQuoted(u"Zwischenablage");
  EXPECT_EQ(logged("speech"), std::vector<std::string>{"speak: Zwischenablage"});
}

}  // namespace
}  // namespace qkv
