#pragma once
// The Morse window: keying with the mouse key, the three-button mouse, the keypad or the one key,
// decoding the Morse line, and playing text back as Morse audio in eight sound styles with
// indicator lights and the key echo. One window with many panels; which of them is in view depends
// on its height alone. Its handlers live in files by concern: frame (start-up, keys, panels, help
// label), keying, other inputs, decoding, playback, sound styles, key echo; the tools' procedures
// (collected list, pointer aids) in src/morsetools.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "frame/sound_rhythm.h"
#include "morse/key_morse_table.h"
#include "morsetools/command_field.h"
#include "runtime/browser.h"
#include "runtime/control_array.h"
#include "runtime/controls.h"
#include "runtime/event_loop.h"
#include "runtime/form.h"

namespace qkv {

class morse : public Form {
 public:
  static constexpr const char* kName = "morse";
  morse();
  // Prints one text on the default printer; false when printing failed.
  bool Drucke(TextView text);

  // ---- The keying panel: Morse line, collected list, keying buttons ----
  TextBox Text1;  // the Morse line: "." dot, "-" dash, " " letter gap
  ListBox List1;  // the collected list, one entry per decoded line
  // The list's buttons, right of it.
  Button hoch;             // "hoch": the selection one entry up
  Button runter;           // "runter": the selection one entry down
  Button ausListeentfern;  // "lösche": removes the selected entry and empties the letter
  Button druckL1;          // "A-Druck": the list text into the letter, then printing
  Button speichernList2;   // "lese": speaks the list and keeps it
  Button Command3;         // "&Clear": empties the list
  Button leer;             // "Lösch": the Morse line back to one blank
  Button rueck;            // "&Rückgänig": undo the last sign
  Button punkt1;           // "Punkt ."
  Button strich;           // "Strich -"
  TextBox Text1Be;         // the command field
  Button Command6;         // "zu" of the three-button-mouse panel, behind "3-Tasten"
  Button Command5;         // "3-Tasten"
  // The one key, in front of its dash button, in front of the dash label.
  Label Label11;       // "     [ - ]": seen only while both buttons are hidden
  Button eintasteAUS;  // "Strich [ - ]": turns the dot just keyed into a dash
  Button eintaste;     // "1-Taste [ . ]": keys a dot
  Label Label4;        // the collected list as one text
  // Marker shapes under the controls they mark: where the pointer aids put the pointer.
  Shape Shape1;  // under the mouse key
  Shape Shape2;  // under "Auswahl &1"
  Shape Shape4;  // on the collected list
  Shape Shape5;  // under "3-Maus"
  Shape Shape7;  // under "Auswahl &2"
  Shape Shape8;  // on the collected list
  Shape Shape9;  // under "1-Taste [ . ]"
  // The mouse key: the key in its pink box, in a frame without border.
  Frame Frame4;
  PictureBox PictureM;
  Button mausLR;  // "Maus Links . Rechts -"
  // The beep switches; "Piep-&Ton-Aus !" lies in front of "Piep-Ton-&Ein !".
  Frame FrameTon;
  CheckBox Check1;  // "Punkt"
  CheckBox Check2;  // "Strich"
  CheckBox Check3;  // "Leerzeichen"
  Button tonan;
  Button Tonaus;
  // The frame "Option": the two delays, the read-aloud choice and the pointer aids.
  Frame Frame1;
  ControlArray<OptionButton> Option1;  // read each translation aloud, or collect it
  Button tabulatorForm;                // "Auswahl &1": its right button presses the focused one
  Button zurueckmaus2;                 // "A-zu": focus and pointer back onto the mouse key
  Button tabformhilfe;                 // next in the tab order: passes the focus to the mouse key
  Button TS;                           // "Stop"
  Label Label1;                        // caption of the letter-gap slider
  ScrollBar HScroll2;                  // letter-gap delay, milliseconds
  Label SpeedLabel;                    // caption of the translation-delay slider
  ScrollBar HScroll1;                  // translation delay, milliseconds
  Label Label5;                        // caption of the automatic-selection slider
  ScrollBar HScroll3;                  // automatic-selection interval, milliseconds
  Button fensterschlissen;             // red "X": closes the window
  // The bottom row of the keying panel.
  Button hilfe2;       // "Hilfe": the small help window
  Button Alphabet;     // "Morse-Alphabet"
  Button befehlebutt;  // "Befehle:"
  CheckBox Check4;     // "Fenster in Vordergrund", applied on every paint
  Button brief;        // "&Briefschreiben: ": opens the letter panel
  Button bzu;          // "zu": closes the letter panel and reads aloud again
  Label Label3;        // the maker's web address
  Label mail;          // the maker's e-mail address

