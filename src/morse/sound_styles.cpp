// The sound styles: the step that plays one token, the style choice with its gaps, the indicator
// lights and the help of the style controls.
#include "morse/sound_styles.h"

#include <charconv>
#include <string>

#include "frame/settings_window.h"
#include "frame/shared_procedures.h"
#include "morse/morse_window.h"
#include "morse/text_procedures.h"
#include "runtime/runtime.h"

namespace qkv {

// Indexed by the style button, as in the header. Each row gives the stereo and mono sound of a dot
// and a dash, the seconds each waits before the next token, then the letter gap and the word gap.
// For the first row, choosing S1 writes "0.7" to Label19 (letter gap) and "0.2" to Label20 (word
// gap).
const SoundStyle SoundStyleTable[kSoundStyleCount] = {
    {u"punkt25s", u"punkt25m", 0.4, u"strich25s", u"strich25m", 0.7, u"0.7", u"0.2"},
    {u"punkt50s", u"punkt50m", 0.16, u"strich50s", u"strich50m", 0.4, u"0.6", u"0.25"},
    {u"punkt100s", u"punkt100s", 0.058, u"strich100s", u"strich100s", 0.171, u"0.01", u"0.02"},
    {u"punkt150m", u"punkt150m", 0.035, u"strich150m", u"strich150m", 0.18, u"0.01", u"0.02"},
    {u"TrommelPunktL", u"TrommelPunktL", 0.104, u"TrommelStrichR", u"TrommelStrichR", 0.158, u"0.1",
     u"0.05"},
    {u"punkt100m", u"punkt100m", 0.06, u"strich100m", u"strich100m", 0.18, u"0.01", u"0.1"},
    {u"extra-punkt", u"extra-punkt", 0.12, u"extra-strich", u"extra-strich", 0.4, u"0.01", u"0.1"},
    {u"punkt", u"punkt", 0.15, u"strich", u"strich", 0.4, u"0.01", u"0.1"},
};

// Both separators become a point before parsing. "0,25" gives 0.25. "1.2.3" hits a second
// separator and gives nothing, and "." has no digit and gives nothing.
std::optional<double> gapSeconds(TextView caption) {
  std::string number;
  bool separator = false, digit = false;
  for (char16_t c : caption) {
    if (c >= u'0' && c <= u'9') {
      digit = true;
      number += static_cast<char>(c);
    } else if ((c == u'.' || c == u',') && !separator) {
      separator = true;
      number += '.';
    } else {
      return std::nullopt;
    }
  }
  if (!digit) return std::nullopt;
  // from_chars reads a point whatever the locale, which a desktop session may set to German.
  double seconds = 0;
  std::from_chars(number.data(), number.data() + number.size(), seconds);
  return seconds;
}

namespace {

constexpr Color kLightOn = kWhite;
constexpr Color kLightOff = kBlack;
// The attenuation that leaves a channel at &H58EF, and the one that silences it.
constexpr int kStyleVolume = 10000;
// The volume timer turns an attenuation a into the gain (32767 - a) / 65535. kSilent gives 0, and
// kStyleVolume gives 22767 / 65535, about 0.35.
constexpr int kSilent = 32767;

// What the hover help of the tone between letters says of it, before its state.
const Text kGapToneWords = u"Leer-Ton nach jedem Buchstaben ein Trommel-Ton.";

// Indexed like SoundStyleTable. These serve both as the help sentences and as the tooltips that
// Option7_MouseMove sets again on every move.
const char16_t* const kStyleToolTips[kSoundStyleCount] = {
    u"Geschwindigkeitsstufe: = 25. Langsam 1. Mit Doppelklick Hilfe Text anzeigen!",
    u"Geschwindigkeitsstufe: = 50.Langsam 2. Mit Doppelklick Hilfe Text anzeigen!",
    u"Geschwindigkeitsstufe: = 100. Gut Mit Doppelklick Hilfe Text anzeigen!",
    u"Geschwindigkeitsstufe: = 150. Sehr gut. Mit Doppelklick Hilfe Text anzeigen!",
    u"Trommel Ton",
    u"Extra L+R: [punkt100m.wav, Linker Kanal.] + [strich100m.wav, Rechter Kanal.] im Ordner: "
    u"[Sounds]. Mit Doppelklick Hilfe Text anzeigen!",
    u"Extra: [extra-punkt.wav] + [extra-strich.wav], im Ordner: [Sounds]. Mit Doppelklick Hilfe "
    u"Text anzeigen!",
    u"Geschwindigkeitsstufe: Ausreichend. = Normal! Mit Doppelklick Hilfe Text anzeigen!",
};

}  // namespace

void morse::wireSoundStyles() {
  // Same order as the array in Text15_Change. Option index i presses the i-th button, so the step
  // run is styleStep(i) and its row in SoundStyleTable.
  Button* const steps[kSoundStyleCount] = {&Command22, &Command26, &Command27, &Command28,
                                           &Command29, &Command31, &Command32, &Command30};
  for (int style = 0; style < kSoundStyleCount; ++style)
    steps[style]->Click = [this, style] { styleStep(style); };
  Option7.Click = [this](int index) { Option7_Click(index); };
  // A double click or a right click on a style shows the style's help in Label22.
  Option7.DblClick = [this](int) { Command17.press(); };
  Option7.MouseDown = [this](int, MouseButton button, int, double, double) {
    if (button == MouseButton::Right) Command17.press();
  };
  Option7.MouseMove = [this](int index, MouseButton, int, double, double) {
    Option7_MouseMove(index);
  };
  Command11.Click = [this] { Command11_Click(); };
  Command16.Click = [this] { Command16_Click(); };
  Command17.Click = [this] { Command17_Click(); };
  // Typing into the combo box writes the letter gap that the next "," token reads. Label19's
  // Change handler then prompts to save.
  Combo1.Change = [this] { Label19.setCaption(Combo1.text()); };
  Combo1.Click = [this] { Combo1_Click(); };
  Slider2.Change = [this] {
    // The slider value becomes the digits behind "0.". Value 5 gives "0.5" seconds and value 12
    // gives "0.12", not 1.2.
    Label20.setCaption(u"0." + fromUtf8(std::to_string(Slider2.value())));
  };
  Label19.Change = [] { SettingsSavePrompt(); };
  Label20.Change = [] { SettingsSavePrompt(); };
  Check10.Click = [this] { Check10_Click(); };
  Check11.Click = [this] { Check11_Click(); };
  for (Label* light : {&Label12, &Label16, &Label17, &Label18})
    light->Click = [this, light] { indicator_Click(*light); };

  // "T" and the speed numbers say little: the words of their hover help name them.
  Check11.setHelpSentence(kGapToneWords);
  for (int style = 0; style < kSoundStyleCount; ++style)
    Option7[style].setHelpSentence(kStyleToolTips[style]);
  Check10.MouseMove = hover([this] { Check10_MouseMove(); });
  Check11.MouseMove = hover([this] { Check11_MouseMove(); });
  Label12.MouseMove = hover([this] { Label22.setCaption(u"Punkt"); });
  Label16.MouseMove = hover([this] { Label22.setCaption(u"Strich"); });
  Label17.MouseMove = hover([this] { Label22.setCaption(u"Neuer Buchstaben"); });
  Label18.MouseMove = hover([this] { Label22.setCaption(u"Neues Wort, [Leerzeichen]."); });
  Label15.MouseMove = hover([this] {
    Label22.setCaption(
        u"Zwischen-A-B-C...: Pause zwischen den Buchstaben einstellbar, rechts am Auswahlfeld. "
        u"Zur Zeit:" +
        Label19.caption() + u" Sekunden.");
  });
  Label19.MouseMove = hover([this] {
    Label19.setToolTip(u"[,]: Pause zwischen den Buchstaben: " + Label19.caption() + u" Sec.");
  });
  Label20.MouseMove = hover([this] {
    Label20.setToolTip(u"[leer]:Leerzeichen, Pause zwischen den Worte: " + Label20.caption() +
                       u" Sec.");
    Label22.setCaption(u"[leer]: Leerzeichen, Pause zwischen den Worte: " + Label20.caption() +
                       u" Sekunden");
  });
  Label21.MouseMove = hover([this] {
    Label22.setCaption(
        u"Worte: Pause zwischen den Worte mit Schieberegler einstellbar . Zur Zeit: " +
        Label20.caption() + u" Sekunden .");
  });
  Slider2.MouseMove = hover([this] {
    Slider2.setToolTip(u"Leerzeichen, Pause zwischen den Worte: " + Label20.caption() + u" Sec.");
  });
}

// ---- The step of a style, on the token in Text15 ----

void morse::styleStep(int style) {
  // Taken before any pause. If a click, Stop or a new walk raises stepSerial_ during the waits,
  // advanceIfCurrent no longer matches and this step does not advance.
  const unsigned step = stepSerial_;
  const SoundStyle& sounds = SoundStyleTable[style];
  // Only styles 2 to 6 yield to the loop before reading the token.
  if (style >= 2 && style <= 6) {
    pause(0);
    if (closed()) return;
  }
  const Text token = Text15.text();
  const bool stereo = Check10.value() == 1;
  // The tokens come from the passes in playback.cpp. "punkt#" splits to "punkt" and "strich#" to
  // "strich". A letter gap is ",", and three gaps in a row become "leer". Any other token plays
  // nothing and never reaches advanceIfCurrent, so the walk stops at it.
  if (token == u"punkt") {
    // In the left-right style a dot sounds only on the left bar and a dash only on the right.
    if (style == kLeftRightStyle) useOneSide(VScroll1, VScroll2);
    if (closed()) return;
    playSign(Label12, stereo ? sounds.dotSound : sounds.dotMonoSound, sounds.dotWait, step);
  } else if (token == u"strich") {
    if (style == kLeftRightStyle) useOneSide(VScroll2, VScroll1);
    if (closed()) return;
    playSign(Label16, stereo ? sounds.dashSound : sounds.dashMonoSound, sounds.dashWait, step);
  } else if (token == u",") {
    // Only the drum style may add its tone before a letter gap.
    waitGap(Label17, Label19, step, style == kDrumStyle);
  } else if (token == u"leer") {
    waitGap(Label18, Label20, step, false);
    // After a word gap both channels are set back to the style volume.
    if (style == kLeftRightStyle && !closed()) {
      VScroll1.setValue(kStyleVolume);
      VScroll2.setValue(kStyleVolume);
    }
  }
}

// "Extra L+R.": one channel sounds, the other is silent; the volume timer applies it during the
// wait, in step with the sounds.
void morse::useOneSide(ScrollBar& open, ScrollBar& silent) {
  // Setting a bar fires its Change handler, which wakes the volume timer. The 0.2 second pause
  // lets that timer apply the new gains before the sound starts.
  open.setValue(kStyleVolume);
  silent.setValue(kSilent);
  pause(0.2);
}

// The sound is started, not waited for: the wait after it is the whole time to the next token.
// The light shows while its sign is heard.
void morse::playSign(Label& light, TextView sound, double wait, unsigned step) {
  // The time from this sign to the next token is the row's wait alone. For a dot in style 0 that
  // is 0.4 s, whatever the sound's length.
  lightUp(light);
  walk_.play(sound);
  pause(wait);
  if (closed()) return;
  putOut(light);
  advanceIfCurrent(step);
}

// A gap caption is read at every gap, so a change takes effect at the next one.
void morse::waitGap(Label& light, Label& gap, unsigned step, bool drumTone) {
  // In the drum style with the tone ticked, the gap lasts 0.158 s plus the caption's seconds.
  lightUp(light);
  if (drumTone) {
    if (Check11.value() == 1) {
      Check11.setCaption(u"Leer-Ton");
      walk_.play(u"pipOk");
      pause(0.158);
      if (closed()) return;
    } else {
      Check11.setCaption(u"Leer-Ton Aus");
    }
  }
  // If the caption is no number or is zero, the step skips the pause. With "0,25" it waits 0.25 s,
  // and with "abc" it does not wait.
  if (auto wait = gapSeconds(gap.caption()); wait && *wait > 0) {
    pause(*wait);
    if (closed()) return;
  }
  putOut(light);
  advanceIfCurrent(step);
}

void morse::lightUp(Label& light) {
  walk_.show([&light] { light.setBackColor(kLightOn); });
}

void morse::putOut(Label& light) {
  walk_.showEnd([&light] { light.setBackColor(kLightOff); });
}

// A step whose walk was replaced, stopped or moved on by a click plays out but does not advance.
void morse::advanceIfCurrent(unsigned step) {
  // This presses Advance, which queues the next token instead of playing it from inside this step.
  if (step == stepSerial_) Command23.press();
}

void morse::blackenIndicators() {
  // Each of the four lights goes out through the walk, the same way a step ends.
  for (Label* light : {&Label12, &Label16, &Label17, &Label18}) putOut(*light);
}

void morse::indicator_Click(Label& light) {
  // Off, then on: a clicked light ends lit until the next putOut.
  light.setBackColor(kLightOff);
  light.setBackColor(kLightOn);
}

// ---- Choosing a style and its gaps ----

void morse::Option7_Click(int) {
  // A new style resets both channels to the style volume. It then writes the row's word gap and
  // letter gap, and each caption change prompts to save as well.
  VScroll1.setValue(kStyleVolume);
  VScroll2.setValue(kStyleVolume);
  Command11.press();
  Command16.press();
  SettingsSavePrompt();
}

void morse::Command11_Click() {
  Label20.setCaption(SoundStyleTable[SelectedOptionIndex(Option7)].wordGap);
}

void morse::Command16_Click() {
  Label19.setCaption(SoundStyleTable[SelectedOptionIndex(Option7)].letterGap);
}

void morse::Combo1_Click() {
  Label19.setCaption(Combo1.text());
  // The letter gap is confirmed in the status line, e.g. "0.3 Sekunden. Zwischen den Buchstaben!".
  Label22.setCaption(Label19.caption() + u" Sekunden. Zwischen den Buchstaben!");
}

void morse::Check10_Click() {
  // This caption goes into the first two help texts of Command17_Click.
  Check10.setCaption(Check10.value() == 1 ? u"Stereo Morsen" : u"Mono Morsen");
  SettingsSavePrompt();
}

// Unticking leaves the caption: the drum style's next letter gap says "Leer-Ton Aus".
void morse::Check11_Click() {
  // Ticking restores the caption, which waitGap may have set to "Leer-Ton Aus".
  if (Check11.value() == 1) {
    Check11.setCaption(u"Leer-Ton");
    Check11.setToolTip(u"Zwischen Buchstaben ein Ton");
  } else {
    Check11.setToolTip(u"Zwischen Buchstaben kein Ton!");
  }
  SettingsSavePrompt();
}

// ---- Help ----

void morse::Command17_Click() {
  // If no button is ticked, the index is 0, so the S1 text shows.
  const int style = SelectedOptionIndex(Option7);
  // Check10's caption reads "Stereo Morsen" or "Mono Morsen", as Check10_Click sets it.
  const Text stereo = Check10.caption();
  const Text texts[kSoundStyleCount] = {
      u"Ausgewählt: S1. : Stufe 1.: langsamste Geschwindigkeit. " + stereo + u" ist aktiv. ",
      u"Ausgewählt: S2.: Stufe 2: Zweit langsamste Geschwindigkeit. " + stereo + u" ist aktiv. ",
      u"Ausgewählt: 100. Morse Geschwindigkeit ist 100. (gut)!",
      u"Ausgewählt: 150. Morse Geschwindigkeit ist 150, (also sehr gut)! ",
      u"Ausgewählt: Trommel: Trommeln statt piepsen. Im Ordner: [Sounds TrommelPunktL.wav   "
      u"TrommelStrichR.wav]. ",
      u"Ausgewählt: Extra L+R. Im Ordner:[Sounds punkt100m.wav   strich100m.wav], Mono-Ton.  "
      u"Aber getrennt auf linken und rechten Lautsprecher Ausgang. Punkt links, Strich rechts!",
      u"Ausgewählt: Extra: Ton Im Ordner:[Sounds  extra-punkt.wav   extra-strich.wav]",
      u"Ausgewählt: Normal: Audio-Morse-Pieps in Normaler Geschwindigkeit .",
  };
  Label22.setCaption(texts[style]);
}

void morse::Option7_MouseMove(int) {
  // Every move over any style button restores all eight tooltips, then shows the selected style's
  // help, not that of the hovered button.
  for (int style = 0; style < kSoundStyleCount; ++style)
    Option7[style].setToolTip(kStyleToolTips[style]);
  Command17.press();
}

void morse::Check10_MouseMove() {
  Label22.setCaption(Check10.value() == 1 ? u"Stereo Morsen ist aktiv."
                                          : u"Mono Morsen ist aktiv.");
}

void morse::Check11_MouseMove() {
  // Hovering has the same effect as ticking, so the caption and tooltip follow the box's state
  // even after waitGap changed them.
  if (Check11.value() == 1) {
    Check11.setCaption(u"Leer-Ton");
    Check11.setToolTip(u"Zwischen Buchstaben ein Ton");
    Label22.setCaption(kGapToneWords + Text(u" Im Ordner: [Sounds  pipOk.wav ].Aktiv."));
  } else {
    Check11.setToolTip(u"Zwischen Buchstaben kein Ton!");
    Label22.setCaption(kGapToneWords + Text(u" Nicht aktiv."));
  }
}

}  // namespace qkv
