// The start window's mini chat panel: opens and closes the speaking chat and sends its lines.

#include "chat/speaking_chat.h"
#include "frame/maker_addresses.h"
#include "frame/shared_procedures.h"
#include "frame/start_window.h"
#include "runtime/runtime.h"

namespace qkv {

namespace {

constexpr int kEnter = 13;
constexpr char16_t kHintPrefix[] = u"Programm Befehle:  ";
// The sent line shows red this long.
constexpr double kSentShows = 0.7;

}  // namespace

void Form1::wireMiniChat() {
  Label29.Click = [this] { Label29_Click(); };
  Label28.Click = [this] { Label28_Click(); };
  Label30.Click = [this] { Label30_Click(); };
  Label27.Click = [this] { Label27_Click(); };
  Picture11.DblClick = [this] { Picture11_DblClick(); };
  Picture11.MouseDown = [this](MouseButton button, int, double, double) {
    if (button == MouseButton::Left) MoveWindow(*this);
  };
  Picture11.MouseMove = [this](MouseButton, int, double, double) { Picture12.setVisible(false); };
  Picture12.Click = [this] { Picture12.setVisible(false); };
  Text3.Change = [this] { Text3_Change(); };
  Text3.KeyPress = [this](int& keyAscii) { Text3_KeyPress(keyAscii); };

  Label29.MouseMove = [this](MouseButton, int, double, double) {
    Label16.setCaption(
        u"Sprechender-Chat: Der Chat kann automatisch vorgelesen oder gemorst werden! 2 Kanal. "
        u"Ohne Textanzeige.");
    Label21.setCaption(Text(kHintPrefix) + u" chat =       [ Sprechender-Chat ]-[Alt+S]");
    Label29.setForeColor(kYellow);
  };
  Label28.MouseMove = [this](MouseButton, int, double, double) {
    Picture12.setVisible(true);
    Label16.setCaption(u"Chat-Fenster öffnen !");
    Label21.setCaption(Text(kHintPrefix) + u" chat =      [ Sprechender-Chat ]-[Alt+C]");
  };
  Label30.setHelpSentence(u"Chat beenden ![Alt+X]-Tasten.");  // its caption "[&x]" is a sign
  Label30.MouseMove = [this](MouseButton, int, double, double) {
    Label16.setCaption(Label30.helpSentence());
  };
  Text3.MouseMove = [this](MouseButton, int, double, double) {
    Label16.setCaption(
        u"Kleines Chat-Text-Eingabe-Feld. Mit [Enter]-Taste in Chat schreiben. Chat beenden mit "
        u"Text: [ exit ]!");
  };
}

void Form1::placeSpeakingChat() {
  form<vergleich>().show();
  placeBesideStartWindow(form<vergleich>(), 4205, 4500);
}

// Speaking the status line is its click.
void Form1::speakStatus(TextView sentence) {
  Label16.setCaption(sentence);
  Label16_Click();
}

// No channel starts: the user chooses one in the speaking chat, or clicks "[Chat]".
void Form1::Label29_Click() {
  PlayWave(u"oxa-komm");
  placeSpeakingChat();
  Picture11.setVisible(true);
  Text1.setText(u"");
  speakStatus(u"Klicken Sie,   auf : [ Chat-Start ] ! Und wählen Sie Chat 1 oder 2 aus.");
  placeSpeakingChat();
}

void Form1::Label28_Click() {
  vergleich& chat = form<vergleich>();
  chat.show();
  chat.setVisible(true);
  chat.Command12.press();
  placeBesideStartWindow(chat, 4205, 4500);
}

// A speaking chat that is not open is not created only to be closed.
void Form1::Label30_Click() {
  PlayWave(u"oxa-go");
  if (runtime().isOpen<vergleich>()) form<vergleich>().Command19.press();
  Picture11.setVisible(false);
  Text1.setText(u"");
  speakStatus(u"Chat beendet!");
  Text1.setFocus();
}

void Form1::Label27_Click() {
  URLGoTo(*this, kMakerWebAddress);
}

// The speaking chat goes on; only the panel leaves.
void Form1::Picture11_DblClick() {
  PlayWave(u"oxa-go");
  Picture11.setVisible(false);
}

// An emptied line is not carried into a speaking chat that has been closed.
void Form1::Text3_Change() {
  if (Text3.text().empty() && !runtime().isOpen<vergleich>()) return;
  form<vergleich>().Text5.setText(Text3.text());
}

// The line shows red while it goes; keys that come meanwhile run inside the wait.
void Form1::Text3_KeyPress(int& keyAscii) {
  if (keyAscii != kEnter) return;
  keyAscii = 0;
  if (Text3.text() == u"exit") {
    Label30_Click();
  } else {
    form<vergleich>().Text5.setText(Text3.text());
    form<vergleich>().Command10.press();
    // A line the chat could not send stays in the box, here as there.
    if (!form<vergleich>().Text5.text().empty()) return;
  }
  Text3.setBackColor(kRed);
  Text3.setText(u"");
  pause(kSentShows);
  Text3.setBackColor(kYellow);
}

}  // namespace qkv
