#include "frame/settings_window.h"

#include "accessories/mouse_keyboard.h"
#include "frame/default_settings.h"
#include "frame/help_window.h"
#include "frame/settings_store.h"
#include "frame/start_window.h"
#include "morse/morse_window.h"
#include "platform/file_error_text.h"
#include "platform/platform.h"
#include "runtime/runtime.h"

namespace qkv {

namespace {

constexpr int kHiddenTop = 2000;  // the working controls lie below the visible client area

// Where the window stands when first shown: its client area 120 twips from the left and 330 from
// the top of the screen.
FormDesign settingsWindowDesign() {
  return withClientAt({.caption = u"Ihre Programm Einstellungen speichern ?",
                       .clientWidth = 6840,
                       .clientHeight = 1305,
                       .border = BorderStyle::FixedSingle,
                       .startPosition = StartPosition::Manual,
                       .backColor = kBlack,
                       .keyPreview = true},
                      120, 330);
}

Design button(const char16_t* caption, int left, int top, int width, Color back,
              const char16_t* toolTip) {
  return {.caption = caption,
          .left = left,
          .top = top,
          .width = width,
          .height = 375,
          .foreColor = kBlack,
          .backColor = back,
          .font = {.name = u"Arial", .points = 9.75, .bold = true},
          .toolTip = toolTip,
          .style = 1};
}

// The program's own hand pointer over the button.
Design withHand(Design design) {
  design.mouseIcon = u"bilder/hand.png";
  return design;
}

// A working control: only code reaches it, so it takes no focus and no key from the user.
Design hidden(const char16_t* caption, int left) {
  return {.caption = caption,
          .left = left,
          .top = kHiddenTop,
          .width = 1000,
          .height = 375,
          .tabStop = false};
}

}  // namespace

Form2::Form2()
    : Form(kName, settingsWindowDesign()),
      Command25(this, "Command25",
                button(u"Einstellungen-&Speichern [Alt+S]", 120, 600, 3495, kYellow,
                       u"Einstellungen-Speichern [Alt+S]")),
      Command24(this, "Command24",
                withHand(button(u"Abbrechen [&X]. [Alt+X]", 3720, 600, 3015, kWhite,
                                u"Abbrechen. [Alt+X]"))),
      Command26(this, "Command26",
                button(u"&Original Einstellung. [Alt+O]", 3720, 120, 3015, kWhite,
                       u"Original Einstellung. [Alt+O]")),
      Command12(this, "Command12",
                button(u"Einstellung-&Laden..[Alt+L]", 120, 120, 3495, kWhite,
                       u"Einstellung-Laden..[Alt+L]")),
      Check1(this, "Check1",
             {.caption = u"Fenster nicht mehr &Anzeigen [Alt+A]",
              .left = 120,
              .top = 960,
              .width = 4215,
              .height = 375,
              .foreColor = kWhite,
              .backColor = kBlack,
              .font = {.name = u"Arial", .points = 9.75, .bold = true}}),
      Command1(this, "Command1", hidden(u"öffne", 0)),
      Command9(this, "Command9", hidden(u"morse+sprechen lesen", 1100)),
      Command27(this, "Command27", hidden(u"tastatur lesen", 2200)),
      Command14(this, "Command14", hidden(u"morse+sprechenspeichern", 3300)),
      Command28(this, "Command28", hidden(u"tastatur speichern", 4400)),
      Check2(this, "Check2", hidden(u" Morse+sprechen", 5500)),
      Check3(this, "Check3", hidden(u"tastatur", 0)),
      Text1(this, "Text1", hidden(u"", 1100)),
      List2(this, "List2",
            {.left = 2200,
             .top = kHiddenTop,
             .width = 3000,
             .height = 1000,
             .tabStop = false,
             .items = DefaultSettingsTemplate()}) {
  Check3.setTop(kHiddenTop + 400);
  Text1.setTop(kHiddenTop + 400);

  Load = [this] { Form_Load(); };
  KeyDown = [this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); };
  MouseMove = [this](MouseButton, int, double, double) { Form_MouseMove(); };
  Command1.Click = [this] { Command1_Click(); };
  Command12.Click = [this] { Command12_Click(); };
  Command9.Click = [this] { Command9_Click(); };
  Command27.Click = [this] { Command27_Click(); };
  Command25.Click = [this] { Command25_Click(); };
  Command14.Click = [this] { Command14_Click(); };
  Command28.Click = [this] { Command28_Click(); };
  Command24.Click = [this] { Command24_Click(); };
  Command26.Click = [this] { Command26_Click(); };
  Command12.MouseMove = [this](MouseButton, int, double, double) {
    hoverButton(Command12, u"Einstellung-Laden..[Alt+L]-Taste.");
  };
  Command25.MouseMove = [this](MouseButton, int, double, double) {
    hoverButton(Command25, u"Einstellungen-Speichern [Alt+S]-Taste.");
  };
  Command26.MouseMove = [this](MouseButton, int, double, double) {
    hoverButton(Command26, u"Original Einstellung: wieder herstellen! [Alt+O]-Taste.");
  };
  Command24.MouseMove = [this](MouseButton, int, double, double) {
    hoverButton(Command24, u"Abbrechen: beenden. [Alt+X]-Taste.");
  };
  Check1.MouseMove = [this](MouseButton, int, double, double) { Check1_MouseMove(); };
}