  // ---- Panels below the keying panel ----
  Frame Frame3;                        // three-button mouse and manual input
  PictureBox Picture1M;                // the pink box around "3-Maus"
  Button dreitastmaus;                 // "3-Maus": left dot, right dash, middle letter gap
  Button dreimauszu;                   // behind Text6: passes the focus on to Text9
  TextBox Text6;                       // the three-button mouse's sign line
  TextBox Text9;                       // its decoded text; typing here shows its Morse in Text6
  ControlArray<OptionButton> Option3;  // the route of the morsed text
  Label Label8;                        // the text last handed over to the letter
  Frame Frame2;                        // keypad input
  TextBox TextM;                       // receives the keypad's keys
  TextBox TextMM;                      // the keypad line, mirrored into the Morse line
  Button eintasteLeer;                 // "leer": the last sign of the keypad line becomes a blank
  Button framauf;                      // "Manuell Num"
  Button zu1;                          // "zu" of the keypad panel
  Label Label2;                        // the last decoded text
  // Working buttons of the keypad below its panel; the letter panel lies over them and takes the
  // clicks meant for the letter.
  Button versch;    // the keypad's Enter: hands the keypad line to the translation
  Button Command4;  // the focus onto the keypad box
  // The letter panel.
  Frame Frame5Brief;
  Button kopf;             // "Kopfzeile": opens the letter head
  Button textuebertragen;  // "Liste übertragen": the list text into the letter
  Button brieflesen;       // "lesen": reads the letter aloud
  // The editing buttons: each hands one key to the letter.
  Button textrueck;                    // "Links-Entfern"
  Button entfern;                      // "Rechts-Entfern"
  Button LEERBRIEF;                    // "Leerzeichen"
  Button links;                        // "< links"
  Button rechts;                       // "rechts >"
  Button hochT;                        // "^ hoch"
  Button runterT;                      // "v runter"
  Button briefenter;                   // "Zeile"
  Button zeilenanfang;                 // "Zeilenanfang"
  Button endetexBrie;                  // "Zeilenende"
  Button zeilemarkiren;                // "Markieren"
  Button einfuegen;                    // "Einfügen"
  Button loeschText;                   // "Clear": empties the letter
  Button textausdruck;                 // "Aus&drucken": prints letter head and letter
  Button zutext;                       // "zu": closes the letter panel
  TextBox Text7;                       // the letter
  Button tabhilfeBrif;                 // below the panel: Tab from the letter goes round
  Button briefauswahl2;                // "Auswahl &2": passes the focus to "Kopfzeile"
  Button auswahl2zu;                   // "A-zu": the pointer back onto the mouse key
  ListBox List3;                       // the letter as one entry, while it is read aloud
  Timer Timer22;                       // empties the letter 2.5 s after it was started
  Frame Frame6;                        // the letter head
  Button kopfeinlesen;                 // "Adres&se-einlesen": reads the saved letter head
  Button CmdSpeichern;                 // "T&ext-speichern": saves the letter head
  Button kopfzu;                       // "&zu": moves the letter head out of view
  Button tabkopf2;                     // behind the letter head box: passes the focus on
  TextBox briefkopf;                   // the letter head
  TextBox Text8;                       // the text of the last print job
  Timer Timer19;                       // prints 5 s after "A-Druck"
  Frame FrameH;                        // "Hilfe Option:"
  ControlArray<OptionButton> Option5;  // read the help label on focus, or not
  Label Label9;                        // "[F4]"
  Label Label10;                       // "[F1]"
  Button hilfeoptionfensterzu;         // "zu"
  Label Label6;                        // the letter-gap delay as text
  Label Label7;                        // the translation delay as text
  Frame Frame5;                        // "Translater:", below the window's largest height
  ControlArray<OptionButton> Option2;  // the translator; only the command word "trae" sets it

