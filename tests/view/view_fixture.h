/*
 * Sets up the Qt view tests: a runtime whose view hooks go to a real Qt View, a temporary program
 * folder holding one 12 x 8 red picture, and Showcase, a window with a control of every kind whose
 * handlers log to a list of strings. ViewFixture builds the folder first, then the View on that
 * folder, then writes the picture and installs the View into the inherited runtime. Tests open a
 * form with shown(), which shows it, activates it and clears its log. They then drive it with
 * click, press or type through the window handle and call settle() so Qt delivers what was queued
 * before they check.
 */
#pragma once
// A runtime with the Qt view installed, a program folder holding one picture, and a window that
// has a control of every kind.

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "runtime/control_array.h"
#include "runtime/controls.h"
#include "support/runtime_fixture.h"
#include "view/view.h"

namespace qkv::testing {

// Read as 0x00BBGGRR: blue FF, green and red C0.
inline constexpr Color kPaleBlue = 0x00FFC0C0;

// Every kind of control, placed on a client area of 6000 x 4500 twips (400 x 300 pixels).
struct Showcase : Form {
  static constexpr const char* kName = "Showcase";
  Showcase()
      : Form(kName, {.caption = u"Schaufenster",
                     .left = 1500,
                     .top = 1200,
                     .clientWidth = 6000,
                     .clientHeight = 4500,
                     .startPosition = StartPosition::Manual,
                     .backColor = kPaleBlue}) {
    // Three options inside Frame1, with tops at 240, 600 and 960 twips (16, 40 and 64 pixels from
    // the frame's top) and captions Stil &1 to Stil &3.
    for (int i = 0; i < 3; ++i)
      Option7.add(i, {.caption = u"Stil &" + textOf(i + 1),
                      .left = 120,
                      .top = 240 + 360 * i,
                      .width = 1695,
                      .height = 255,
                      .container = &Frame1});
    // note builds a handler that records a fixed event name; each closure holds its own copy of
    // the name.
    auto note = [this](std::string what) { return [this, what] { events.push_back(what); }; };
    Label1.Click = note("Label1_Click");
    Label1.DblClick = note("Label1_DblClick");
    // Change records the text as it is at the moment of the change, in UTF-8.
    Text1.Change = [this] { events.push_back("Text1_Change " + toUtf8(Text1.text())); };
    Memo.GotFocus = note("Memo_GotFocus");
    Save.Click = note("Save_Click");
    Outside.Click = note("Outside_Click");
    Outside.GotFocus = note("Outside_GotFocus");
    Check1.Click = [this] { events.push_back("Check1_Click " + std::to_string(Check1.value())); };
    Option7.Click = [this](int i) { events.push_back("Option7_Click " + std::to_string(i)); };
    Option7.DblClick = [this](int i) { events.push_back("Option7_DblClick " + std::to_string(i)); };
    List1.Click = [this] { events.push_back("List1_Click " + std::to_string(List1.listIndex())); };
    Combo1.Click = [this] { events.push_back("Combo1_Click " + toUtf8(Combo1.text())); };
    Combo1.Change = [this] { events.push_back("Combo1_Change " + toUtf8(Combo1.text())); };
    HScroll1.Change = [this] {
      events.push_back("HScroll1_Change " + std::to_string(HScroll1.value()));
    };
    Resize = note("Form_Resize");
    Paint = [this] { ++paints; };
    Click = note("Form_Click");
    // Mouse handlers record the button, the shift state and the coordinates cut to whole numbers,
    // so a test compares plain strings.
    auto mouse = [this](std::string what) {
      return [this, what](MouseButton button, int shiftState, double x, double y) {
        events.push_back(what + " " + std::to_string(static_cast<int>(button)) + " " +
                         std::to_string(shiftState) + " " + std::to_string(static_cast<int>(x)) +
                         " " + std::to_string(static_cast<int>(y)));
      };
    };
    Label1.MouseDown = mouse("Label1_MouseDown");
    Label1.MouseUp = mouse("Label1_MouseUp");
    Save.MouseDown = mouse("Save_MouseDown");
    Save.MouseUp = mouse("Save_MouseUp");
    MouseDown = mouse("Form_MouseDown");
    MouseUp = mouse("Form_MouseUp");
    // The mode is logged before cancel is set; refuseToClose lets a test keep the window from
    // closing.
    QueryUnload = [this](int& cancel, UnloadMode mode) {
      events.push_back("Form_QueryUnload " + std::to_string(static_cast<int>(mode)));
      cancel = refuseToClose ? 1 : 0;
    };
  }

