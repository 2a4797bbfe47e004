// Keying "Morsen+Sprechen" with the mouse, heard: the program as Quillet-KV runs it (its windows,
// the Qt view, the runtime's loop on the real clock, its desktop services, sound and speech),
// started from a copy of the program folder, and left clicks on the mouse key sent through XTest
// from a thread of its own on an X connection of its own, so that every click comes back to the
// program as the window system's input. The sound server's sink is recorded, and each cue is found
// in the recording by its own samples, so that one cue cutting another still counts.
//
// Each click comes after the letter gap of the one before: some within 75 ms of the letter gap's
// beep (a user keying the next letter just after the gap), the others later. Prints against their
// targets: the press to the first sample of its "punkt", for all presses, for those within 75 ms
// after the letter gap's beep and for the others; the letter gap's "pipLeer" against the moment its
// tick fell due (1500 ms after its press), beside how late the loop woke for it; the
// speech of the decoded line against the moment of its translation; the processor time of the
// idle program. Run by hand with run.sh next to this file, which gives it a display with a window
// manager and a sound server, quiet and loaded.

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "clicker.h"
#include "desktop_services.h"
#include "figures.h"
#include "frame/program.h"
#include "frame/program_pages.h"
#include "frame/start_window.h"
#include "monitor_recorder.h"
#include "morse/morse_window.h"
#include "pages/program_page_host.h"
#include "platform/linux/audio/audio_clip.h"
#include "platform/linux/audio/wav_clip.h"
#include "platform/linux/desktop/drive_runtime.h"
#include "platform/linux/desktop/program_end.h"
#include "platform/linux/desktop/qt_loop_backend.h"
#include "runtime/runtime.h"
#include "tones.h"
#include "view/translations.h"

namespace {

using bench::Clock;
using bench::milliseconds;
using bench::verdict;
using namespace std::chrono_literals;

// QKV_BENCH_PRESSES sets another count, for a quick look.
const int kPresses =
    std::getenv("QKV_BENCH_PRESSES") ? std::atoi(std::getenv("QKV_BENCH_PRESSES")) : 48;
// How long after the letter gap's tick each next press comes (ms), in turn: every other one within
// the 75 ms after the letter gap's beep.
constexpr int kAfterLetterGap[] = {25, 300, 40, 600, 55, 150, 70, 900};
constexpr double kAfterCueMs = 75;
// The design value of the Morse window's translation delay.
constexpr auto kTranslation = std::chrono::milliseconds(3000);
// How long after it the recording is searched for the speech.
constexpr auto kSpeechWithin = std::chrono::seconds(5);
// A wake-up of the loop this late counts as on time.
constexpr double kOnTimeMs = 5;

// A cue's samples as the mixer plays them, and the level at which its sound begins.
struct CueSound {
  std::vector<float> samples;
  float threshold = 0;
};

CueSound cueSound(const std::filesystem::path& sounds, const char* name) {
  const auto clip = qkv::readClip(sounds / (std::string(name) + ".wav"));
  if (!clip) throw std::runtime_error(std::string("cannot read ") + name + ".wav");
  float peak = 0;
  for (float s : clip->samples) peak = std::max(peak, std::fabs(s));
  return {clip->samples, peak * 0.1f};
}

// What the program did of the keying, on the main thread: when each letter gap's tick ran, and
// when it fell due on the loop's own schedule (the loop reaches back 60 ms at most: a tick later
// than that counts from there).
struct Keying {
  std::vector<Clock::time_point> ticks;
  std::vector<Clock::time_point> due;
};

// A recording from frame `from` on, read by the moments of the bench's clock.
class Heard {
 public:
  Heard(bench::MonitorRecorder& recorder, int64_t from)
      : recorder_(recorder), from_(from), samples_(recorder.samples(from, recorder.frames())) {}

  // The first frame let out at or after `t`.
  int64_t frameAt(Clock::time_point t) const {
    int64_t low = 0, high = frames();
    while (low < high) {
      const int64_t mid = (low + high) / 2;
      if (recorder_.timeOf(from_ + mid) < t)
        low = mid + 1;
      else
        high = mid;
    }
    return low;
  }
  Clock::time_point timeOf(int64_t frame) const { return recorder_.timeOf(from_ + frame); }
  // The first cue of `sound` heard within [begin, end): when, and how much of its beginning the
  // sound server cut.
  struct Cue {
    Clock::time_point at;
    double cutMs;
  };
  std::optional<Cue> cue(const CueSound& sound, Clock::time_point begin,
                         Clock::time_point end) const {
    const bench::HeardCue cue =
        bench::findCue(samples_, sound.samples, frameAt(begin), frameAt(end), sound.threshold);
    if (cue.start < 0) return std::nullopt;
    return Cue{timeOf(cue.start), cue.cut * 1000.0 / qkv::kMixRate};
  }
  // When the first sound at least `level` loud began within [begin, end).
  std::optional<Clock::time_point> sound(float level, Clock::time_point begin,
                                         Clock::time_point end) const {
    for (int64_t f = frameAt(begin), last = frameAt(end); f < last; ++f)
      if (std::fabs(samples_[2 * f]) >= level || std::fabs(samples_[2 * f + 1]) >= level)
        return timeOf(f);
    return std::nullopt;
  }
  int64_t frames() const { return static_cast<int64_t>(samples_.size() / 2); }