  // ---- Playback, sound styles, indicators and key echo (in the audio panel) ----
  TextBox Text14;      // the playback box
  Button Command19;    // "Start-[F5]"
  Button Command18;    // "Stop [F3]"
  Button Command12;    // "X": stop playing and close
  TextBox Text15;      // the current token
  ListBox List6;       // the token list; its selection is the token playing
  TextBox Text10;      // the token text handed to the splitter (hidden)
  Button Command13;    // "manuell": build and start a walk (hidden)
  Button Command23;    // "{down}": advance the walk (hidden)
  Timer Timer8;        // end of playback, 2 s after the last step
  Timer Timer10;       // help line and speaking chat back, 3 s after the last step
  Timer Timer9;        // the channel volumes, 10 ms after a volume bar moves
  ScrollBar VScroll1;  // attenuation of the left channel (hidden)
  ScrollBar VScroll2;  // attenuation of the right channel (hidden)
  // Sound styles and indicators.
  ControlArray<OptionButton> Option7;  // the sound style
  CheckBox Check10;                    // "Stereo Morsen"
  CheckBox Check11;                    // "T": a tone between letters in the drum style
  Label Label19;                       // the letter gap, seconds as text
  Label Label20;                       // the word gap, seconds as text
  Label Label15;                       // "Zwischen-A-B-C...:"
  Label Label21;                       // "Worte:"
  ComboBox Combo1;                     // sets the letter gap
  Slider Slider2;                      // sets the word gap
  Button Command22, Command26, Command27, Command28, Command29, Command30, Command31,
      Command32;     // the steps of the eight styles (hidden)
  Button Command11;  // "Leer pause": the style's word gap (hidden)
  Button Command16;  // "ABC": the style's letter gap (hidden)
  Button Command17;  // "hilfetext": the style's help text (hidden)
  // Key echo.
  TextBox Text13;   // the last echoed key and its pattern
  CheckBox Check5;  // "Bei Tasteneingabe Audio-Morse-Code erzeugen."

  // ---- The audio panel's lower rows ----
  CheckBox Check8;      // "Zwischenablage morsen"
  CheckBox Check9;      // "Fenster in Vordergrund", copied into Check4
  CheckBox Check6;      // dictation mode
  CheckBox Check7;      // "Am  Ende ein -Ton."
  Button Command25;     // "&Lesen"
  Button Command24;     // "Hilfe [F1]"
  CheckBox Check12;     // help mirror, never visible
  Label Label22;        // the window's help label
  Label Label13;        // the list count, on click
  PictureBox Picture1;  // the indicator panel
  Label Label17;        // its letter-gap light
  Label Label12;        // its dot light
  Label Label16;        // its dash light
  Label Label18;        // its word-gap light

