/*
 * Builds the help browser's single window from fixed designs and wires each control's events to
 * handlers that play a cue sound and change focus, visibility or colours. Loading opens the speech
 * page in the small browser, and each completed load of it starts a five-second timer. The timer's
 * tick clicks the page's recognise button, copies the answer into the status box and sets the
 * install button from it. Typed addresses, the maker's site and the help index open in the large
 * browser, which takes the focus after each completed navigation. The exit button, the exit
 * picture and any unload all play the goodbye sound before the program ends.
 */
#include "helpbrowser/help_browser_window.h"

#include "frame/maker_addresses.h"
#include "helpbrowser/help_sounds.h"
#include "platform/platform.h"
#include "runtime/runtime.h"

namespace qkv::wegweiser {

namespace {

// The window's back colour, shared by the covers and Picture1 so that the frames hiding the unseen
// buttons blend into the window.
constexpr Color kDarkGrey = 0x00404040;
constexpr Color kBlue = 0x00FF0000;

FormDesign windowDesign() {
  return {.caption = u"Quillet-KV-Hilfe Fenster",
          .clientWidth = 16095,
          .clientHeight = 11010,
          .border = BorderStyle::Sizable,
          .startPosition = StartPosition::CenterScreen,
          .backColor = kDarkGrey};
}

// The windows' standard sans-serif dialog face.
Font sans(double points, bool bold = true) {
  return {.points = points, .bold = bold};
}

// A graphical button: white, in the given size of bold type.
Design whiteButton(const char16_t* caption, int left, int top, int width, double points,
                   int tabIndex, const char16_t* toolTip, Control* container = nullptr) {
  // Every white button is 495 high, the same as Picture1; Command9 and Command8 pass &Frame2 and
  // so are placed inside the start panel.
  return {.caption = caption,
          .left = left,
          .top = top,
          .width = width,
          .height = 495,
          .tabIndex = tabIndex,
          .backColor = kWhite,
          .font = sans(points),
          .toolTip = toolTip,
          .container = container,
          .style = 1};
}

// A plain button of the row that `Frame1` covers: only the keyboard reaches it, by Tab.
Design unseenButton(const char16_t* caption, int left, int width, int tabIndex) {
  // All three sit at top 3840 and are 375 high, inside Frame1's rows 3360 to 4695; Command6 spans
  // 8880 to 10695, exactly Frame1's right edge.
  return {.caption = caption,
          .left = left,
          .top = 3840,
          .width = width,
          .height = 375,
          .tabStopUnseen = true,
          .tabIndex = tabIndex};
}

// A frame without edge or caption in the window's colour, covering what lies behind it.
Design cover(int left, int top, int width, int height, int tabIndex) {
  // A cover hides only controls declared before it, since later ones lie in front; Frame3 spans
  // 9600 to 11655 across and so overlaps the small browser's 5760 to 11415.
  return {.left = left,
          .top = top,
          .width = width,
          .height = height,
          .tabIndex = tabIndex,
          .backColor = kDarkGrey,
          .borderless = true};
}

// Joins the program folder, the subfolder and the file name, and hands the joined path to the
// runtime as text read from UTF-8.
Text inProgramFolder(const char* folder, const char* file) {
  return fromUtf8((platform().folders.programFolder() / folder / file).string());
}

// Built once at namespace scope, so the pointer that Command3's design receives from c_str()
// refers to text that lasts as long as the program.
const Text kMakerToolTip = u"Zur Home: " + Text(kMakerWebAddress);

}  // namespace

// Members are built in declaration order, so Frame2 already exists when Text2, Picture2, Command9,
// Command8, Timer1 and Command7 take its address as their container; declaring Frame2 below them
// would hand them an unbuilt frame. The tab indices set the keyboard path: Command10 (0) gets the
// focus first, then Command8 (1), Command9 (2), the address box (3) and the top row.
Form1::Form1()
    : Form(kName, windowDesign()),
      Label2(this, "Label2",
             {.left = 7560,
              .top = 0,
              .width = 1095,
              .height = 615,
              .tabIndex = 13,
              .transparent = true}),
      Label1(this, "Label1",
             {.caption = u"URL:",
              .left = 1920,
              .top = 120,
              .width = 690,
              .height = 360,
              .tabIndex = 11,
              .foreColor = kWhite,
              .font = sans(13.5),
              .toolTip = u"URL Adresse:",
              .transparent = true}),
      WebBrowser1(this, "WebBrowser1",
                  {.left = 5760,
                   .top = 720,
                   .width = 5655,
                   .height = 2895,
                   .tabIndex = 15,
                   .accessibleName = u"Sprecherin"}),
      Frame3(this, "Frame3", cover(9600, 600, 2055, 4095, 21)),
      Command11(this, "Command11", unseenButton(u"Weiter >>", 7320, 1215, 9)),
      Command10(this, "Command10", unseenButton(u"Beschreibung", 6000, 1095, 0)),
      Command6(this, "Command6", unseenButton(u"Exit", 8880, 1815, 8)),
      Command5(this, "Command5",
               whiteButton(u"< Go", 7680, 10, 855, 13.5, 4, u"Adresse öffnen Klick")),
      Text1(this, "Text1",
            {.left = 2640,
             .top = 10,
             .width = 5055,
             .height = 555,
             .tabIndex = 3,
             .foreColor = kBlue,
             .backColor = kWhite,
             .font = sans(18),
             .toolTip = u"Internet Adresse eingeben + Enter Klick"}),
      Command1(this, "Command1", whiteButton(u"vor >>", 13920, 10, 1215, 13.5, 6, u"Seite vor")),
      Command2(this, "Command2",
               whiteButton(u"<<  zurück", 120, 10, 1695, 13.5, 5, u"Seite zurück")),
      Command3(this, "Command3",
               whiteButton(kMakerWebAddress, 11520, 10, 2295, 12, 7, kMakerToolTip.c_str())),
      Command4(
          this, "Command4",
          whiteButton(u"Stimme installieren!", 8520, 0, 2895, 12, 12, u"Stimme installieren ?")),
      Picture1(this, "Picture1",
               {.left = 15240,
                .top = 10,
                .width = 615,
                .height = 495,
                .tabIndex = 14,
                .backColor = kDarkGrey,
                .toolTip = u"Fenster Exit: Alt + F4 Taste",
                .borderless = true,
                .picture = u"bilder/wegweiser-exit.png"}),
      Frame1(this, "Frame1", cover(5760, 3360, 4935, 1335, 20)),
      Browser(this, "Browser",
              {.left = 120,
               .top = 600,
               .width = 15495,
               .height = 6015,
               .visible = false,
               .tabIndex = 10,
               .accessibleName = u"Hilfe-Seiten"}),
      Frame2(this, "Frame2",
             {.caption = u"Start Hilfe ",
              .left = 5160,
              .top = 3720,
              .width = 5055,
              .height = 5535,
              .tabIndex = 16,
              .backColor = kWhite,
              .font = sans(9.75)}),
      Text2(this, "Text2",
            {.caption = u"install Logox ?",
             .left = 1440,
             .top = 240,
             .width = 2175,
             .height = 360,
             .tabIndex = 18,
             .backColor = kWhite,
             .font = sans(12),
             .accessibleName = u"Status der Stimme",
             .borderless = true,
             .container = &Frame2,
             .style = 2}),
      Picture2(this, "Picture2",
               {.left = 240,
                .top = 600,
                .width = 4575,
                .height = 3495,
                .tabIndex = 19,
                .accessibleName = u"Bild des Start-Fensters",
                .borderless = true,
                .container = &Frame2,
                .picture = u"bilder/wegweiser-start.png"}),
      Command9(this, "Command9",
               whiteButton(u"Stimme gleich installieren!", 240, 4200, 4575, 12, 2,
                           u"Mit Klick Stimme installieren!", &Frame2)),
      Command8(this, "Command8",
               whiteButton(u"Weiter >>", 240, 4800, 4575, 18, 1,
                           u"Weiter zur Quillet-KV Programmbeschreibung", &Frame2)),
      Timer1(this, "Timer1", {.enabled = false, .container = &Frame2, .interval = 5000}),
      Command7(this, "Command7",
               {.caption = u"Stimme suchen",
                .left = 8280,
                .top = 960,
                .width = 2175,
                .height = 495,
                .visible = false,
                .tabIndex = 17,
                .container = &Frame2}) {
  Load = [this] { Form_Load(); };
  Resize = [this] { Form_Resize(); };
  QueryUnload = [this](int& cancel, UnloadMode mode) { Form_QueryUnload(cancel, mode); };
  Command10.GotFocus = [this] { Command10_GotFocus(); };
  // Command8 and Command11 share the cue "weiter" because both lead to the help index; Command11
  // also plays it on a mouse press.
  Command8.GotFocus = [] { PlayHelpSound(u"weiter"); };
  Command11.GotFocus = [] { PlayHelpSound(u"weiter"); };
  Command11.MouseDown = [](MouseButton, int, double, double) { PlayHelpSound(u"weiter"); };
  Command9.GotFocus = [] { PlayHelpSound(u"logoxinstallfrage"); };
  Command5.GotFocus = [] { PlayHelpSound(u"urlauf"); };
  Command2.GotFocus = [] { PlayHelpSound(u"zurueck1"); };
  Command1.GotFocus = [] { PlayHelpSound(u"vor1"); };
  Command3.GotFocus = [] { PlayHelpSound(u"home"); };
  Command6.GotFocus = [] { PlayHelpSound(u"ende1"); };
  Command8.Click = [this] { Command8_Click(); };
  Command11.Click = [this] { Command11_Click(); };
  Command5.Click = [this] { Command5_Click(); };
  Command2.Click = [this] { Command2_Click(); };
  Command1.Click = [this] { Command1_Click(); };
  Command3.Click = [this] { Command3_Click(); };
  Command4.Click = [this] { Command4_Click(); };
  Command9.Click = [this] { Command9_Click(); };
  Command6.Click = [this] { Command6_Click(); };
  Picture1.Click = [this] { Picture1_Click(); };
  Label1.Click = [this] { Label1_Click(); };
  Text1.KeyPress = [this](int& keyAscii) { Text1_KeyPress(keyAscii); };
  Text1.GotFocus = [this] { Text1_GotFocus(); };
  Text1.LostFocus = [this] { Text1_LostFocus(); };
  Text1.MouseMove = [this](MouseButton, int, double, double) { Text1_MouseMove(); };
  Command5.MouseMove = [this](MouseButton, int, double, double) { Command5_MouseMove(); };
  Label2.MouseMove = [this](MouseButton, int, double, double) { Label2_MouseMove(); };
  Browser.BeforeNavigate = [](TextView) {};  // never cancels
  Browser.NavigateComplete = [this](TextView) { Browser_NavigateComplete(); };
  WebBrowser1.NavigateComplete = [this](TextView) { WebBrowser1_NavigateComplete(); };
  Timer1.Tick = [this] { Timer1_Timer(); };
  Command7.Click = [this] { Command7_Click(); };
}

// ---- Start ----

void Form1::Form_Load() {
  // Only the small browser loads here; the voice check waits for that load to complete, not for
  // the window.
  WebBrowser1.navigate(inProgramFolder("daten", "sprecher.html"));
}

// The greeting: the focus comes here first, and hiding the button after the wait hands it on to
// "Weiter >>" of the start panel.
void Form1::Command10_GotFocus() {
  PlayHelpSound(u"hallo");
  // Clicks, keys and the voice timer all run during these ten seconds; if the program ends inside
  // the wait, the button is never hidden.
  Pause(10);
  Command10.setVisible(false);
}

// Each assignment stands alone: one that would make a size negative is skipped by the runtime.
void Form1::Form_Resize() {
  // At the design size of 16095 by 11010, the large browser becomes 15845 by 10310, Command1 moves
  // to 14294, Picture1 to 15594, and the address box becomes 4995 wide.
  const int w = clientWidth(), h = clientHeight();
  Browser.setWidth(w - 250);
  Browser.setHeight(h - 700);
  Command1.setLeft(w - 1801);
  Picture1.setLeft(w - 501);
  Command3.setLeft(w - 4300);
  Command4.setLeft(w - 7400);
  Text1.setWidth(w - 11100);
  Command5.setLeft(w - 8300);
  Label2.setLeft(w - 8400);
}

// ---- Navigation ----

void Form1::openInLargeBrowser(TextView address) {
  // Only shows the browser; each caller hides the start panel itself, because Frame2 lies in front
  // of the browser.
  Browser.setVisible(true);
  Browser.navigate(address);
}

// Both "Weiter >>" buttons, the one on the start panel and the unseen one, end here.
void Form1::showHelpIndex() {
  Browser.setVisible(true);
  Frame2.setVisible(false);
  Browser.navigate(inProgramFolder("hilfe1", "Index.html"));
}

void Form1::Text1_KeyPress(int& keyAscii) {
  // 13 is the carriage return that Enter sends; every other key passes to the box unchanged.
  if (keyAscii != 13) return;
  openInLargeBrowser(Text1.text());
  // Clearing the key consumes the Enter, so the box does not take it as a character.
  keyAscii = 0;
  Browser.setFocus();
  Frame2.setVisible(false);
}

void Form1::Command5_Click() {
  // The box's text is passed as it stands, with no check for an empty address.
  openInLargeBrowser(Text1.text());
  PlayHelpSound(u"auf");
  Browser.setFocus();
  Frame2.setVisible(false);
}

void Form1::Command2_Click() {
  // There is no check for history: the cue plays and the start panel hides whether or not there is
  // a page to go back to.
  Browser.goBack();
  PlayHelpSound(u"zurueck");
  Frame2.setVisible(false);
}

void Form1::Command1_Click() {
  Browser.goForward();
  PlayHelpSound(u"vor");
  Frame2.setVisible(false);
}

void Form1::Command8_Click() {
  showHelpIndex();
}

void Form1::Command11_Click() {
  showHelpIndex();
}

void Form1::Command3_Click() {
  // Writing the address into the box first keeps the box in step with the page the large browser
  // opens.
  Text1.setText(kMakerWebAddress);
  Frame2.setVisible(false);
  openInLargeBrowser(kMakerWebAddress);
  Browser.setFocus();
}

void Form1::Label1_Click() {
  Text1.setFocus();
}

void Form1::Browser_NavigateComplete() {
  // Each completed navigation, including back, forward and the help index, moves the focus into
  // the page, so the keyboard continues there.
  Browser.setFocus();
}

// ---- Colours and tooltips ----

void Form1::Text1_GotFocus() {
  Text1.setBackColor(kYellow);
  PlayHelpSound(u"URL");
}

void Form1::Text1_LostFocus() {
  Text1.setBackColor(kWhite);
}

void Form1::Text1_MouseMove() {
  // Rebuilt on every mouse move, so the tooltip shows the box's current text.
  Text1.setToolTip(u"URL Adresse:   " + Text1.text());
}

void Form1::Command5_MouseMove() {
  // Hovering "< Go" turns the box and the button yellow together; only a move over Label2, the
  // margin around it, turns them back.
  Text1.setBackColor(kYellow);
  Command5.setBackColor(kYellow);
}

void Form1::Label2_MouseMove() {
  // Label2 spans 7560 to 8655 across and 0 to 615 down, Command5 spans 7680 to 8535 and 10 to 505,
  // so leaving the button crosses the label on every side; Form_Resize keeps Label2 100 left of
  // Command5.
  Text1.setBackColor(kWhite);
  Command5.setBackColor(kWhite);
}

// ---- The voice check ----

void Form1::WebBrowser1_NavigateComplete() {
  PlayHelpSound(u"oeffnen");
  // Restarting on each completed load means loads less than five seconds apart produce a single
  // check.
  Timer1.restart(5000);
}

void Form1::Timer1_Timer() {
  // This first read clicks erkennung and fills the status box; Command7_Click then reads again and
  // sets the install button from the status box.
  readVoice();
  Command7_Click();
  // Disabled after the check, so the timer fires only once for each restart.
  Timer1.setEnabled(false);
}

// VoiceCheck.
void Form1::Command7_Click() {
  // A failed read returns with the install button as it stands, even when an earlier read filled
  // the status box.
  if (!readVoice()) return;
  // Only the exact text "keine Stimme", which the speech page writes when the engine has no German
  // voice, enables the install button; any other answer counts as a voice found.
  if (Text2.text() == u"keine Stimme") {
    PlayHelpSound(u"WebSpeech4install");
    Command4.setEnabled(true);
    Command4.setCaption(u"Stimme installieren!");
  } else {
    Command4.setEnabled(false);
    Command4.setCaption(u"Stimme ist OK!");
  }
}

// The status box shows only what the page answered: a failed click or read leaves it, and the
// install button, as they stand.
bool Form1::readVoice() {
  // Both elements are looked up before the click, and the answer is read from element 0 only after
  // it.
  const BrowserElement recognise = WebBrowser1.form(0).element(u"erkennung");
  const BrowserElement answer = WebBrowser1.form(0).element(0);
  if (!recognise.present()) return false;
  recognise.click();
  // An empty answer counts as missing, so this path never blanks the status box.
  if (!answer.present() || answer.value().empty()) return false;
  Text2.setText(answer.value());
  return true;
}

// No installer is fetched or run: the instructions for installing a voice open instead.
void Form1::offerInstructions() {
  // Opened through the platform's shell rather than in either browser, so both browsers keep their
  // pages.
  platform().shell.open(inProgramFolder("hilfe1", "stimme.html"));
  PlayHelpSound(u"logoxjetzt");
}

void Form1::Command4_Click() {
  offerInstructions();
}

void Form1::Command9_Click() {
  offerInstructions();
}

// ---- Exits ----

void Form1::leave() {
  // The cue returns at once, so endProgram follows immediately.
  PlayHelpSound(u"tschuess");
  endProgram();
}

void Form1::Command6_Click() {
  leave();
}

void Form1::Picture1_Click() {
  leave();
}

// Both arguments are ignored: cancel stays as passed, so no unload is refused, and every unload
// mode, including a session end, says goodbye and ends the program.
void Form1::Form_QueryUnload(int&, UnloadMode) {
  leave();
}

}  // namespace qkv::wegweiser