  Label Label1{this,
               "Label1",
               {.caption = u"&Name:", .left = 120, .top = 120, .width = 1200, .height = 255}};
  TextBox Text1{this,
                "Text1",
                {.caption = u"Anfang", .left = 1440, .top = 120, .width = 2400, .height = 285}};
  TextBox Memo{
      this, "Memo", {.left = 1440, .top = 480, .width = 2400, .height = 855, .multiLine = true}};
  Button Save{this,
              "Save",
              {.caption = u"&Speichern",
               .left = 120,
               .top = 1440,
               .width = 1455,
               .height = 375,
               .backColor = kYellow,
               .style = 1}};
  // Below the client area: never seen, but reached by code and by its access key.
  Button Outside{this,
                 "Outside",
                 {.caption = u"&Außen",
                  .left = 120,
                  .top = 9000,
                  .width = 1215,
                  .height = 375,
                  .accessKeyUnseen = true}};
  // Value 2 shows as the partially checked state.
  CheckBox Check1{
      this,
      "Check1",
      {.caption = u"Grau", .left = 120, .top = 1920, .width = 1455, .height = 255, .value = 2}};
  Frame Frame1{this,
               "Frame1",
               {.caption = u"S&til", .left = 3960, .top = 120, .width = 1935, .height = 1455}};
  ListBox List1{this,
                "List1",
                {.left = 120,
                 .top = 2280,
                 .width = 1455,
                 .height = 855,
                 .items = {u"eins", u"zwei", u"drei"}}};
  ComboBox Combo1{
      this,
      "Combo1",
      {.left = 1680, .top = 2280, .width = 1455, .height = 315, .items = {u"rot", u"grün"}}};
  PictureBox Picture1{
      this,
      "Picture1",
      {.left = 3960, .top = 1680, .width = 975, .height = 735, .picture = u"bilder\\punkt.png"}};
  Image Image1{this, "Image1", {.left = 5040, .top = 1680, .width = 735, .height = 735}};
  Shape Shape1{
      this, "Shape1", {.left = 3960, .top = 2520, .width = 735, .height = 495, .style = 2}};
  ScrollBar HScroll1{
      this,
      "HScroll1",
      {.left = 1680, .top = 2760, .width = 2175, .height = 255, .value = 10, .min = 0, .max = 100}};
  Slider Slider1{
      this,
      "Slider1",
      {.left = 1680, .top = 3120, .width = 2175, .height = 435, .value = 3, .min = 0, .max = 10}};
  ProgressBar Progress1{
      this,
      "Progress1",
      {.left = 1680, .top = 3600, .width = 2175, .height = 255, .value = 40, .min = 0, .max = 100}};
  Timer Timer1{this, "Timer1"};
  // Hidden, as the tray's menu is: the window shows no menu bar over its client area.
  MenuItem Menu1{this, "mnuDatei", {.caption = u"&Datei", .visible = false}};
  // Folder and drive lists both become list widgets.
  PathList Dir1{this,
                ControlKind::FolderList,
                "Dir1",
                {.caption = u"C:\\daten", .left = 120, .top = 3240, .width = 1455, .height = 615}};
  PathList Drive1{this,
                  ControlKind::DriveList,
                  "Drive1",
                  {.caption = u"c:", .left = 120, .top = 3960, .width = 1455, .height = 315}};
  // It is filled in the constructor body, which runs after Frame1 is built, so the options can
  // name Frame1 as their container.
  ControlArray<OptionButton> Option7{this, "Option7"};

  std::vector<std::string> events;
  int paints = 0;  // apart from the events: Qt paints whenever it likes
  bool refuseToClose = false;
};

class ViewFixture : public RuntimeFixture {
 protected:
  // The picture is saved before any form is built, so a control that loads it when created finds
  // it; the view is installed last.
  ViewFixture() {
    QImage picture(12, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QDir(folder.path()).mkpath("bilder");
    picture.save(folder.filePath("bilder/punkt.png"));
    rt.setViewHooks(&view);
  }

  // The window shown, active, with its events so far forgotten.
  template <class F>
  F& shown() {
    // F must have an events member, since its log is cleared at the end.
    F& form = rt.form<F>();
    rt.run([&] { form.show(); });
    settle();
    // Activation is asked for once the first settle has brought the window up, and settled again
    // so the focus events arrive before the log is cleared.
    window(form)->activateWindow();
    settle();
    form.events.clear();
    return form;
  }

  QWidget* window(const Form& form) { return view.windowOf(form); }
  template <class W = QWidget>
  W* widget(const Form& form, const char* name) {
    // findChild searches every descendant by object name; a form that has no window gives null.
    return window(form) ? window(form)->findChild<W*>(name) : nullptr;
  }
  // The mouse as the window system reports it: through the window, at a point of the widget
  // (its centre by default); a double click is press, release, press, double click, release.
  static void click(QWidget* target, QPoint at = {}, Qt::MouseButton button = Qt::LeftButton,
                    Qt::KeyboardModifiers modifiers = {}) {
    // Sending through the window handle makes Qt route the click as if it came from the window
    // system, picking the widget under the point and moving the focus.
    QTest::mouseClick(target->window()->windowHandle(), button, modifiers, inWindow(target, at));
  }
  static void doubleClick(QWidget* target, QPoint at = {}) {
    QTest::mouseDClick(target->window()->windowHandle(), Qt::LeftButton, {}, inWindow(target, at));
  }
  static QPoint inWindow(QWidget* target, QPoint at) {
    // A null point, which includes QPoint(0, 0), means the centre, so the top-left pixel cannot be
    // aimed at this way.
    return target->mapTo(target->window(), at.isNull() ? target->rect().center() : at);
  }

  // A key as the window system reports it: to the active window, which hands it to its focus.
  void press(const Form& form, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(window(form)->windowHandle(), key, modifiers);
  }
  void type(const Form& form, const char* text) {
    // Each character is its own key click to the window, which hands it to the widget that has the
    // focus.
    for (const char* c = text; *c; ++c) QTest::keyClick(window(form)->windowHandle(), *c);
  }

  // Delivers what Qt has queued, windows closed by `deleteLater` included.
  static void settle() {
    QCoreApplication::processEvents();
    // processEvents leaves deferred deletions queued, so they are sent here; without that, a
    // window closed with deleteLater would still exist at the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // folder is declared before view so that it is built first, since view's constructor reads its
  // path; the temporary folder goes away with the fixture.
  QTemporaryDir folder;
  View view{rt, folder.path().toStdString()};
};

}  // namespace qkv::testing
