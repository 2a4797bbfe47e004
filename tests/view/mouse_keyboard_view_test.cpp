// The mouse keyboard on screen: the drawn keys lie under the hot spots that write them, where hot
// spots overlap the one that lies on top takes the pointer, and a screen reader calls each key by
// what it writes.
#include <QAccessible>
#include <QImage>
#include <QWidget>

#include "accessories/mouse_keyboard.h"
#include "all_windows_fixture.h"

namespace qkv::testing {
namespace {

constexpr int kTwipsPerPixel = 15;

TEST(MouseKeyboardViewTest, EveryKeyThatThePictureShowsLiesUnderItsHotSpot) {
  const QImage picture(QString::fromUtf8(QKV_PROGRAM_DIR) + "/bilder/tastatur.png");
  ASSERT_EQ(picture.size(), QSize(503, 194));
  int keys = 0;
  for (const MouseKey& key : MouseKeyMap()) {
    // The picture shows the keys whose hot spots have no caption of their own.
    if (key.action != KeyAction::Write || key.caption.find_first_not_of(u' ') != Text::npos)
      continue;
    ++keys;
    const QPoint centre((key.left + key.width / 2) / kTwipsPerPixel,
                        (key.top + key.height / 2) / kTwipsPerPixel);
    for (const QPoint at : {centre, QPoint(key.left / kTwipsPerPixel + 1, centre.y()),
                            QPoint((key.left + key.width) / kTwipsPerPixel - 2, centre.y())})
      EXPECT_NE(picture.pixelColor(at), QColor(Qt::black)) << key.label << " at " << at.x();
  }
  EXPECT_GE(keys, 45);
}

TEST(MouseKeyboardViewTest, WhereHotSpotsOverlapTheLaterOneLiesOnTop) {
  ViewedProgram program;
  arabisch1* keyboard = nullptr;
  program.rt.run([&] {
    keyboard = &program.rt.form<arabisch1>();
    keyboard->show();
  });
  QCoreApplication::processEvents();
  QWidget* picture = program.view.widgetOf(keyboard->Picture1);
  ASSERT_NE(picture, nullptr);
  struct Case {
    int x, y;  // twips within the key picture
    const char* onTop;
  };
  const Case cases[] = {
      {6700, 1000, "Label60"},  // over the lower edge of "] <"
      {6900, 1000, "Label60"},  // over the lower edge of the backslash key
      {6650, 1250, "Label25"},  // the quote key's upper half over Label60
      {6300, 1447, "Label69"},  // "URL:" over the quote key's upper half
      {7000, 1327, "Label66"},  // the blank key's ":" and "." over Label60
      {6200, 1300, "Label25"},  // no overlap: the quote key alone
  };
  for (const Case& c : cases) {
    QWidget* hit = picture->childAt(c.x / kTwipsPerPixel, c.y / kTwipsPerPixel);
    ASSERT_NE(hit, nullptr) << c.onTop;
    EXPECT_EQ(hit->objectName().toStdString(), c.onTop) << c.x << "," << c.y;
  }
}

// A screen reader's user hears the character that the key's left click (and its press) types;
// where the right button writes another one, both, left then right. A blank is called by its word.
TEST(MouseKeyboardViewTest, EveryKeyIsCalledByTheCharactersItsButtonsWrite) {
  ViewedProgram program;
  arabisch1& keyboard = shownWindow<arabisch1>(program);
  for (const MouseKey& key : MouseKeyMap()) {
    if (key.action != KeyAction::Write && key.action != KeyAction::FocusAndWrite) continue;
    const std::string name =
        QAccessible::queryAccessibleInterface(program.view.widgetOf(keyboard.hotSpot(key.label)))
            ->text(QAccessible::Name)
            .toStdString();
    const std::string left = toUtf8(key.leftText), right = toUtf8(key.rightText);
    EXPECT_NE(name.find(left == " " ? "Leerzeichen" : left), std::string::npos)
        << key.label << " is called \"" << name << "\" and types \"" << left << "\"";
    if (left != right) EXPECT_EQ(name, left + " " + right) << key.label;
  }
}

}  // namespace
}  // namespace qkv::testing
