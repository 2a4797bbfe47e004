#include "platform/linux/desktop/qt_loop_backend.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDateTime>
#include <QThread>
#include <QTime>
#include <algorithm>
#include <thread>

#include "platform/linux/desktop/program_end.h"

namespace qkv {

namespace {

// Qt's timers count whole milliseconds and its dispatcher may round its sleep up by one more, so
// a Qt timer ends a wait up to 2 ms late. A wait of the runtime's own (a `pause`, where a Morse
// walk keeps its rhythm) lets Qt sleep until shortly before its end and sleeps the last stretch
// on the monotonic clock itself: it ends within tens of microseconds of its time, and the input
// that comes meanwhile waits at most that stretch. The main loop's pass timer keeps to one
// wake-up per tick: its ticks (volume, end timers) need no such precision, and the idle program
// should wake as seldom as it can.
constexpr Micros kFineStretch = 2000;
constexpr Micros kLongest = Micros{24} * 3600 * 1000;  // ms; a far deadline is cut to a day

// Milliseconds for a Qt timer that fires no sooner than `span` has passed.
int roundedUpMilliseconds(Micros span) {
  if (span <= 0) return 0;
  if (span >= kLongest * 1000) return static_cast<int>(kLongest);
  return static_cast<int>((span + 999) / 1000);
}

// Milliseconds for a Qt timer that fires before `span` has passed by no more than the fine
// stretch; 0 when the span is that stretch or less.
int coarseMilliseconds(Micros span) {
  if (span <= kFineStretch) return 0;
  if (span >= kLongest * 1000) return static_cast<int>(kLongest);
  return static_cast<int>((span - kFineStretch / 2) / 1000);
}

int currentLoopLevel() {
  return QThread::currentThread()->loopLevel();
}

}  // namespace

class QtLoopBackend::OwnLevel {
 public:
  explicit OwnLevel(std::vector<int>& levels) : levels_(levels) {
    levels_.push_back(currentLoopLevel());
  }
  ~OwnLevel() { levels_.pop_back(); }
  OwnLevel(const OwnLevel&) = delete;
  OwnLevel& operator=(const OwnLevel&) = delete;

 private:
  std::vector<int>& levels_;
};

QtLoopBackend::QtLoopBackend() : start_(std::chrono::steady_clock::now()) {
  passTimer_.setSingleShot(true);
  passTimer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&passTimer_, &QTimer::timeout, [this] { onPassTimer(); });
}

QtLoopBackend::~QtLoopBackend() {
  QObject::disconnect(beforeSleep_);
}

Micros QtLoopBackend::now() const {
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                               start_)
      .count();
}

double QtLoopBackend::secondsSinceMidnight() const {
  return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

// Date and time from one reading, so that a name made at midnight carries the right day.
WallTime QtLoopBackend::wallTime() const {
  const QDateTime moment = QDateTime::currentDateTime();
  const QDate date = moment.date();
  return {date.year(), date.month(), date.day(), moment.time().msecsSinceStartOfDay() / 1000.0};
}

void QtLoopBackend::pollOutside() {
  if (!QCoreApplication::instance()) return;
  {
    OwnLevel own(ownLevels_);
    heldInput_.handOn();
    // Also while input is held: Qt's other events (painting, the network) go on.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
  leaveIfProgramEnded();
}

void QtLoopBackend::waitUntil(Micros until) {
  leaveIfProgramEnded();  // a pause after the end would hold up the way out
  const Micros span = until - now();
  if (span <= 0) return;
  if (heldInput_.ready()) return;  // the pass that follows hands it on
  if (!QCoreApplication::instance() || span <= kFineStretch) {
    // Without Qt there is no input to wait for; the clock is all.
    sleepUntil(until);
    return;
  }
  {
    // The deadline timer needs no receiver: its firing alone ends the dispatcher's sleep, as any
    // other event does, and the runtime then runs its pass.
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    deadline.start(coarseMilliseconds(span));
    OwnLevel own(ownLevels_);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  leaveIfProgramEnded();
}

void QtLoopBackend::passWanted(Micros when) {
  if (!QCoreApplication::instance()) return;  // without Qt only the runtime's own waits run passes
  if (passTimer_.isActive() && when >= passTimerFor_) return;
  passTimerFor_ = when;
  passTimer_.start(roundedUpMilliseconds(when - now()));
}

void QtLoopBackend::holdOutside(bool held) {
  if (QCoreApplication::instance()) heldInput_.hold(held);
}

void QtLoopBackend::sleepUntil(Micros until) const {
  std::this_thread::sleep_until(start_ + std::chrono::microseconds(until));
}

void QtLoopBackend::setPassHandler(const EventLoop& loop, std::function<void()> pass) {
  loop_ = &loop;
  pass_ = std::move(pass);
  QObject::disconnect(beforeSleep_);
  // Whenever a Qt loop that the runtime did not start is about to sleep (the main loop, a modal
  // dialog), the pass timer must stand at the runtime's next due time: a pass timer that fired
  // inside the runtime's own wait was left unarmed there.
  if (auto* dispatcher = QAbstractEventDispatcher::instance()) {
    beforeSleep_ =
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &passTimer_, [this] {
          if (!runtimeOwnsThisLevel()) armForNextDue();
        });
  }
  armForNextDue();
}

bool QtLoopBackend::runtimeOwnsThisLevel() const {
  return !ownLevels_.empty() && ownLevels_.back() == currentLoopLevel();
}

void QtLoopBackend::armForNextDue() {
  // After the end no pass gets past its poll, so the work left over would stay due for ever.
  if (loop_ && pass_ && loop_->hasWork() && !programEnded()) passWanted(loop_->nextDue());
}

void QtLoopBackend::onPassTimer() {
  if (!loop_ || !pass_ || runtimeOwnsThisLevel()) return;
  // A pass only for work that is due: a timer that woke a little early, or that stood for work
  // since cancelled, is simply armed again.
  if (loop_->hasWork() && loop_->nextDue() <= now()) pass_();
  armForNextDue();
}

}  // namespace qkv
