// Message boxes built from requests: buttons, captions, default, Esc, icon and the answers; room
// for the title, and the buttons as a screen reader meets them.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPushButton>
#include <QStringList>
#include <QStyle>

#include "platform/linux/desktop/qt_message_box.h"

namespace qkv {
namespace {

using namespace mb;

// One expected message box, with captions, answers and the default and Esc captions given as they
// should appear on the built box, in the order box->buttons() lists them.
struct BoxCase {
  int flags;
  QStringList captions;  // in order
  // The answer code for clicking the button at the same index as its caption.
  // EachButtonAnswersItsCode clicks one button per entry here, so this list's length sets how many
  // buttons it tries.
  std::vector<int> answers;
  QString defaultCaption;
  QString escapeCaption;
  QMessageBox::Icon icon;
};

// GoogleTest prints a parameter with this when a case fails; the flags alone tell the cases apart.
void PrintTo(const BoxCase& c, std::ostream* out) {
  *out << "flags " << c.flags;
}

// Captions as one readable line, "Ja|Nein|Abbrechen".
std::string captionsOf(const QMessageBox& box) {
  // The captions are joined with '|' so a whole row compares in one EXPECT_EQ and a failure shows
  // both rows as text.
  QStringList captions;
  for (const QAbstractButton* button : box.buttons()) captions << button->text();
  return captions.join('|').toStdString();
}

class MessageBoxBuildTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(MessageBoxBuildTest, ButtonsDefaultEscapeAndIconFollowTheFlags) {
  const BoxCase& c = GetParam();
  auto box = buildMessageBox({u"Text", c.flags, u"Titel"});

