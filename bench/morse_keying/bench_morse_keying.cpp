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
// tick fell due (1500 ms after its press), beside how late the loop woke for it; the beeps that
// lost their beginning; the first and the last minute of the run side by side (the stream never
// rests between the presses, so the last minute shows what minutes of sound do to the beeps); the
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
#include "platform/linux/audio/wav_clip.h"
#include "platform/linux/desktop/drive_runtime.h"
#include "platform/linux/desktop/program_end.h"
#include "platform/linux/desktop/qt_loop_backend.h"
#include "recording.h"
#include "runtime/runtime.h"
#include "tones.h"
#include "view/translations.h"

namespace {

using bench::Clock;
using bench::milliseconds;
using bench::verdict;
using namespace std::chrono_literals;

// About five minutes of keying; QKV_BENCH_PRESSES sets another count, for a quick look.
const int kPresses =
    std::getenv("QKV_BENCH_PRESSES") ? std::atoi(std::getenv("QKV_BENCH_PRESSES")) : 160;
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

bench::CueFinder cueFinder(const std::filesystem::path& sounds, const char* name) {
  const auto clip = qkv::readClip(sounds / (std::string(name) + ".wav"));
  if (!clip) throw std::runtime_error(std::string("cannot read ") + name + ".wav");
  return bench::CueFinder(clip->samples);
}

// What the program did of the keying, on the main thread: when each letter gap's tick ran, and
// when it fell due on the loop's own schedule (the loop reaches back 60 ms at most: a tick later
// than that counts from there).
struct Keying {
  std::vector<Clock::time_point> ticks;
  std::vector<Clock::time_point> due;
};

// Beeps that began late in their sound: the server had taken the frames they were written over.
void reportCut(const bench::CueStretch& all) {
  std::string atLeast;
  if (all.uncertain) atLeast = ", " + std::to_string(all.uncertain) + " of them by at least that";
  std::printf(
      "  beeps whose beginning the sound server cut: %ld, by up to %.1f ms%s (target none)   %s\n",
      all.lost(), all.mostLost(), atLeast.c_str(), verdict(all.lost() == 0));
}

void reportLatencies(const char* what, const std::vector<double>& ms) {
  if (ms.empty()) {
    std::printf("  %-44s none\n", what);
    return;
  }
  std::printf("  %-44s %2zu: median %5.1f ms, max %5.1f ms\n", what, ms.size(), bench::median(ms),
              *std::max_element(ms.begin(), ms.end()));
}

// One beep against its moment: heard or not, how late to where it belongs, what it lost.
void addCue(bench::CueStretch& stretch, const std::optional<bench::Recording::Cue>& cue,
            Clock::time_point moment) {
  if (!cue) {
    ++stretch.unheard;
    return;
  }
  stretch.ms.push_back(milliseconds(cue->belongs - moment));
  stretch.lostMs.push_back(cue->lostMs);
  stretch.uncertain += !cue->certain;
}

// The stretches of the first and the last minute.
struct FirstAndLast {
  bench::CueStretch first, last;
  void add(const bench::Minutes& minutes, const std::optional<bench::Recording::Cue>& cue,
           Clock::time_point moment) {
    if (minutes.first(moment)) addCue(first, cue, moment);
    if (minutes.last(moment)) addCue(last, cue, moment);
  }
};

// Press to "punkt", all and split by whether a letter gap's beep had been asked for within the 75
// ms before the press.
FirstAndLast reportPresses(const bench::Recording& heard, const bench::CueFinder& punkt,
                           const Keying& keying, const std::vector<Clock::time_point>& pressed,
                           const bench::Minutes& minutes) {
  std::vector<double> afterCue, others;
  bench::CueStretch all;
  FirstAndLast stretches;
  for (size_t i = 0; i < pressed.size(); ++i) {
    const auto beep = heard.cue(punkt, pressed[i], pressed[i] + 300ms);
    addCue(all, beep, pressed[i]);
    stretches.add(minutes, beep, pressed[i]);
    if (!beep) continue;
    const double latency = milliseconds(beep->belongs - pressed[i]);
    const bool nearCue = i > 0 && i - 1 < keying.ticks.size() &&
                         milliseconds(pressed[i] - keying.ticks[i - 1]) < kAfterCueMs;
    (nearCue ? afterCue : others).push_back(latency);
  }
  std::printf(
      "press on the mouse key to where the first sample of its \"punkt\" belongs (on the sink's "
      "clock):\n");
  std::printf("  %zu presses, %d without their beep (target none)   %s\n", pressed.size(),
              all.unheard, verdict(all.unheard == 0));
  if (all.ms.empty()) return stretches;
  const double worst = *std::max_element(all.ms.begin(), all.ms.end());
  std::printf(
      "  all: median %.1f ms, max %.1f ms (target on a quiet machine median <= 10, max <= "
      "20)   %s\n",
      bench::median(all.ms), worst, verdict(bench::median(all.ms) <= 10 && worst <= 20));
  reportLatencies("within 75 ms after the letter gap's beep:", afterCue);
  reportLatencies("the others:", others);
  if (!afterCue.empty() && !others.empty()) {
    const double slower = bench::median(afterCue) - bench::median(others);
    std::printf(
        "  those within 75 ms after the beep slower by %+.1f ms in the median (target at "
        "most 10 ms, on any machine)   %s\n",
        slower, verdict(slower <= 10));
  }
  reportCut(all);
  return stretches;
}

// Each letter gap's "pipLeer" against the moment it fell due, where the loop woke for it on time
// and in all.
FirstAndLast reportLetterGaps(const bench::Recording& heard, const bench::CueFinder& pipLeer,
                              const Keying& keying, const bench::Minutes& minutes) {
  std::vector<double> onTime, loopLate;
  bench::CueStretch all;
  FirstAndLast stretches;
  for (size_t k = 0; k < keying.ticks.size(); ++k) {
    const Clock::time_point due = keying.due[k];
    const double late = milliseconds(keying.ticks[k] - due);
    loopLate.push_back(late);
    const auto beep = heard.cue(pipLeer, due - 20ms, due + 300ms);
    addCue(all, beep, due);
    stretches.add(minutes, beep, due);
    if (beep && late <= kOnTimeMs) onTime.push_back(milliseconds(beep->belongs - due));
  }
  std::printf(
      "the letter gap's \"pipLeer\", where it belongs after its tick fell due (1500 ms after its "
      "press):\n");
  std::printf("  %zu letter gaps, %d without their beep (target none)   %s\n", keying.ticks.size(),
              all.unheard, verdict(all.unheard == 0));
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
  reportLatencies("all:", all.ms);
  reportCut(all);
  return stretches;
}

// The decoded line is spoken once the Morse line has rested for the translation delay after the
// last letter gap.
void reportSpeech(const bench::Recording& heard, const Keying& keying) {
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
  const bench::CueFinder punkt = cueFinder(sounds, "punkt");
  const bench::CueFinder pipLeer = cueFinder(sounds, "pipLeer");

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
    const bench::Recording heard(*recorder, from);
    const bench::Minutes minutes{clicker.pressed().front(), clicker.pressed().back()};
    const FirstAndLast presses = reportPresses(heard, punkt, keying, clicker.pressed(), minutes);
    std::printf("\n");
    const FirstAndLast gaps = reportLetterGaps(heard, pipLeer, keying, minutes);
    std::printf("\nthe first and the last minute of %.0f s of keying, side by side:\n",
                milliseconds(minutes.end - minutes.start) / 1000);
    bench::printSideBySide("", "first minute", "last minute");
    bench::printStretches("\"punkt\"", "press", presses.first, presses.last);
    bench::printStretches("\"pipLeer\"", "letter gap due", gaps.first, gaps.last);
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