  // ---- Working controls outside the client width ----
  Button leer2;       // the letter gap, run by Timer4
  Button Command1;    // "Start": the decode pass
  Button ersetzplus;  // "+": markers and blanks out
  Button go;          // "Go": decode pass, then removal
  TextBox Text2;      // the decoder's parameters: " ", "  ", "+", "", ""
  TextBox Text3;
  TextBox Text4;
  TextBox Text5;
  TextBox leee;
  Button Command8;
  // The pointer aids' buttons: each puts the pointer on the spot of its marker shape.
  Button Command10;         // "Mausposition": onto the mouse key
  Button CommandMaus2;      // onto "Auswahl &1"
  Button dreimausposition;  // onto "3-Maus"
  Button mausauswahl;       // onto the collected list
  Button mausauswahl1;      // onto "1-Taste [ . ]"
  Button mauswahl3;         // onto the collected list
  Button mausauswahl2;      // onto "Auswahl &2"
  Button DegbText;          // the translator's announcements
  Button Gbdetext;
  Button nichtlesenHilfe;  // the collecting choice's announcement
  Browser WebBrowser1;     // page "pu"
  Browser WebBrowser2;     // page "st"
  Browser WebBrowser3;     // page "TEXT.HTM"
  Browser WebBrowser4;     // page "mco"
  Timer Timer1;            // 10 ms after a sign: the signs into the Morse line
  Timer Timer4;            // the letter gap
  Timer Timer2;            // the translation
  Timer Timer25;           // brings the window back in front of the small help window
  Timer Timer28;           // the one-key mode's repeat
  Button ruck;             // the keypad's undo
  Timer Timer23;           // 2 s after the list text changed: the morsed text is routed
  Timer Timer18;           // 2 s after a hand-over was copied: it is pasted into the letter
  // The text copied from the hand-over page, waiting for Timer18; kept inside the program so
  // that the user's clipboard stays as it was.
  Text handedOver;
  Timer Timer21;  // 2 s after the middle button: the three-button text is spoken
  Timer Timer24;  // while the left button is held on "3-Maus": undo every 3 s
  Timer Timer6;   // the keypad's letter gap
  Timer Timer1m;  // 10 ms after a keypad sign: the signs into the keypad line
  Timer TimerF2;  // 2.5 s after the keypad's Enter: the focus back to the keypad box
  Timer Timer29;  // after a one-key dash: the one key hidden...
  Timer Timer30;  // ...and shown again with its confirmation, in this order
  Timer Timer31;  // the first one-key dot sets the delays for the one key

  // The audio panel, declared last so that it lies over the keying panel while visible.
  Frame Frame8;

  // Speaks the help line when "Hilfe automatisch lesen !" is chosen.
  void AnnounceHelpText();
  // Writes a text that came from another user (a chat line) into the playback box, where it
  // plays like any text but never reaches the command field.
  void writeReceivedText(TextView text);
  // Text to Morse and Morse to text through the Morse page; nothing while the page is not
  // loaded or lacks an element.
  std::optional<Text> MorsePageCall(TextView text);
  std::optional<Text> MorsePageDecodeCall(TextView morse);

 private:
  // The command words act through the window's own handlers.
  friend const std::vector<CommandWord>& CommandWordTable();

  // Wiring of each concern's handlers.
  void wireFrame();
  void wireKeying();
  void wireDecoding();
  void wireTools();
  void wirePlayback();
  void wireSoundStyles();
  void wireKeyEcho();
  void wireOtherInputs();

  // ---- Frame ----
  void Form_Load();
  void Form_QueryUnload();
  void Form_Paint();
  void Form_Resize();
  void Form_KeyDown(int& keyCode, int shift);
  void Check4_Click();
  void Check6_Click();
  void Check7_Click();
  void Check8_Click();
  void Check9_Click();
  void Command5_Click();
  void Command6_Click();
  void framauf_Click();
  void Frame4_Click();
  void Frame4_DblClick();
  void hilfe2_Click();
  void Label9_Click();
  void Timer25_Timer();
  void Option5_Click();
  void Label22_Change();
  void Label22_Click();
  void Command24_Click();
  void Command25_Click();
  void Alphabet_Click();
  void befehlebutt_Click();
  void Label3_Click();
  void mail_Click();
  void Label13_Click();
  void Option1_Click(int index);
  void Option3_Click(int index);
  void showHelpWindowBeside();
  // The small help window across the top of the screen, this window below it.
  void helpWindowAcrossTop();
  void openHelpPage(const char* page);
  void wireFocusHelp();
  // The focus convention: the sentence into the help label, announced, the control coloured.
  // No sentence: only the colour; no colour to restore: nothing coloured.
  void focusHelp(Control& control, const char16_t* sentence, std::optional<Color> restore,
                 Control* coloured = nullptr);
  void hoverHelp(Control& control, std::function<Text()> sentence);