  EXPECT_EQ(captionsOf(*box), c.captions.join('|').toStdString());
  // ASSERT rather than EXPECT, so the next line never dereferences a null default button.
  ASSERT_NE(box->defaultButton(), nullptr);
  EXPECT_EQ(box->defaultButton()->text().toStdString(), c.defaultCaption.toStdString());
  ASSERT_NE(box->escapeButton(), nullptr);
  EXPECT_EQ(box->escapeButton()->text().toStdString(), c.escapeCaption.toStdString());
  EXPECT_EQ(box->icon(), c.icon);
}

TEST_P(MessageBoxBuildTest, EachButtonAnswersItsCode) {
  const BoxCase& c = GetParam();
  for (size_t i = 0; i < c.answers.size(); ++i) {
    // A fresh box for each button, so answerOf sees just the one click on it.
    auto box = buildMessageBox({u"Text", c.flags, u"Titel"});
    box->buttons().at(static_cast<qsizetype>(i))->click();
    EXPECT_EQ(answerOf(*box), c.answers[i])
        << c.captions.at(static_cast<qsizetype>(i)).toStdString();
  }
}

// The German captions the built boxes are expected to show.
const QString OK = "OK", Abbrechen = "Abbrechen", Ja = "Ja", Nein = "Nein",
              Wiederholen = "Wiederholen", Ignorieren = "Ignorieren";

// The escape caption is Abbrechen wherever the box has one; YesNo has none, so Esc falls to Nein.
// Exclamation is expected to give QMessageBox::Warning.
INSTANTIATE_TEST_SUITE_P(
    Flags, MessageBoxBuildTest,
    ::testing::Values(BoxCase{OkOnly, {OK}, {Ok}, OK, OK, QMessageBox::NoIcon},
                      BoxCase{OkCancel | Information,
                              {OK, Abbrechen},
                              {Ok, Cancel},
                              OK,
                              Abbrechen,
                              QMessageBox::Information},
                      BoxCase{AbortRetryIgnore | Critical | DefaultButton3,
                              {Abbrechen, Wiederholen, Ignorieren},
                              {Abort, Retry, Ignore},
                              Ignorieren,
                              Abbrechen,
                              QMessageBox::Critical},
                      BoxCase{YesNoCancel | Question | DefaultButton2,
                              {Ja, Nein, Abbrechen},
                              {Yes, No, Cancel},
                              Nein,
                              Abbrechen,
                              QMessageBox::Question},
                      BoxCase{YesNo | Exclamation | DefaultButton2,
                              {Ja, Nein},
                              {Yes, No},
                              Nein,
                              Nein,
                              QMessageBox::Warning},
                      // A third default on a box of two buttons falls back to the first.
                      BoxCase{RetryCancel | DefaultButton3,
                              {Wiederholen, Abbrechen},
                              {Retry, Cancel},
                              Wiederholen,
                              Abbrechen,
                              QMessageBox::NoIcon},
                      // Button kinds beyond the known ones give the OK box.
                      BoxCase{7, {OK}, {Ok}, OK, OK, QMessageBox::NoIcon}),
    [](const ::testing::TestParamInfo<BoxCase>& param) {
      // Test names come from the flags, so no two cases may share a flags value; the last case is
      // named Flags7.
      return "Flags" + std::to_string(param.param.flags);
    });

TEST(MessageBoxTest, TitleAndTextStandAsGivenEvenWhenTheyLookLikeMarkup) {
  auto box = buildMessageBox({u"<b>Grüße</b> & mehr", OkOnly, u"Quillet-KV"});
  EXPECT_EQ(box->windowTitle().toStdString(), "Quillet-KV");
  EXPECT_EQ(box->text().toStdString(), "<b>Grüße</b> & mehr");
  // Plain text keeps the tags and ampersand from being read as markup.
  EXPECT_EQ(box->textFormat(), Qt::PlainText);
}

TEST(MessageBoxTest, EscAnswersAsTheStandardBoxDoes) {
  // Each pair is a set of flags and the answer Esc must give for it.
  const std::pair<int, int> cases[] = {
      {OkOnly, Ok},          {OkCancel, Cancel}, {AbortRetryIgnore, Abort},
      {YesNoCancel, Cancel}, {YesNo, No},        {RetryCancel, Cancel}};
  for (const auto& [flags, answer] : cases) {
    auto box = buildMessageBox({u"Weiter?", flags});
    box->show();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // sendEvent delivers the key at once, so the box can be checked right after without running
    // the loop.
    QCoreApplication::sendEvent(box.get(), &esc);
    EXPECT_FALSE(box->isVisible()) << "flags " << flags;
    EXPECT_EQ(answerOf(*box), answer) << "flags " << flags;
  }
}

// The title stands whole in the title bar: the box is as wide as the title in bold with room for
// the bar's icon and buttons, though its text is short.
TEST(MessageBoxTest, TheBoxIsWideEnoughForItsTitle) {
  auto box = buildMessageBox({u"Wollen Sie die URL:[ x ] öffnen?", YesNoCancel,
                              u"Web Adresse in Ihrem Standart-Browser öffnen?"});
  box->show();
  // Letting the loop run lets the shown box take its final size before its width is read.
  QCoreApplication::processEvents();
  QFont bold = box->font();
  bold.setBold(true);
  const int bar = box->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, box.get());
  // Four title-bar heights are the room left for the bar's icon and buttons; with a 30 px bar and
  // a 400 px bold title the box must be at least 520 px wide.
  EXPECT_GE(box->width(), QFontMetrics(bold).horizontalAdvance(box->windowTitle()) + 4 * bar);

  auto shortTitle = buildMessageBox({u"Wollen Sie die URL:[ x ] öffnen?", YesNoCancel, u"Q"});
  shortTitle->show();
  QCoreApplication::processEvents();
  // The same text with a one-letter title must give a narrower box, which shows the width comes
  // from the title.
  EXPECT_LT(shortTitle->width(), box->width()) << "a short title leaves the box as its text has it";
}

// Only the default button is focused when the box opens, not the row that holds it too, and the
// row is called by what it holds.
TEST(MessageBoxTest, OnlyTheFocusedButtonIsFocusedToAScreenReader) {
  auto box = buildMessageBox({u"Speichern?", YesNoCancel | DefaultButton2, u"Frage"});
  box->show();
  QCoreApplication::processEvents();
  // The button row is the box's QDialogButtonBox, looked up through its accessible interface as a
  // screen reader would.
  QAccessibleInterface* row =
      QAccessible::queryAccessibleInterface(box->findChild<QDialogButtonBox*>());
  ASSERT_NE(row, nullptr);
  EXPECT_FALSE(row->state().focused);
  EXPECT_EQ(row->text(QAccessible::Name), "Antworten");
  // Index 1 is Nein in the Ja|Nein|Abbrechen order, the button DefaultButton2 makes the default.
  QAccessibleInterface* nein = QAccessible::queryAccessibleInterface(box->buttons().at(1));
  EXPECT_TRUE(nein->state().focused) << "the default button takes the focus";
  EXPECT_TRUE(box->buttons().at(1)->hasFocus());
}

}  // namespace
}  // namespace qkv
