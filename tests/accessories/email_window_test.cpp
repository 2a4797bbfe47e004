// The e-mail window: the link it hands to the mail program, the checks and the wait of the send,
// reading aloud and Morse, clearing, focus, hover and the docking above the mouse keyboard.
#include "accessories/email_window.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "accessories/email_texts.h"
#include "accessories/mouse_keyboard.h"
#include "frame/help_window.h"
#include "frame/maker_addresses.h"
#include "frame/start_window.h"
#include "morse/morse_window.h"
#include "support/program_fixture.h"

namespace qkv {
namespace {

using Lines = std::vector<std::string>;

// ---- The link ----

struct LinkCase {
  const char16_t* to;
  const char16_t* subject;
  const char16_t* body;
  const char16_t* link;
};

const LinkCase kLinks[] = {
    {u"x", u"y", u"z", u"mailto:x?subject=y&body=z&"},
    {u"", u"", u"", u"mailto:?subject=&body=&"},
    {u"a@b.de", u"Tom & Jerry", u"z", u"mailto:a@b.de?subject=Tom%20%26%20Jerry&body=z&"},
    {u"a@b.de, c@d.de", u"y", u"z", u"mailto:a@b.de,%20c@d.de?subject=y&body=z&"},
    {u"x", u"Nr. #5 = 100%", u"z", u"mailto:x?subject=Nr.%20%235%20%3D%20100%25&body=z&"},
    {u"x", u"wer?", u"1+1=2", u"mailto:x?subject=wer%3F&body=1%2B1%3D2&"},
    {u"x", u"y", u"Hallo\r\nTom", u"mailto:x?subject=y&body=Hallo%0D%0ATom&"},
    {u"x", u"y", u"a\nb\rc", u"mailto:x?subject=y&body=a%0D%0Ab%0D%0Ac&"},
    {u"x", u"Grüße", u"Maß €", u"mailto:x?subject=Gr%C3%BC%C3%9Fe&body=Ma%C3%9F%20%E2%82%AC&"},
    {u"x?cc=y@z.de", u"y", u"z", u"mailto:x%3Fcc%3Dy@z.de?subject=y&body=z&"},
    {u"x", u"a-b_c.d~e", u"z", u"mailto:x?subject=a-b_c.d~e&body=z&"},
};

TEST(MailtoLinkTest, EachFieldArrivesWholeInItsOwnPlace) {
  for (const LinkCase& c : kLinks) {
    SCOPED_TRACE(toUtf8(c.link));
    EXPECT_EQ(MailtoLink(c.to, c.subject, c.body), c.link);
  }
}

TEST(MailTextsTest, EmptyFieldsKeepTheFramingWords) {
  // With empty fields, the framing words and their dots and spaces stay. The Morse text keeps &
  // unescaped, as it is no link.
  EXPECT_EQ(MailSpeechLine(u"", u"", u""),
            u".. eMail an: .. ....Betreff: .. ...Ihre Miteilung: .. ");
  EXPECT_EQ(MailMorseText(u"", u"", u""), u"eMail an:    Betreff:     Ihre Miteilung:  ");
  EXPECT_EQ(MailMorseText(u"a", u"b", u"c&d"), u"eMail an:  a  Betreff:  b   Ihre Miteilung:  c&d");
}

// ---- The window ----

struct EmailWindowTest : testing::ProgramFixture {
  // The window is shown inside rt.run and one loop pass follows, so the focus and hover set-up is
  // done before the log is cleared.
  EmailWindowTest() {
    rt.form<Form1>().WebBrowser1.navigate(fromUtf8((programFolder / "sp").string()));
    rt.run([&] { mail().show(); });
    rt.advance(0);
    rt.log().clear();
  }
  kontakte& mail() { return rt.form<kontakte>(); }
  void fill(TextView to, TextView subject, TextView body) {
    // All three fields are set in one action, so no field's change is seen with the others still
    // old.
    rt.run([&] {
      mail().Text1.setText(to);
      mail().Text2.setText(subject);
      mail().Text3.setText(body);
    });
  }
  void press(int code) {
    rt.run([&] { rt.userKey(KeyStroke::plain(code)); });
  }
  // Runs `action` at that moment of virtual time, as the user's input arriving then.
  void at(double seconds, std::function<void()> action) {
    rt.loop().schedule(toMicros(seconds), [this, action] { rt.run(action); });
  }
  std::string helpFile() {
    std::ifstream in(programFolder / "hilfe.txt", std::ios::binary);
    if (!in) return "(none)";
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  // The moments the Morse window's Start and Stop were pressed.
  std::vector<std::pair<std::string, double>> morsePresses;
  void spyOnMorse() {
    morse& player = rt.form<morse>();
    // The init-captures copy each button's old handler and name into its lambda, so both outlive
    // the loop; the old handler is still called after the record.
    for (auto [button, name] :
         {std::pair{&player.Command19, "start"}, std::pair{&player.Command18, "stop"}})
      button->Click = [this, old = button->Click, pressed = name] {
        morsePresses.emplace_back(pressed, now());
        if (old) old();
      };
    rt.run([&] { mail().show(); });  // the Morse window's start-up took the focus
  }
};

struct CheckCase {
  const char16_t* to;
  const char16_t* subject;
  const char16_t* body;
  const char16_t* message;  // none: the link is opened
  const char* focus;
};

// The address is checked first even when the other fields are filled, then the subject, then the
// body. A single space passes every check and goes out as %20.
const CheckCase kChecks[] = {
    {u"", u"", u"", u"Zuerst müssen Sie einen eMail Adresse in das Gelbe Textfeld schreiben",
     "Text1"},
    {u"", u"y", u"z", u"Zuerst müssen Sie einen eMail Adresse in das Gelbe Textfeld schreiben",
     "Text1"},
    {u"x", u"", u"", u"Zuerst müssen Sie einen Betreff in das Gelbe Textfeld schreiben", "Text2"},
    {u"x", u"y", u"", u"Sie haben keine Mitteilung in das Gelbe Textfeld Geschrieben!", "Text3"},
    {u" ", u" ", u" ", nullptr, nullptr},
};

TEST_F(EmailWindowTest, EachEmptyFieldStopsTheSendWithItsMessageInOrder) {
  for (const CheckCase& c : kChecks) {
    SCOPED_TRACE(toUtf8(Text(c.to) + u"|" + c.subject + u"|" + c.body));
    rt.log().clear();
    fill(c.to, c.subject, c.body);
    // The focus starts on the subject, so a message that moves it to the address or the body shows
    // in the focus check.
    rt.run([&] { mail().Text2.setFocus(); });
    const size_t shownBefore = boxes.shown().size();
    rt.run([&] { mail().Command1.press(); });
    // Six seconds cover the send's wait, so a late shell or mail entry would show.
    rt.advance(6);
    if (c.message) {
      ASSERT_EQ(boxes.shown().size(), shownBefore + 1);
      EXPECT_EQ(boxes.shown().back().text, c.message);
      EXPECT_EQ(rt.focused()->name(), c.focus);
      EXPECT_EQ(logged("shell"), Lines{});
      EXPECT_EQ(logged("mail"), Lines{});
    } else {
      EXPECT_EQ(boxes.shown().size(), shownBefore);
      EXPECT_EQ(logged("shell"), Lines{"open mailto:%20?subject=%20&body=%20&"});
    }
  }
}

TEST_F(EmailWindowTest, AltSGoesOutOnlyAfterTheWaitAndOnlyToAComposerInFront) {
  fill(u"a@b.de", u"Hallo", u"Wie geht's?");
  fakes.mail.composerInFront = true;
  // With the composer in front, the keystroke goes out at 5.1 s of virtual time. A second send
  // with the composer elsewhere logs "nothing in front"; the log is not cleared, so "send" stays
  // first.
  press(key::F(7));  // the whole wait runs inside the key's handler
  EXPECT_EQ(logged("shell"), Lines{"open mailto:a@b.de?subject=Hallo&body=Wie%20geht%27s%3F&"});
  const auto keys = rt.log().of("mail");
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_EQ(toUtf8(keys[0].detail), "send");
  EXPECT_DOUBLE_EQ(keys[0].time, 5.1);

  fakes.mail.composerInFront = false;
  rt.run([&] { mail().Command1.press(); });
  EXPECT_EQ(logged("mail"), (Lines{"send", "nothing in front"}));
}

TEST_F(EmailWindowTest, ASecondSendInsideTheWaitGetsItsOwnKeystroke) {
  fill(u"x", u"y", u"z");
  fakes.mail.composerInFront = true;
  // The second press, at 2 s, waits its own 5.1 s, up to 2 + 5.1 = 7.1 s.
  at(2, [&] { mail().Command1.press(); });
  rt.run([&] { mail().Command1.press(); });
  // The second send ran inside the first one's wait and keyed its own message at 7.1 s; the
  // first keys its own as soon as its wait is over.
  const auto keys = rt.log().of("mail");
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_DOUBLE_EQ(keys[0].time, 7.1);
  EXPECT_DOUBLE_EQ(keys[1].time, 7.1);
  EXPECT_EQ(logged("shell").size(), 2u);
}

TEST_F(EmailWindowTest, AWindowClosedDuringTheWaitStaysClosed) {
  fill(u"x", u"y", u"z");
  // Esc at 1 s closes the window inside the send's wait; when the wait ends, the mail log holds
  // only "nothing in front".
  at(1, [&] { press(key::Escape); });
  rt.run([&] { mail().Command1.press(); });
  EXPECT_FALSE(rt.isOpen<kontakte>());
  EXPECT_EQ(logged("mail"), Lines{"nothing in front"});
}

TEST_F(EmailWindowTest, PlusOpensTheLinkWithoutChecksOrKeystroke) {
  // Command10, the "+" button, opens the link of the empty fields without the send's checks or
  // keystroke.
  rt.run([&] { mail().Command10.press(); });
  rt.advance(6);
  EXPECT_EQ(logged("shell"), Lines{"open mailto:?subject=&body=&"});
  EXPECT_TRUE(boxes.shown().empty());
  EXPECT_EQ(logged("mail"), Lines{});
}

TEST_F(EmailWindowTest, F5SpeaksTheMailFromTheProgramFolder) {
  fill(u"a@b.de", u"Grüße", u"Bis \"morgen\"");
  press(key::F(5));
  // hilfe.txt holds the speech line one byte per character (ü ß as FC DF) with CR LF, and the
  // body's quotes are kept as they are. The literal is split after \xDF so that "e" is not read as
  // part of the hex escape.
  EXPECT_EQ(helpFile(),
            ".. eMail an: ..a@b.de ....Betreff: ..Gr\xFC\xDF"
            "e ...Ihre Miteilung: .. Bis \"morgen\"\r\n");
  EXPECT_EQ(logged("speech"),
            Lines{"speak: .. eMail an: ..a@b.de ....Betreff: ..Grüße ...Ihre Miteilung: .. Bis "
                  "\"morgen\""});
}

TEST_F(EmailWindowTest, AHandOverFileThatCannotBeWrittenSpeaksNothing) {
  // Unlike the clipboard monitor, the mail window shows no box when the write fails.
  std::filesystem::create_directory(programFolder / "hilfe.txt");  // a folder where the file goes
  fill(u"x", u"y", u"z");
  press(key::F(5));
  EXPECT_EQ(logged("speech"), Lines{});
  EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(EmailWindowTest, F6PlaysTheMailInTheStripAfterItsWait) {
  fill(u"x", u"y", u"z");
  spyOnMorse();
  // F6 plays the mail in the strip: 1110 twips high at top 10, left 10. Start is pressed at 1.1 s
  // with the Morse text of the three fields.
  press(key::F(6));
  // The whole wait ran inside the key's handler; the press came when it was over.
  morse& player = rt.form<morse>();
  EXPECT_TRUE(player.visible());
  EXPECT_EQ(player.height(), 1110);
  EXPECT_EQ(player.top(), 10);
  EXPECT_EQ(player.left(), 10);
  EXPECT_NE(player.Text14.text().find(u"eMail an:  x  Betreff:  y   Ihre Miteilung:  z"),
            Text::npos);
  ASSERT_EQ(morsePresses.size(), 1u);
  EXPECT_EQ(morsePresses[0].first, "start");
  EXPECT_DOUBLE_EQ(morsePresses[0].second, 1.1);
}

TEST_F(EmailWindowTest, F3StopsTheMorseAndTheSpeechUnlessTheHelpLineIsMorsed) {
  spyOnMorse();
  // Each F3 presses one Morse button. With the help line's Check2 on, F3 no longer stops the
  // speech; the show brings the mail window back in front before the key.
  press(key::F(3));
  EXPECT_EQ(morsePresses.size(), 1u);
  EXPECT_EQ(logged("speech"), Lines{"stop"});

  rt.run([&] { rt.form<hilfe1>().Check2.setValue(1); });
  rt.run([&] { mail().show(); });
  rt.log().clear();
  press(key::F(3));
  EXPECT_EQ(morsePresses.size(), 2u);
  EXPECT_EQ(logged("speech"), Lines{});
}

TEST_F(EmailWindowTest, DelEmptiesAllThreeFieldsWhileTypingInTheBody) {
  fill(u"x", u"y", u"zzz");
  // With the caret inside the body, Del empties the address, the subject and the body, not just
  // one character.
  rt.run([&] {
    mail().Text3.setFocus();
    mail().Text3.setSelStart(1);
  });
  press(key::Delete);
  EXPECT_EQ(mail().Text1.text(), u"");
  EXPECT_EQ(mail().Text2.text(), u"");
  EXPECT_EQ(mail().Text3.text(), u"");
}

TEST_F(EmailWindowTest, TheClearButtonsEachEmptyTheirOwnField) {
  fill(u"x", u"y", u"z");
  // Command6 clears only the subject; Command5 and Command4 clear the address and the body,
  // checked together by concatenation.
  rt.run([&] { mail().Command6.press(); });
  EXPECT_EQ(mail().Text1.text(), u"x");
  EXPECT_EQ(mail().Text2.text(), u"");
  EXPECT_EQ(mail().Text3.text(), u"z");
  rt.run([&] {
    mail().Command5.press();
    mail().Command4.press();
  });
  EXPECT_EQ(mail().Text1.text() + mail().Text3.text(), u"");
}

TEST_F(EmailWindowTest, TheFocusWalksInItsOrderAndShowsYellow) {
  EXPECT_EQ(rt.focused(), &mail().Text1) << "the address has the focus when the window opens";
  // Eleven Tab presses walk once round the window and end back at Text1. Each control reached
  // turns yellow except Command10, and the one just left turns white again.
  const char* const order[] = {"Text2",    "Text3",     "Command1", "Command2",
                               "Command5", "Command6",  "Command4", "Command9",
                               "Command8", "Command10", "Text1"};
  for (const char* name : order) {
    Control* before = rt.focused();
    press(key::Tab);
    ASSERT_EQ(rt.focused()->name(), name);
    if (name != std::string("Command10")) {
      EXPECT_EQ(rt.focused()->backColor(), kYellow) << name;
    } else {
      EXPECT_EQ(rt.focused()->backColor(), kWhite) << "\"+\" keeps its colour";
    }
    EXPECT_EQ(before->backColor(), kWhite);
  }
}

TEST_F(EmailWindowTest, TheAddressLabelsFillTheAddressOrOpenTheirSites) {
  // Label4 fills the maker's address, Label5 and Label6 each open their site through the shell,
  // and Label3 moves the focus to the body.
  rt.run([&] { mail().Label4.userClick(); });
  EXPECT_EQ(mail().Text1.text(), kMakerMailAddress);
  rt.run([&] {
    mail().Label5.userClick();
    mail().Label6.userClick();
  });
  EXPECT_EQ(logged("shell"),
            (Lines{"open " + toUtf8(kMakerWebAddress), "open " + toUtf8(kSecondSiteAddress)}));
  rt.run([&] { mail().Label3.userClick(); });
  EXPECT_EQ(rt.focused(), &mail().Text3);
}

TEST_F(EmailWindowTest, HoverTellsTheControlAndTheFieldItClears) {
  fill(u"a@b.de", u"Hallo", u"Text");
  const std::pair<Control*, const char16_t*> cases[] = {
      {&mail().Command1, u"eMail senden: Automatisch mit Klick abschiken oder die [F7]-Taste."},
      {&mail().Command5, u"Lösche Adressefeld An: a@b.de"},
      {&mail().Label3, u"Nachricht: Ihre eMail Mitteilung:Text"},
      {&mail().Label4, kMakerMailAddress},
      {&mail().Text2, u"Hallo"},
  };
  for (auto [control, sentence] : cases) {
    rt.run([&, hovered = control] { rt.fire(hovered->MouseMove, MouseButton::Left, 0, 1.0, 1.0); });
    EXPECT_EQ(rt.form<hilfe1>().HLabel1.caption(), sentence) << control->name();
  }
}

TEST_F(EmailWindowTest, TheTimerDocksTheWindowOnceAboveTheKeyboard) {
  rt.run([&] {
    rt.form<arabisch1>().show();
    rt.form<arabisch1>().move(3000, 9000);
    mail().Timer1.setEnabled(true);
  });
  const int topBefore = mail().top();
  // The timer's single tick comes at 0.5 s: at 0.499 s nothing has moved. At 0.5 s, top becomes
  // 9000 − 4665 = 4335 and left becomes 3000 − 1 = 2999, the focus goes to the keyboard's Text1,
  // and the timer switches itself off. A later move of the keyboard therefore leaves the window at
  // 2999.
  rt.advance(0.499);
  EXPECT_EQ(mail().top(), topBefore);
  rt.advance(0.001);
  EXPECT_EQ(mail().top(), 9000 - 4665);
  EXPECT_EQ(mail().left(), 3000 - 1);
  EXPECT_EQ(rt.focused(), &rt.form<arabisch1>().Text1);
  EXPECT_FALSE(mail().Timer1.enabled());
  rt.run([&] { rt.form<arabisch1>().move(6000, 9000); });
  rt.advance(2);
  EXPECT_EQ(mail().left(), 2999) << "one tick per enabling";
}

}  // namespace
}  // namespace qkv
