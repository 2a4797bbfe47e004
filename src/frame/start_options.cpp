// The start window's options panel, the options of its typed-command box, the buttons outside the
// window that lend the links their access keys, and the window's hot keys.

#include "accessories/email_window.h"
#include "frame/help_window.h"
#include "frame/settings_store.h"
#include "frame/settings_window.h"
#include "frame/shared_procedures.h"
#include "frame/start_window.h"
#include "morse/morse_window.h"
#include "platform/platform.h"
#include "runtime/runtime.h"
#include "runtime/words.h"

#include <utility>

namespace qkv {

namespace {

constexpr int kPanelShown = 6240, kPanelParked = 16240;
constexpr int kSmallScreenPlace = 100;  // where the start window goes at 800 x 600
constexpr int kGeneralFault = 5;        // the number a failed step of the program's own reports

}  // namespace

void Form1::wireOptions() {
  Label4.Click = [this] { Label4_Click(); };
  Label26.Click = [this] { Label26_Click(); };
  Command10.Click = [this] { Label4_Click(); };
  Command10.GotFocus = [this] { Label4_Click(); };
  Command11.GotFocus = [this] { Label26_Click(); };
  Frame2.MouseMove = [this](MouseButton, int, double, double) { Frame2_MouseMove(); };
  Check5.Click = [this] { Check5_Click(); };
  Check6.Click = [this] { Check6_Click(); };
  Check7.Click = [this] { Check7_Click(); };
  Command7.Click = [this] { Command7_Click(); };
  Command16.Click = [this] { Command16_Click(); };
  Drive1.Click = [this] { Dir1.setPath(Drive1.text()); };
  Command8.Click = [this] { Command8_Click(); };
  Command3.Click = [this] { Label29_Click(); };
  Command6.Click = [this] { Label31_Click(); };
  Command9.GotFocus = [this] { Command9_GotFocus(); };
  Command9.Click = [this] { Command9_Click(); };

  Check4.MouseMove = [this](MouseButton, int, double, double) {
    Check4.setForeColor(kYellow);
    Label16.setCaption(u"Hilfe Text mit [F2]-Taste morsen!");
  };
  Check5.MouseMove = [this](MouseButton, int, double, double) {
    Label16.setCaption(Check5.value() == 1
                           ? u"Den darunter liegenden Text automatisch nach Enter-Klick Sprechen!  "
                             u"Ist aktiv!"
                           : u"Den darunter liegenden Text automatisch nach Enter-Klick Sprechen!  "
                             u"Ist nicht aktiv!");
    Check5.setForeColor(kRed);
  };
  Check6.MouseMove = [this](MouseButton, int, double, double) {
    Label16.setCaption(
        u"Programm Befehle können in das untere linke Textfeld eingegeben werden! Aktiviren Sie "
        u"zuerst [Befehle]! [Alt+B]-Tasten");
    Label21.setCaption(u"Programm Befehle: [Alt+B]-Tasten aktiviren");
    Check6.setForeColor(kRed);
  };
  Check7.MouseMove = [this](MouseButton, int, double, double) {
    Check7.setForeColor(kYellow);
    const Text size = Label22.caption() + Label25.caption() + Label24.caption();
    if (Check7.value() == 1) {
      Label16.setCaption(Text(u"Ihre Bildschirm Auflösung ist Normal: ") + size +
                         u" Zur Zeit beträgt sie 800x600 Pixel! Mit [Bildschirm -Reset]-Klick "
                         u"rückgängig machen.");
      Check7.setCaption(u"Bildschirm -Reset");
    } else {
      Check7.setCaption(u"Bildschirm  Pixel:");
      Label16.setCaption(Text(u"Ihre Normale Bildschirm Auflösung ist: ") + size +
                         u" Wollen Sie die Auflösung in 800x600 Pixel ändern ? Dann aktivieren Sie "
                         u"[Bildschirm  Pixel:]! ");
    }
  };
  Command7.MouseMove = [this](MouseButton, int, double, double) {
    Label16.setCaption(
        u"Einstellungs-Fenster öffnen. Speichert Ihre  Aktuelle Programm Einstellung!");
  };
  Label4.MouseMove = [this](MouseButton, int, double, double) {
    Label16.setCaption(u"Option: Programm Einstellungen! [Alt+O]-Taste.");
    Label4.setForeColor(kYellow);
  };
  Label26.MouseMove = [this](MouseButton, int, double, double) {
    Label16.setCaption(u"[Option-schließen]");
    Label26.setForeColor(kYellow);
  };
  Label20.MouseMove = [this](MouseButton, int, double, double) {
    Label16.setCaption(u"Sie befinden sich im Start Fenster!");
  };
  Label21.MouseMove = [this](MouseButton, int, double, double) {
    Label21.setCaption(u"Programm Befehle können in das untere linke Textfeld eingegeben werden!");
    Text1.setForeColor(kBlack);
    Text1.setBackColor(kYellow);
    Label16.setCaption(
        u"Programm Befehle können in das untere linke Textfeld eingegeben werden! Aktiviren Sie "
        u"zuerst [Befehle]!");
  };
}

// ---- The options panel ----

void Form1::Label4_Click() {
  Frame2.setLeft(kPanelShown);
  Label26.setVisible(true);
}

void Form1::Label26_Click() {
  Frame2.setLeft(kPanelParked);
  Label26.setVisible(false);
}

// The panel's free area takes back the highlight of its captions.
void Form1::Frame2_MouseMove() {
  for (Control* caption : std::initializer_list<Control*>{&Label13, &Check7, &Check4})
    caption->setForeColor(kSystemWindow);
}

// Switching back gives the screen the mode it had before this run changed it, as the exits do;
// after a refused change there is nothing to give back. No prompt: the mode is no lasting choice.
void Form1::Check7_Click() {
  if (Check7.value() == 1) {
    ChangeScreenResolution(800, 600);
    Check7.setCaption(u"Bildschirm -Reset");
    move(kSmallScreenPlace, kSmallScreenPlace);
  } else {
    Check7.setCaption(u"Bildschirm  Pixel:");
    if (auto width = readWholeNumber(Label22.caption())) setLeft(static_cast<int>(*width));
    platform().display.restoreMode();
  }
}

void Form1::Command7_Click() {
  form<Form2>().show();
}

void Form1::Command16_Click() {
  startHelpBrowser();
}

// ---- The drive search ----

// The desktop's own search opens on the folder; what it answers is its own affair. Only a fault
// of these steps is reported.
void Form1::Command8_Click() {
  try {
    platform().shell.searchFolder(std::filesystem::path(toUtf8(Dir1.path())));
  } catch (const std::exception& error) {
    MsgBox(Text(u"Es ist ein allgemeiner Fehler aufgetreten.\r\n\r\nFehlernummer: ") +
               textOf(kGeneralFault) + u"\r\nFehlerbeschreibung: " + fromUtf8(error.what()),
           mb::Critical | mb::OkOnly, u"Allgemeiner Fehler");
  }
}

// ---- The options of the typed-command box ----

void Form1::Check5_Click() {
  prepareTypingBox(Check5);
}

void Form1::Check6_Click() {
  prepareTypingBox(Check6);
}

// Ticked, the box is emptied and takes the focus, ready for the next text.
void Form1::prepareTypingBox(CheckBox& option) {
  if (option.value() == 1) {
    Text1.setForeColor(kBlack);
    Text1.setBackColor(kYellow);
    Text1.setText(u"");
    Text1.setFocus();
  }
  SettingsSavePrompt();
}

// ---- Alt+X ----

// Alt+X gives the button the focus and then clicks it: the focus ends the chat, the click that
// follows is the same key and leaves it alone.
void Form1::Command9_GotFocus() {
  chatClosedOnFocus_ = true;
  Label30_Click();
}

void Form1::Command9_Click() {
  if (std::exchange(chatClosedOnFocus_, false)) return;
  Label30_Click();
}

// ---- Hot keys ----

// Every key goes on to the focused control as well.
void Form1::Form_KeyDown(int& keyCode, int) {
  switch (keyCode) {
    case key::Escape:
      exitProgram();
      break;
    case key::F(1):
      Label3_Click();
      break;
    case key::F(2):
      if (form<hilfe1>().Check2.value() == 1)
        form<morse>().Command19.press();
      else
        form<hilfe1>().pla.press();
      break;
    case key::F(3):
      form<hilfe1>().stop.press();
      break;
    case key::F(5):
      Label18_Click();
      break;
    case key::F(6):
      Label1_Click();
      break;
    case key::F(7):
      Label6_Click();
      break;
    case key::F(8):
      Label19_Click();
      break;
    case key::F(9):
      Label2_Click();
      break;
    case key::F(10):
      Label9_Click();
      break;
    case key::F(11):
      Label8_Click();
      break;
    case key::F(12):
      form<kontakte>().show();
      break;
    default:
      break;
  }
}

}  // namespace qkv
