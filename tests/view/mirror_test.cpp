// What the runtime changes shows in the widgets, and the view's own writes never come back into
// the runtime as the user's input.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>

#include "view_fixture.h"

namespace qkv::testing {
namespace {

using MirrorTest = ViewFixture;

// Each setter runs outside any widget input; the events show only the runtime's own change
// handlers, one per change, so a widget signal fed back into the runtime would add a duplicate.
TEST_F(MirrorTest, CaptionsTextsAndValuesShowAndRunTheirHandlerOnce) {
  auto& w = shown<Showcase>();
  w.Label1.setCaption(u"&Vorname:");
  w.Text1.setText(u"Hallo");
  w.Frame1.setCaption(u"Klang");
  w.HScroll1.setValue(55);
  w.Slider1.setValue(7);
  w.Progress1.setValue(90);
  w.Dir1.setPath(u"D:\\texte");

  EXPECT_EQ(widget<QLabel>(w, "Label1")->text(), "&Vorname:");
  // The accessible name drops the ampersand that marks the access key.
  EXPECT_EQ(widget(w, "Label1")->accessibleName(), "Vorname:");
  EXPECT_EQ(widget<QLineEdit>(w, "Text1")->text(), "Hallo");
  EXPECT_EQ(widget(w, "Text1")->accessibleName(), "Vorname:") << "named by the label before it";
  EXPECT_EQ(widget<QGroupBox>(w, "Frame1")->title(), "Klang");
  EXPECT_EQ(widget<QScrollBar>(w, "HScroll1")->value(), 55);
  EXPECT_EQ(widget<QSlider>(w, "Slider1")->value(), 7);
  EXPECT_EQ(widget<QProgressBar>(w, "Progress1")->value(), 90);
  // Dir1 shows its path as the list's first row.
  EXPECT_EQ(widget<QListWidget>(w, "Dir1")->item(0)->text(), "D:\\texte");
  // No widget signal came back as a second change.
  EXPECT_EQ(w.events, (std::vector<std::string>{"Text1_Change Hallo", "HScroll1_Change 55"}));
}

TEST_F(MirrorTest, CheckBoxesAndOptionButtonsShowTheRuntimesState) {
  auto& w = shown<Showcase>();
  auto* check = widget<QCheckBox>(w, "Check1");
  const std::pair<int, Qt::CheckState> states[] = {
      {1, Qt::Checked}, {0, Qt::Unchecked}, {2, Qt::PartiallyChecked}};
  // The order 1, 0, 2 changes the state at every step, so a setter that did nothing would fail at
  // least one check.
  for (const auto& [value, state] : states) {
    w.Check1.setValue(value);
    EXPECT_EQ(check->checkState(), state) << value;
  }

  // checked() gives one character per option button, '1' when ticked, read from the widgets named
  // Option7(0) to Option7(2).
  auto checked = [&] {
    std::string out;
    for (int i = 0; i < 3; ++i)
      out += widget<QRadioButton>(w, ("Option7(" + std::to_string(i) + ")").c_str())->isChecked()
                 ? '1'
                 : '0';
    return out;
  };
  w.Option7[1].setValue(true);
  EXPECT_EQ(checked(), "010");
  // Selecting one option clears the one selected before, and clearing the selected option leaves
  // the group with none.
  w.Option7[2].setValue(true);
  EXPECT_EQ(checked(), "001");
  w.Option7[2].setValue(false);
  EXPECT_EQ(checked(), "000") << "a group with none selected";
}

TEST_F(MirrorTest, ListEntriesAndTheSelectionFollowTheRuntime) {
  auto& w = shown<Showcase>();
  auto* list = widget<QListWidget>(w, "List1");
  // One added entry gives a count of 4, so List1 starts with three.
  w.List1.addItem(u"vier");
  w.List1.setListIndex(3);
  EXPECT_EQ(list->count(), 4);
  EXPECT_EQ(list->currentRow(), 3);
  // Removing row 0 moves "zwei" to the top and the selection from row 3 to row 2, with no new
  // click logged.
  w.List1.removeItem(0);
  EXPECT_EQ(list->item(0)->text(), "zwei");
  EXPECT_EQ(list->currentRow(), 2);
  // -1 clears the selection, and the runtime logs it as List1_Click -1.
  w.List1.setListIndex(-1);
  EXPECT_TRUE(list->selectedItems().isEmpty());

  auto* combo = widget<QComboBox>(w, "Combo1");
  w.Combo1.setListIndex(1);
  EXPECT_EQ(combo->currentText(), "grün");
  w.Combo1.setText(u"blau");
  EXPECT_EQ(combo->currentText(), "blau");
  // clear() empties the drop-down list but keeps the edit text.
  w.Combo1.clear();
  EXPECT_EQ(combo->count(), 0);
  EXPECT_EQ(combo->currentText(), "blau") << "clearing the list keeps the typed text";
  EXPECT_EQ(w.events, (std::vector<std::string>{"List1_Click 3", "List1_Click -1",
                                                "Combo1_Click grün", "Combo1_Change blau"}));
}

TEST_F(MirrorTest, PlaceVisibilityAndAvailabilityFollowTheRuntime) {
  auto& w = shown<Showcase>();
  QWidget* save = widget(w, "Save");
  // At 15 twips per pixel, (1500, 300, 1500, 450) becomes (100, 20, 100, 30).
  w.Save.move(1500, 300, 1500, 450);
  EXPECT_EQ(save->geometry(), QRect(100, 20, 100, 30));
  w.Save.setVisible(false);
  EXPECT_TRUE(save->isHidden());
  w.Save.setVisible(true);
  // The button is shown again first, so the next checks see disabling alone.
  w.Save.setEnabled(false);
  EXPECT_TRUE(save->isVisible());
  EXPECT_FALSE(save->isEnabled());
  // Hiding a frame hides what it holds.
  w.Frame1.setVisible(false);
  EXPECT_FALSE(widget(w, "Option7(0)")->isVisible());

  w.setCaption(u"Neu");
  // move places the outer frame: 3000 by 1500 twips becomes (200, 100). Adding 1500 twips widens
  // the window by 100 pixels.
  w.move(3000, 1500);
  w.setWidth(w.width() + 1500);
  EXPECT_EQ(window(w)->windowTitle(), "Neu");
  EXPECT_EQ(window(w)->frameGeometry().topLeft(), QPoint(200, 100));
  EXPECT_EQ(window(w)->width(), 500);
  w.hide();
  EXPECT_FALSE(window(w)->isVisible());
}

// A caption that reaches down over a check box, declared after it, and a count placed on a picture.
struct Overlaid : Form {
  static constexpr const char* kName = "Overlaid";
  Overlaid()
      : Form(kName, {.left = 1500,
                     .top = 1200,
                     .clientWidth = 4500,
                     .clientHeight = 1500,
                     .startPosition = StartPosition::Manual}) {
    // The value is read after the click, so "Check1_Click 1" shows the click ticked the box.
    Check1.Click = [this] { events.push_back("Check1_Click " + std::to_string(Check1.value())); };
    Label1.Click = [this] { events.push_back("Label1_Click"); };
    Label20.Click = [this] { events.push_back("Label20_Click"); };
  }
  CheckBox Check1{
      this,
      "Check1",
      {.caption = u"Bildschirm", .left = 120, .top = 600, .width = 1815, .height = 255}};
  // Label1 covers rows 480 to 735 and Check1 covers rows 600 to 855, so the two overlap between
  // 600 and 735 twips; Label1 is transparent.
  Label Label1{this,
               "Label1",
               {.caption = u"eMail lesen",
                .left = 360,
                .top = 480,
                .width = 1215,
                .height = 255,
                .transparent = true}};
  PictureBox Picture2{
      this,
      "Picture2",
      {.left = 2400, .top = 240, .width = 495, .height = 375, .backColor = kYellow}};
  // Label20 lies wholly inside Picture2: columns 2520 to 2895 within 2400 to 2895, rows 360 to 615
  // within 240 to 615.
  Label Label20{this,
                "Label20",
                {.caption = u"0",
                 .left = 2520,
                 .top = 360,
                 .width = 375,
                 .height = 255,
                 .transparent = true,
                 .drawnOnPicture = true}};
  std::vector<std::string> events;
};

// The widgets lie on one another as the runtime stacks the controls: the check box over the
// caption declared after it, so a click where the caption reaches down ticks the box; the count on
// the picture it is placed on.
TEST_F(MirrorTest, WidgetsLieOnOneAnotherAsTheRuntimeStacksTheirControls) {
  auto& w = shown<Overlaid>();
  QWidget* check = widget(w, "Check1");
  // The overlap is in the parent's coordinates; subtracting check->pos() gives the point inside
  // the check box.
  const QRect overlap = check->geometry() & widget(w, "Label1")->geometry();
  ASSERT_FALSE(overlap.isEmpty());
  click(check, overlap.center() - check->pos());
  EXPECT_EQ(w.events, std::vector<std::string>{"Check1_Click 1"});

  w.events.clear();
  // The click lands on the count although the picture lies under it.
  click(widget(w, "Label20"));
  EXPECT_EQ(w.events, std::vector<std::string>{"Label20_Click"});
}

TEST_F(MirrorTest, AMultiLineBoxShowsLineBreaksAndTheRuntimesSelection) {
  auto& w = shown<Showcase>();
  auto* memo = widget<QPlainTextEdit>(w, "Memo");
  // The runtime's CR-LF line break shows as a single newline.
  w.Memo.setText(u"eins\r\nzwei");
  EXPECT_EQ(memo->toPlainText(), "eins\nzwei");
  // SelStart counts CR-LF as two characters, so 6 begins at "z" and a length of 3 selects "zwe".
  w.Memo.setSelStart(6);  // after "eins\r\n"
  w.Memo.setSelLength(3);
  EXPECT_EQ(memo->textCursor().selectedText(), "zwe");

  auto* line = widget<QLineEdit>(w, "Text1");
  w.Text1.setSelStart(1);
  w.Text1.setSelLength(3);
  EXPECT_EQ(line->selectedText(), "nfa");
  w.Text1.setText(u"Neu");
  EXPECT_EQ(line->cursorPosition(), 0)
      << "new text puts the caret at the start, as the runtime does";
}

TEST_F(MirrorTest, APictureIsAFileOfTheProgramFolder) {
  auto& w = shown<Showcase>();
  auto* image = widget<QLabel>(w, "Image1");
  // With no picture set, the label holds no pixmap.
  EXPECT_TRUE(image->pixmap().isNull());
  // The relative path is read from the program folder; the file is 12 by 8 pixels.
  w.Image1.setPicture(u"bilder/punkt.png");
  EXPECT_EQ(image->pixmap().size(), QSize(12, 8));
  // A missing file removes the picture shown before instead of keeping it.
  w.Image1.setPicture(u"fehlt.bmp");
  EXPECT_TRUE(image->pixmap().isNull()) << "a missing file shows nothing";
}

}  // namespace
}  // namespace qkv::testing