  // ---- Keying ----
  void punkt1_Click();
  void strich_Click();
  void mausLR_MouseDown(MouseButton button);
  void rueck_Click();
  void leer_Click();
  void leer2_Click();
  void Check1_Click();
  void Check2_Click();
  void Check3_Click();
  void tonan_Click();
  void Tonaus_Click();
  void HScroll1_Change();
  void HScroll2_Change();
  void SpeedLabel_Click();
  void Label1_Click();
  void Label6_Change();
  void Label7_Change();
  void Text1_Change();
  void Text1_KeyPress(int& keyAscii);
  void Timer1_Timer();
  bool putKeyedSigns();
  void Timer4_Timer();
  // The dot and dash routine: beep switch, focus, the sign noted for Timer1, timers.
  void keySign(char16_t sign, void (morse::*beep)(), Browser& page);
  void beepSwitch(CheckBox& box, const char16_t* sound, const char16_t* on, const char16_t* off);
  // Keys for the Morse line go to the Morse line alone, at the next pass of the loop.
  void sendToMorseLine(std::initializer_list<KeyStroke> keys);
  bool delaysInOrder();

  // ---- Decoding ----
  void Command1_Click();
  void ersetzplus_Click();
  void go_Click();
  void Label2_Change();
  void Timer2_Timer();

  // ---- Tools ----
  void Label4_Click();
  // ---- The command field ----
  void wireCommandField();
  void Text1Be_Change();
  void Text1Be_GotFocus();
  void TranslatorDispatch();
  void Option2_Click();
  void DegbText_Click();
  void Gbdetext_Click();
  void announceTranslator(const char16_t* sentence);
  // Runs the steps of every command word that the field's text equals, in the words' order.
  void runCommandWords();
  // The steps of "xbri", which "xbrk" takes over.
  void letterAfresh();
  // ---- Pointer aids ----
  void wirePointerAids();
  void HScroll3_Change();
  void Label5_Click();
  void zurueckmaus2_Click();
  void tabulatorForm_MouseDown(MouseButton button);
  void briefauswahl2_GotFocus();
  void nichtlesenHilfe_Click();
  void List1_GotFocus();
  void List1_DblClick();
  void hoch_Click();
  void runter_Click();
  void ausListeentfern_Click();
  void speichernList2_Click();
  void Command3_Click();
  void textuebertragen_Click();
  void Label4_Change();
  void Label8_Change();
  void Timer23_Timer();
  void Timer18_Timer();
  // Removes the selected entry, gives the list the focus and rebuilds the list text.
  void removeSelectedEntry();

  // ---- The letter head and printing ----
  void wireLetterHead();
  void druckL1_Click();
  void kopf_Click();
  void kopfzu_Click();
  void kopfeinlesen_Click();
  void CmdSpeichern_Click();
  void textausdruck_Click();
  void Timer19_Timer();

  // ---- The letter ----
  void wireLetter();
  void brief_Click();
  void bzu_Click();
  void zutext_Click();
  void loeschText_Click();
  void brieflesen_Click();
  void Timer22_Timer();
  // The letter box takes the focus, keeping its caret, and handles the key as if typed in it.
  void keyToLetter(const KeyStroke& key);

