// The speaking chat window's own buttons: the Morse boxes and "[X]" close the Morse window only
// when it is open.
#include "chat/speaking_chat.h"
#include "frame/launch_fixture.h"

namespace qkv {
namespace {

struct SpeakingChatWindowTest : testing::LaunchFixture {
  vergleich& chat() { return rt.form<vergleich>(); }
};

TEST_F(SpeakingChatWindowTest, UntickingAMorseBoxMakesNoMorseWindowJustToCloseIt) {
  rt.run([&] {
    chat().show();
    if (rt.isOpen<morse>()) rt.form<morse>().unload();
  });
  ASSERT_FALSE(rt.isOpen<morse>());
  for (auto step :
       {+[](vergleich& c) { c.Check1.setValue(1); }, +[](vergleich& c) { c.Check1.setValue(0); },
        +[](vergleich& c) { c.Check2.setValue(1); }, +[](vergleich& c) { c.Command19.press(); }}) {
    rt.run([&] { step(chat()); });
    rt.advance(0.1);
    EXPECT_FALSE(rt.isOpen<morse>());
  }
}

// Esc closes the chat, and its channels stop with it.
TEST_F(SpeakingChatWindowTest, EscClosesTheChatAndStopsItsChannels) {
  rt.run([&] {
    chat().show();
    chat().Command12.press();
    chat().Text5.setFocus();
  });
  rt.advance(2.5);
  rt.run([&] { rt.sendKeys(u"{ESC}"); });
  rt.advance(0.1);
  EXPECT_FALSE(rt.isOpen<vergleich>());
  const std::size_t requests = logged("http").size();
  rt.advance(6);
  EXPECT_EQ(logged("http").size(), requests);
}

}  // namespace
}  // namespace qkv
