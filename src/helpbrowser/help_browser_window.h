#pragma once
// The help browser's one window: the program's help pages and any typed address in a large
// browser, the voice check on the speech page in a small one, and a recorded sound for each
// button that gets the focus or is pressed, so that the keyboard alone finds the way. The window
// holds all its state in its controls. The controls are declared from back to front, as they lie
// on one another: the start panel lies in front of all, and `Frame1`, in the window's colour,
// hides `Command10`, `Command11` and `Command6`, which only the keyboard reaches.

#include "runtime/browser.h"
#include "runtime/controls.h"
#include "runtime/form.h"

namespace qkv::wegweiser {

class Form1 : public Form {
 public:
  static constexpr const char* kName = "Form1";
  Form1();

  Label Label2;              // the margin around "< Go": the mouse over it turns the colours back
  Label Label1;              // "URL:"
  qkv::Browser WebBrowser1;  // the speech page, which answers the voice check
  Frame Frame3;              // covers the small browser's right part
  Button Command11;          // "Weiter >>", unseen
  Button Command10;          // "Beschreibung", unseen: its focus plays the greeting
  Button Command6;           // "Exit", unseen
  Button Command5;           // "< Go"
  TextBox Text1;             // the address box
  Button Command1;           // "vor >>"
  Button Command2;           // "<<  zurück"
  Button Command3;           // the maker's web site
  Button Command4;           // the install button: "Stimme installieren!" or "Stimme ist OK!"
  PictureBox Picture1;       // the exit picture
  Frame Frame1;              // hides the three unseen buttons
  qkv::Browser Browser;      // the large browser: help pages and typed addresses
  Frame Frame2;              // the start panel "Start Hilfe "
  TextBox Text2;             // the status box: the voice found
  PictureBox Picture2;       // the main program's start window
  Button Command9;           // "Stimme gleich installieren!"
  Button Command8;           // "Weiter >>"
  Timer Timer1;              // the voice check, 5 s after the speech page loaded
  Button Command7;           // "Stimme suchen" (hidden): the voice check's second read

 private:
  void Form_Load();
  void Form_Resize();
  void Form_QueryUnload(int& cancel, UnloadMode mode);
  void Command10_GotFocus();
  void Command8_Click();
  void Command11_Click();
  void Command5_Click();
  void Command2_Click();
  void Command1_Click();
  void Command3_Click();
  void Command4_Click();
  void Command9_Click();
  void Command6_Click();
  void Picture1_Click();
  void Label1_Click();
  void Text1_KeyPress(int& keyAscii);
  void Text1_GotFocus();
  void Text1_LostFocus();
  void Text1_MouseMove();
  void Command5_MouseMove();
  void Label2_MouseMove();
  void Browser_NavigateComplete();
  void WebBrowser1_NavigateComplete();
  void Timer1_Timer();
  void Command7_Click();

  // Shows the large browser and opens the address in it.
  void openInLargeBrowser(TextView address);
  void showHelpIndex();
  // The speech page's answer after a click on `erkennung`, written into the status box; false,
  // and nothing written, when the page, its form or an element is missing or the answer empty.
  bool readVoice();
  // Opens the instructions for installing a German voice and says so.
  void offerInstructions();
  // Says goodbye and ends the program.
  void leave();
};

}  // namespace qkv::wegweiser