 private:
  bench::MonitorRecorder& recorder_;
  int64_t from_;
  std::vector<float> samples_;
};

// Beeps that began late in their sound: the server had taken the frames they were written over.
void reportCut(const std::vector<double>& cutMs) {
  const auto cut = std::count_if(cutMs.begin(), cutMs.end(), [](double ms) { return ms > 0; });
  std::printf(
      "  beeps whose beginning the sound server cut: %ld, by up to %.1f ms (target none)   "
      "%s\n",
      static_cast<long>(cut), cutMs.empty() ? 0.0 : *std::max_element(cutMs.begin(), cutMs.end()),
      verdict(cut == 0));
}

void reportLatencies(const char* what, const std::vector<double>& ms) {
  if (ms.empty()) {
    std::printf("  %-44s none\n", what);
    return;
  }
  std::printf("  %-44s %2zu: median %5.1f ms, max %5.1f ms\n", what, ms.size(), bench::median(ms),
              *std::max_element(ms.begin(), ms.end()));
}

// Press to "punkt", all and split by whether a letter gap's beep had been asked for within the 75
// ms before the press.
void reportPresses(const Heard& heard, const CueSound& punkt, const Keying& keying,
                   const std::vector<Clock::time_point>& pressed) {
  std::vector<double> all, afterCue, others, cut;
  int unheard = 0;
  for (size_t i = 0; i < pressed.size(); ++i) {
    const auto beep = heard.cue(punkt, pressed[i], pressed[i] + 300ms);
    if (!beep) {
      ++unheard;
      continue;
    }
    cut.push_back(beep->cutMs);
    const double latency = milliseconds(beep->at - pressed[i]);
    all.push_back(latency);
    const bool nearCue = i > 0 && i - 1 < keying.ticks.size() &&
                         milliseconds(pressed[i] - keying.ticks[i - 1]) < kAfterCueMs;
    (nearCue ? afterCue : others).push_back(latency);
  }
  std::printf(
      "press on the mouse key to the first sample of its \"punkt\" (on the sink's clock):\n");
  std::printf("  %zu presses, %d without their beep (target none)   %s\n", pressed.size(), unheard,
              verdict(unheard == 0));
  if (all.empty()) return;
  const double worst = *std::max_element(all.begin(), all.end());
  std::printf(
      "  all: median %.1f ms, max %.1f ms (target on a quiet machine median <= 10, max <= "
      "20)   %s\n",
      bench::median(all), worst, verdict(bench::median(all) <= 10 && worst <= 20));
  reportLatencies("within 75 ms after the letter gap's beep:", afterCue);
  reportLatencies("the others:", others);
  if (!afterCue.empty() && !others.empty()) {
    const double slower = bench::median(afterCue) - bench::median(others);
    std::printf(
        "  those within 75 ms after the beep slower by %+.1f ms in the median (target at "
        "most 10 ms, on any machine)   %s\n",
        slower, verdict(slower <= 10));
  }
  reportCut(cut);
}

// Each letter gap's "pipLeer" against the moment it fell due, where the loop woke for it on time
// and in all.
void reportLetterGaps(const Heard& heard, const CueSound& pipLeer, const Keying& keying) {
  std::vector<double> onTime, all, loopLate, cut;
  int unheard = 0;
  for (size_t k = 0; k < keying.ticks.size(); ++k) {
    const Clock::time_point due = keying.due[k];
    const double late = milliseconds(keying.ticks[k] - due);
    loopLate.push_back(late);
    const auto beep = heard.cue(pipLeer, due - 20ms, due + 300ms);
    if (!beep) {
      ++unheard;
      continue;
    }
    cut.push_back(beep->cutMs);
    const double after = milliseconds(beep->at - due);
    all.push_back(after);
    if (late <= kOnTimeMs) onTime.push_back(after);
  }
  std::printf("the letter gap's \"pipLeer\" after its tick fell due (1500 ms after its press):\n");
  std::printf("  %zu letter gaps, %d without their beep (target none)   %s\n", keying.ticks.size(),
              unheard, verdict(unheard == 0));
  if (!loopLate.empty())
    std::printf(
        "  the loop woke for them: median %.1f ms, max %.1f ms late (it reaches back 60 ms)\n",
        bench::median(loopLate), *std::max_element(loopLate.begin(), loopLate.end()));
  if (!onTime.empty()) {
    const auto [least, worst] = std::minmax_element(onTime.begin(), onTime.end());
    std::printf(
        "  where it woke on time (<= %.0f ms late), %zu: median %.1f ms, from %.1f to %.1f ms "
        "(target within 15 ms)   %s\n",
        kOnTimeMs, onTime.size(), bench::median(onTime), *least, *worst,
        verdict(*least >= -15 && *worst <= 15));
  }
  reportLatencies("all:", all);
  reportCut(cut);
}

// The decoded line is spoken once the Morse line has rested for the translation delay after the
// last letter gap.
void reportSpeech(const Heard& heard, const Keying& keying) {
  if (keying.ticks.empty()) return;
  const Clock::time_point translated = keying.ticks.back() + kTranslation;
  const auto spoken = heard.sound(0.01f, translated - 100ms, translated + kSpeechWithin);
  if (!spoken) {
    std::printf(
        "speech of the decoded line: not heard (is espeak-ng's German voice installed?)   "
        "MISSED\n\n");
    return;
  }
  const double after = milliseconds(*spoken - translated);
  std::printf(
      "speech of the decoded line after its translation: %.1f ms (target within 100 ms)   "
      "%s\n\n",
      after, verdict(std::fabs(after) <= 100));
}

QWidget* widgetNamed(const char* form, const char* control) {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->objectName() == form && window->isVisible())
      return window->findChild<QWidget*>(control);
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each line as it comes, beside the debug output
  QApplication app(argc, argv);
  QApplication::setApplicationName("Quillet-KV");
  qkv::view::speakGerman(app);
  QApplication::setStyle("Fusion");
  qkv::QtLoopBackend backend;
  qkv::Runtime rt(backend);
  rt.log().keepNothing();
  qkv::driveRuntime(backend, rt);
  qkv::connectProgramEnd(rt, app);
  std::optional<bench::MonitorRecorder> recorder;
  try {
    recorder.emplace();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s (start it with run.sh, which brings its own sound server)\n",
                 e.what());
    return 2;
  }
  qkv::DesktopServices desktop(rt, "icon.png", std::chrono::seconds(5));
  qkv::ProgramPageHost pages(desktop.programFolder());
  qkv::registerProgramPages(pages.localPages());
  rt.setPageHost(&pages);
  qkv::startQuillet(rt, [] { QCoreApplication::exit(0); });
  const std::filesystem::path sounds = desktop.programFolder() / "Sounds";
  const CueSound punkt = cueSound(sounds, "punkt");
  const CueSound pipLeer = cueSound(sounds, "pipLeer");

  bench::Clicker clicker;
  Keying keying;
  int64_t from = 0;
  int asked = 0;
  QPoint key;

  // The program settles, then "Morsen+Sprechen" opens as the start window's link opens it.
  QTimer::singleShot(3000,
                     [&] { rt.run([&] { rt.fire(qkv::form<qkv::Form1>().Label18.Click); }); });
  // The first press once the window has shown; each letter gap's tick asks for the next one.
  QTimer::singleShot(6000, [&] {
    std::printf("sound server reached by the program: %s\n\n",
                desktop.audio().audible() ? "yes" : "NO");
    QWidget* mouseKey = widgetNamed("morse", "mausLR");
    if (!mouseKey) {
      std::fprintf(stderr, "the mouse key is not shown\n");
      std::_Exit(2);
    }
    key = mouseKey->mapToGlobal(mouseKey->rect().center());
    qkv::morse& window = qkv::form<qkv::morse>();
    window.Timer4.Tick = [&, inner = window.Timer4.Tick] {
      const Clock::time_point tick = Clock::now();
      keying.ticks.push_back(tick);
      keying.due.push_back(tick - std::chrono::microseconds(rt.loop().behind()));
      inner();
      if (asked < kPresses) {
        const int after = kAfterLetterGap[(asked - 1) % std::size(kAfterLetterGap)];
        clicker.clickAt(tick + std::chrono::milliseconds(after), key.x(), key.y());
        ++asked;
      }
    };
    from = recorder->frames();
    clicker.clickAt(Clock::now() + 200ms, key.x(), key.y());
    asked = 1;
  });

  // Once the last letter gap has been translated and spoken: the figures, then the idle program.
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (clicker.failed()) {
      std::fprintf(stderr, "no X display\n");
      std::_Exit(2);
    }
    if (keying.ticks.size() < static_cast<size_t>(kPresses) ||
        Clock::now() < keying.ticks.back() + kTranslation + kSpeechWithin + 1s)
      return;
    watch.stop();
    const Heard heard(*recorder, from);
    reportPresses(heard, punkt, keying, clicker.pressed());
    std::printf("\n");
    reportLetterGaps(heard, pipLeer, keying);
    std::printf("\n");
    reportSpeech(heard, keying);
    recorder->setPaused(true);
    bench::reportProcessor("idle, Morse window open, 5 s", 1.0, [] {
      QEventLoop idle;
      QTimer::singleShot(5000, &idle, &QEventLoop::quit);
      idle.exec();
    });
    std::fflush(stdout);
    // Waits still running would unwind for a while; the figures are all there is to wait for.
    std::_Exit(0);
  });
  watch.start(100);
  return QApplication::exec();
}
