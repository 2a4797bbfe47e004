#include "platform/linux/desktop/qt_message_box.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QPointer>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyle>
#include <algorithm>
#include <vector>

#include "platform/linux/desktop/program_end.h"
#include "platform/linux/desktop/qt_text.h"

namespace qkv {

using namespace mb;

namespace {

constexpr const char* kAnswer = "answer";

std::vector<int> answersOf(int buttons) {
  switch (buttons) {
    case OkCancel:
      return {Ok, Cancel};
    case AbortRetryIgnore:
      return {Abort, Retry, Ignore};
    case YesNoCancel:
      return {Yes, No, Cancel};
    case YesNo:
      return {Yes, No};
    case RetryCancel:
      return {Retry, Cancel};
    default:
      return {Ok};
  }
}

QString captionOf(int answer) {
  switch (answer) {
    case Cancel:
    case Abort:
      return QStringLiteral("Abbrechen");
    case Retry:
      return QStringLiteral("Wiederholen");
    case Ignore:
      return QStringLiteral("Ignorieren");
    case Yes:
      return QStringLiteral("Ja");
    case No:
      return QStringLiteral("Nein");
    default:
      return QStringLiteral("OK");
  }
}

int escapeAnswerOf(const std::vector<int>& answers) {
  if (answers.size() == 1) return answers.front();
  for (int preferred : {Cancel, No, Abort}) {
    if (std::find(answers.begin(), answers.end(), preferred) != answers.end()) return preferred;
  }
  return answers.front();
}

QMessageBox::Icon iconOf(int flags) {
  switch (flags & 0x70) {
    case Critical:
      return QMessageBox::Critical;
    case Question:
      return QMessageBox::Question;
    case Exclamation:
      return QMessageBox::Warning;
    case Information:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

// The row of buttons is called by what it holds, and only the button that holds the keyboard is
// focused: Qt hands the row's focus on to the default button and would call the row focused too,
// so that a screen reader heard two focused things. The default button still takes the focus.
void nameTheAnswers(QMessageBox& box) {
  auto* answers = box.findChild<QDialogButtonBox*>();
  if (!answers) return;
  answers->setAccessibleName(QStringLiteral("Antworten"));
  answers->setFocusProxy(nullptr);
}

// The window system draws the title in the box's title bar, between the window's icon and its
// buttons; Qt sizes the box by its text alone and would leave a long title cut. A stretch as wide
// as the title in bold, with room for the icon and three buttons, widens the box where needed.
void makeRoomForTheTitle(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid || box.windowTitle().isEmpty()) return;
  QFont bold = box.font();
  bold.setBold(true);
  const int bar = box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
  const int room = QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + 5 * bar;
  grid->addItem(new QSpacerItem(room, 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace

std::unique_ptr<QMessageBox> buildMessageBox(const MessageBoxRequest& request, QWidget* parent) {
  auto box = std::make_unique<QMessageBox>(parent);
  box->setWindowTitle(toQString(request.title));
  box->setTextFormat(Qt::PlainText);
  box->setText(toQString(request.text));
  box->setIcon(iconOf(request.flags));

  const std::vector<int> answers = answersOf(request.buttons());
  const int defaultAnswer = request.defaultAnswer();
  const int escapeAnswer = escapeAnswerOf(answers);
  for (int answer : answers) {
    // One role for all keeps the buttons in the order of the flags on every desktop; the
    // platform's button layout would otherwise sort them by role.
    QPushButton* button = box->addButton(captionOf(answer), QMessageBox::ActionRole);
    button->setProperty(kAnswer, answer);
    if (answer == defaultAnswer) box->setDefaultButton(button);
    if (answer == escapeAnswer) box->setEscapeButton(button);
  }
  nameTheAnswers(*box);
  makeRoomForTheTitle(*box);
  return box;
}

int answerOf(const QMessageBox& box) {
  const QAbstractButton* button = box.clickedButton();
  if (!button) button = box.escapeButton();
  if (!button) return Ok;
  return button->property(kAnswer).toInt();
}

int QtMessageBoxHost::show(const MessageBoxRequest& request) {
  // The box belongs to the active window so that it opens above it. A handler that runs while
  // the box is open may close that window and take the box with it: the box then counts as
  // closed with Esc.
  QPointer<QMessageBox> box = buildMessageBox(request, QApplication::activeWindow()).release();
  const int unanswered = answerOf(*box);
  box->exec();
  const int answer = box ? answerOf(*box) : unanswered;
  delete box.data();
  leaveIfProgramEnded();
  return answer;
}

}  // namespace qkv