void SettingsSavePrompt() {
  form<Form2>().Command1.press();
}

// A new settings window reads the file into every window. Its group flags start unticked: the
// Morse window and the mouse keyboard tick them in their own start-up, so that a window that stayed
// open while an earlier settings window was discarded ("Abbrechen") keeps what the user chose there
// until it is created anew.
void Form2::Form_Load() {
  path_ = settingsFilePath();
  Text1.setText(u"optionen");
  Command12.press();
}

// The prompt comes with every option changed and every keyed sign: it shows the window beside
// the user's work and leaves the keyboard where the user types.
void Form2::Command1_Click() {
  if (Check1.value() == 1)
    hide();
  else
    showWithoutActivating();
}

void Form2::Command12_Click() {
  loadGroup(SettingsGroupMain());
  if (Check2.value() == 1) Command9.press();
  if (Check3.value() == 1) Command27.press();
  hide();
}

void Form2::Command9_Click() {
  loadGroup(SettingsGroupMorse());
}

void Form2::Command27_Click() {
  loadGroup(SettingsGroupKeyboard());
}

// While the defaults are offered, every load reads them, also the loads of windows that the
// offer's own load creates, so that all windows show the defaults alike.
void Form2::loadGroup(const std::vector<SettingBinding>& group) {
  if (offered_)
    loadSettingsGroup(group, Text1.text(), *offered_);
  else
    loadSettingsGroup(group, Text1.text());
}

void Form2::Command25_Click() {
  saveAllGroups();
}

bool Form2::saveAllGroups() {
  const int answer =
      MsgBox(u"Möchten Sie die Programm Änderungen wirklich speichern ?", mb::YesNo, u"Warnung");
  if (answer != mb::Yes) return false;
  saving_ = offered_ ? *offered_ : ProfileFile::load(path_);
  saveSettingsGroup(SettingsGroupMainSaveOrder(), Text1.text(), *saving_);
  // A save keeps what the user sees in every open window, also in one whose flag "Abbrechen"
  // discarded: only loading waits until that window is created anew.
  if (Check2.value() == 1 || runtime().isOpen<morse>()) Command14.press();
  if (Check3.value() == 1 || runtime().isOpen<arabisch1>()) Command28.press();
  const std::error_code error = saving_->saveAtomically(path_);
  saving_.reset();
  if (error) {
    MsgBox(u"Die Einstellungen konnten nicht gespeichert werden. " +
           fileWriteErrorText(error, path_));
    show();  // the window stays open (or opens again after a load), so the user can try again
    return true;
  }
  hide();
  return true;
}

void Form2::Command14_Click() {
  if (saving_) saveSettingsGroup(SettingsGroupMorseSaveOrder(), Text1.text(), *saving_);
}

void Form2::Command28_Click() {
  if (saving_) saveSettingsGroup(SettingsGroupKeyboard(), Text1.text(), *saving_);
}

void Form2::Command24_Click() {
  unload();
}

// Offers the defaults: loads them into every window and asks whether to keep them. The file keeps
// the user's settings until the answer, so that a program ended meanwhile loses none; only "Ja"
// writes the defaults, with the values just loaded over them. Without the settings folder there is
// nothing to write to: the load finds no file, as every load then does.
void Form2::Command26_Click() {
  std::optional<ProfileFile> outer = offered_;
  std::error_code ignored;
  if (std::filesystem::is_directory(path_.parent_path(), ignored))
    offered_ = ProfileFile::fromBytes(defaultSettingsBytes());
  pause(0.5);
  Command12_Click();
  saveAllGroups();
  offered_ = std::move(outer);
}

void Form2::Form_KeyDown(int& keyCode, int) {
  switch (keyCode) {
    case key::Escape:
      unload();
      endProgram();
    case key::F(1): {
      setTop(2700);
      auto& help = form<hilfe1>();
      help.show();
      help.setTop(top() - 2700);
      help.setLeft(left());
      break;
    }
    case key::F(2):
      form<hilfe1>().pla.press();
      setHelpLine(u"");
      break;
    case key::F(3):
      form<Form1>().WebBrowser1.form(0).element(u"stop").click();
      break;
    default:
      break;
  }
}

void Form2::hoverButton(Button& hovered, TextView helpLine) {
  setHelpLine(helpLine);
  hovered.setBackColor(kYellow);
}

void Form2::Check1_MouseMove() {
  setHelpLine(Check1.value() == 1
                  ? u"Fenster nicht mehr Anzeigen.. [Alt+A]-Taste... Einstellungs-Fenster kann "
                    u"im Startfenster unter [Option] wieder geöffnet werden!"
                  : u"Fenster Anzeigen.. [Alt+A]-Taste... Einstellungs-Fenster kann im "
                    u"Startfenster unter [Option] wieder geöffnet werden!");
}

void Form2::Form_MouseMove() {
  for (Button* b : {&Command12, &Command25, &Command26, &Command24}) b->setBackColor(kWhite);
}

}  // namespace qkv