  // ---- Playback, sound styles, indicators and key echo ----
  void startPlayback();
  // A mouse-move handler that only writes help.
  static Control::MouseHandler hover(std::function<void()> handler);
  // Playback.
  void Command19_Click();
  void Text14_Change();
  void Text14_DblClick();
  void Command13_Click();
  void List6_Click();
  void Text15_Change();
  void Command23_Click();
  void Command18_Click();
  void Command12_Click();
  void Timer8_Timer();
  void Timer10_Timer();
  void Timer9_Timer();
  void Command19_MouseMove();
  void insertStartBlank();
  void focusTokenList();
  void queueNextStep();
  void queueCall(std::function<void()> call);
  bool closed() const { return discarded(); }
  // Sound styles and indicators.
  void styleStep(int style);
  void playSign(Label& light, TextView sound, double wait, unsigned step);
  void waitGap(Label& light, Label& gap, unsigned step, bool drumTone);
  void useOneSide(ScrollBar& open, ScrollBar& silent);
  void advanceIfCurrent(unsigned step);
  void blackenIndicators();
  // A light of the panel goes on and off when the sound of its step is heard.
  void lightUp(Label& light);
  void putOut(Label& light);
  void Option7_Click(int index);
  void Option7_MouseMove(int index);
  void Command11_Click();
  void Command16_Click();
  void Command17_Click();
  void Combo1_Click();
  void Check10_Click();
  void Check11_Click();
  void Check10_MouseMove();
  void Check11_MouseMove();
  void indicator_Click(Label& light);
  // Key echo.
  // A sound of an echo, or none, and the wait after it.
  struct EchoBeat {
    const char16_t* sound;
    double wait;
  };
  // A key's echo while it runs: its beats are planned when its first wait is over, as the display
  // shows the key.
  struct RunningEcho {
    int keyCode = 0;
    int shift = 0;
    Micros waitEnds = 0;  // the end of the wait it is in
    std::optional<std::vector<EchoBeat>> beats;
    size_t next = 0;
  };
  void Text14_KeyDown(int keyCode, int shift);
  void echoKey(int keyCode, int shift);
  void goOnWithEchoes();
  void wakeEchoesAt(Micros when);
  std::vector<EchoBeat> planEcho(int keyCode, int shift);
  std::optional<KeyMorse> showEcho(int keyCode, int shift);
  void Check5_Click();

  // ---- Other keying inputs: the three-button mouse, the keypad, the one key ----
  void dreitastmaus_MouseDown(MouseButton button);
  void Text6_KeyDown(int keyCode);
  void Timer21_Timer();
  void Timer24_Timer();
  // Keys for the sign line reach it, its key handler first, at the next pass of the loop.
  void sendToSignLine(std::initializer_list<KeyStroke> keys);
  void TextM_KeyDown(int& keyCode);
  void TextM_Change();
  void TextMM_Change();
  void keypadSign(char16_t sign);
  void Timer1m_Timer();
  void Timer6_Timer();
  void ruck_Click();
  void versch_Click();
  void eintasteLeer_Click();
  void Command4_Click();
  void Label11_DblClick();
  // The keypad line is edited at its end; the keypad box then reads the next key.
  void editKeypadLine(const std::vector<KeyStroke>& keys);
  void emptyKeypadLine();
  void eintaste_Click();
  void eintaste_GotFocus();
  void eintasteAUS_Click();
  void Timer28_Timer();
  void Timer29_Timer();
  void Timer30_Timer();
  void Timer31_Timer();

  Text keyedSigns_;               // signs keyed since Timer1 last put them into the Morse line
  Text keypadSigns_;              // keypad signs since Timer1m last put them into the keypad line
  bool keypadLineQuiet_ = false;  // the keypad line is emptied without touching the Morse line
  bool resettingKeypadBox_ = false;
  // Every step, new walk and stop counts on; a step advances only while it is still the latest.
  unsigned stepSerial_ = 0;
  // Set while Start inserts its blank or a received text is written: the box's origin.
  bool startingBlank_ = false;
  bool writingReceived_ = false;
  bool receivedText_ = false;
  // Set while a received text passes into the manual text, which then leaves the field alone.
  bool passingReceived_ = false;
  // The command field's text, folded, as the words were last tested against it: a write that
  // differs from it only in case is no new text.
  Text commandText_ = u"befehle";
  // The echoes that run, the newest last, and the end of the newest one's wait.
  std::vector<RunningEcho> echoes_;
  EventLoop::TimerId echoWake_ = 0;
  // Lives as long as the window object: queued calls check it before they touch the window.
  std::shared_ptr<char> alive_ = std::make_shared<char>();
  // The playback's sounds and lights, and the key echo's sounds and display.
  SoundRhythm walk_{*this};
  SoundRhythm echo_{*this};
};

}  // namespace qkv
