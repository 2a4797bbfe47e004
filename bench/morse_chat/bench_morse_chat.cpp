// The Morse chat's player on the real clock and the real sound path: "... --- ..." played at the
// speed levels 0 to 5, recorded from the sound server's null sink, each sign's onset against its
// schedule, and what the chat's window shows of each sign as its view paints it: the flash and the
// sign word 0.1 s before the sign's tone, the flash gone and the sign's cell filled as the tone
// begins; then the processor time while the chat polls the stand-in chat server and while it
// plays. Run by hand with run.sh next to this file.
//
// The schedule of a walk: a sign sounds 0.1 s after its step (the flash comes first); the next
// step comes the sign's pause later, and after a blank the blank's pause later again. The start
// marker's pause and the first sign's run side by side; the first tick of either selects the
// first sign a second time and plays nothing, and restarts the other pause where that one runs:
// where the sign's pause ends first, the second sign comes a blank pause later than the rest of
// the schedule says; where the marker's ends first or with it (it was started first), a dot
// pause after the marker's end; where the marker's ends before the sign's has begun, on time.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "chat/morse_chat.h"
#include "figures.h"
#include "frame/program_pages.h"
#include "monitor_recorder.h"
#include "pages/program_page_host.h"
#include "paint_watch.h"
#include "platform/fakes/fake_platform.h"
#include "platform/linux/desktop/curl_http.h"
#include "platform/linux/desktop/drive_runtime.h"
#include "platform/linux/desktop/qt_loop_backend.h"
#include "platform/linux/linux_audio.h"
#include "processor_time.h"
#include "runtime/message_box.h"
#include "runtime/runtime.h"
#include "support/stand_in_chat_server.h"
#include "tones.h"
#include "view/qt_window_system.h"
#include "view/view.h"

namespace {

constexpr double kRate = 44100;
constexpr const char* kMessage = "... --- ...";
constexpr double kFlash = 0.1;
// Levels 0 to 4: every onset gap, the first included, within 2 % of its schedule.
constexpr int kLastTimedLevel = 4;
constexpr double kMostOff = 0.02;
// What the window shows of a sign: within this much of the sign's tone, as the sound is heard.
constexpr double kMostSeenOffMs = 15;

struct Level {
  int number;
  double dot, dash, blank;  // seconds
};
constexpr Level kLevels[] = {{0, 0.8, 2.4, 2.4}, {1, 0.5, 1.5, 1.5},    {2, 0.2, 0.6, 0.6},
                             {3, 0.1, 0.3, 0.3}, {4, 0.05, 0.15, 0.15}, {5, 0.01, 0.03, 0.03}};

double framesMs(int64_t frames) {
  return frames * 1000.0 / kRate;
}
using bench::verdict;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// The painted moments of one thing the window shows, each against the moment it belongs to.
struct Seen {
  std::vector<double> offsets;  // ms
  int kept = 0;                 // shown already by the sign before, which looks the same
  int missing = 0;

  bool report(const char* what, bool targeted) const {
    double worst = 0;
    for (double offset : offsets) worst = std::max(worst, std::fabs(offset));
    const bool ok = missing == 0 && !offsets.empty() && worst <= kMostSeenOffMs;
    std::printf("  %-38s median %+.1f ms, worst %.1f ms over %zu", what,
                offsets.empty() ? 0.0 : bench::median(offsets), worst, offsets.size());
    if (kept) std::printf(" (%d more kept from the sign before)", kept);
    std::printf(", %d not seen (target within %.0f ms, none)   %s\n", missing, kMostSeenOffMs,
                targeted ? verdict(ok) : "(no target)");
    return ok || !targeted;
  }
};

class Bench {
 public:
  Bench(int argc, char** argv)
      : app_(argc, argv),
        rt_(backend_),
        fakes_(rt_.log(), rt_.loop(), QKV_PROGRAM_DIR),
        http_([this](std::function<void()> task) { rt_.loop().post(std::move(task)); }),
        view_(rt_, QKV_PROGRAM_DIR),
        windows_(view_),
        boxes_(rt_.loop(), rt_.log()),
        pages_(QKV_PROGRAM_DIR),
        services_{audio_.sound(), fakes_.speech,   fakes_.shell,      fakes_.display,
                  fakes_.desktop, fakes_.pointer,  fakes_.clipboard,  fakes_.tray,
                  fakes_.printer, http_,           fakes_.saveDialog, fakes_.folders,
                  windows_,       fakes_.pictures, fakes_.mail} {
    QApplication::setStyle("Fusion");
    rt_.log().keepNothing();
    qkv::driveRuntime(backend_, rt_);
    qkv::installPlatform(&services_);
    rt_.setMessageBoxHost(&boxes_);
    rt_.setViewHooks(&view_);
    qkv::registerProgramPages(pages_.localPages());
    rt_.setPageHost(&pages_);
    server_.files["/kv/k1/chat3.txt"] = kMessage;
    rt_.run([this] {
      qkv::chatkv& chat = qkv::form<qkv::chatkv>();
      chat.show();
      chat.Check2.setValue(0);  // manual: the player alone
      chat.Text1.setText(qkv::fromUtf8(server_.base() + "/kv/k1/chat3.txt"));
    });
    watchWhatShows();
  }
  ~Bench() {
    rt_.setViewHooks(nullptr);
    qkv::installPlatform(nullptr);
  }

  int run() {
    rt_.loop().pause(0.5);
    std::printf("sound server reached: %s\n\n", audio_.audible() ? "yes" : "NO");
    bool ok = true;
    for (const Level& level : kLevels) ok = playAt(level) && ok;
    ok = polling() && ok;
    return ok ? 0 : 1;
  }

 private:
  qkv::chatkv& chat() { return qkv::form<qkv::chatkv>(); }

  void watchWhatShows() {
    const auto widget = [this](qkv::Control& control) {
      QWidget* w = view_.widgetOf(control);
      if (!w) throw std::runtime_error("control without a widget");
      return w;
    };
    flash_ = watch_.watch(widget(chat().Picture2), [](QWidget&) { return std::string("shown"); });
    word_ = watch_.watch(widget(chat().Text17), [](QWidget& w) {
      return static_cast<QLineEdit&>(w).text().toStdString();
    });
    for (int cell = 1; cell <= 8; ++cell)
      cells_.push_back(watch_.watch(widget(chat().Picture5[cell]), pictureOf));
  }
  static std::string pictureOf(QWidget& cell) {
    return std::to_string(static_cast<QLabel&>(cell).pixmap().cacheKey());
  }
  std::string pictureInCell(int cell) { return pictureOf(*view_.widgetOf(chat().Picture5[cell])); }

  // Each tone's flash, sign word and cell as the view painted them, against the tone's first
  // frame heard.
  bool reportWhatShows(const std::vector<bench::Tone>& tones, int64_t from, bool targeted) {
    std::string signs;
    for (char c : std::string(kMessage))
      if (c != ' ') signs += c;
    Seen flashOn, flashOff, word, cell;
    const auto seen = [&](Seen& figure, const std::vector<size_t>& widgets,
                          const std::function<bool(const std::string&)>& shows,
                          Clock::time_point due) {
      Clock::time_point at;
      if (watch_.changeNear(widgets, shows, due, due - milliseconds(60), due + milliseconds(60),
                            at))
        figure.offsets.push_back(bench::milliseconds(at - due));
      else
        ++figure.missing;
    };
    for (size_t i = 0; i < tones.size() && i < signs.size(); ++i) {
      const Clock::time_point heard = recorder_.timeOf(from + tones[i].onset);
      const Clock::time_point before = heard - milliseconds(static_cast<int>(kFlash * 1000));
      const auto is = [](std::string wanted) {
        return [wanted](const std::string& state) { return state == wanted; };
      };
      seen(flashOn, {flash_}, is("shown"), before);
      seen(flashOff, {flash_}, is(bench::PaintWatch::kHidden), heard);
      if (i > 0 && signs[i] == signs[i - 1])
        ++word.kept;  // the same word again: nothing to paint
      else
        seen(word, {word_}, is(signs[i] == '.' ? "Punkt" : "Strich"), before);
      // Which cell a sign fills is the player's count; the cells were emptied before the
      // message, so each sign fills one, never with the picture it holds already.
      seen(
          cell, cells_,
          [this](const std::string& state) {
            return state != emptyCell_ && state != bench::PaintWatch::kHidden;
          },
          heard);
    }
    bool ok = flashOn.report("flash on, against 0.1 s before the tone:", targeted);
    ok = word.report("sign word, against 0.1 s before the tone:", targeted) && ok;
    ok = flashOff.report("flash off, against the tone's onset:", targeted) && ok;
    ok = cell.report("cell filled, against the tone's onset:", targeted) && ok;
    return ok;
  }

  // From the first sign's onset to the second's ("..." begins with two dots).
  static double firstGap(const Level& level) {
    const double signEnds = kFlash + level.dot;
    if (signEnds < level.blank) return signEnds + level.blank;
    if (kFlash < level.blank) return level.blank + level.dot;
    return signEnds;
  }

  // The waits from each sign's onset to the next one's, by the schedule.
  static std::vector<double> schedule(const Level& level) {
    std::vector<double> gaps;
    const std::string message = kMessage;
    bool first = true;
    for (size_t i = 0; i < message.size(); ++i) {
      if (message[i] == ' ') continue;
      size_t next = i + 1;
      double gap = (message[i] == '.' ? level.dot : level.dash) + kFlash;
      while (next < message.size() && message[next] == ' ') {
        gap += level.blank;
        ++next;
      }
      if (next >= message.size()) break;
      if (first) gap = firstGap(level);
      first = false;
      gaps.push_back(gap);
    }
    return gaps;
  }

  bool playAt(const Level& level) {
    qkv::Button* buttons[] = {&chat().Command20, &chat().Command17, &chat().Command18,
                              &chat().Command19, &chat().Command21, &chat().Command22};
    rt_.run([&] {
      buttons[level.number]->press();
      chat().Text2.setText(u"");  // the empty message: only the start marker's pause
      chat().Command47.press();   // the cells empty, the count of filled ones from 0
    });
    rt_.loop().pause(3.0);
    emptyCell_ = pictureInCell(1);
    const std::vector<double> gaps = schedule(level);
    double length = 0.5;
    for (double gap : gaps) length += gap;

    const int64_t from = recorder_.frames();
    watch_.clear();
    const double before = processorSeconds();
    // As a message that the chat's polling brought: its answer is queued on the loop.
    rt_.loop().post([&] { chat().Text2.setText(qkv::fromUtf8(kMessage)); });
    rt_.loop().pause(length + 0.6);
    const double used = processorSeconds() - before;
    const auto recorded = recorder_.samples(from, recorder_.frames());
    const auto tones = bench::findTones(recorded, 0.05f);

    std::printf(
        "level %d (dot %.0f ms, dash %.0f ms, blank %.0f ms): %zu of 9 tones:", level.number,
        level.dot * 1000, level.dash * 1000, level.blank * 1000, tones.size());
    for (const auto& tone : tones) std::printf(" %.0f", framesMs(tone.end - tone.onset));
    std::printf(" ms long\n");
    std::printf("  processor while playing: %.2f %% of one core\n", 100.0 * used / (length + 0.6));
    // Above level 4 a tone outlasts its sign's pause, so the signs run together by the level's
    // own numbers; the level is shown, with no target.
    const bool targeted = level.number <= kLastTimedLevel;
    if (tones.size() != gaps.size() + 1) {
      std::printf("  tones do not match the signs   %s\n\n",
                  targeted ? "MISSED" : "(no target: each tone outlasts the dot's pause)");
      return !targeted;
    }
    const bool seenOk = reportWhatShows(tones, from, targeted);
    double worst = 0;
    std::printf("  onset gap measured / scheduled:");
    for (size_t i = 0; i < gaps.size(); ++i) {
      const double ratio = framesMs(tones[i + 1].onset - tones[i].onset) / (gaps[i] * 1000);
      std::printf(" %.3f", ratio);
      worst = std::max(worst, std::fabs(ratio - 1));
    }
    const bool ok = !targeted || worst <= kMostOff;
    std::printf("\n  worst %.1f %% off (target within %.0f %%)   %s\n\n", worst * 100,
                kMostOff * 100, targeted ? verdict(ok) : "(no target)");
    return ok && seenOk;
  }

  // The processor time of the program's other hidden windows, which the settings load opens
  // with the chat, is measured first without polling and taken off.
  double idlePercent(double seconds) {
    const double before = processorSeconds();
    rt_.loop().pause(seconds);
    return 100.0 * (processorSeconds() - before) / seconds;
  }

  bool polling() {
    constexpr double kSeconds = 30;
    const double baseline = idlePercent(kSeconds);
    rt_.run([&] {
      chat().Text11.setText(u"3000");
      chat().Command42.press();  // "Sammeln": polling without the start steps
    });
    rt_.loop().pause(3.5);  // the first poll stores the message; nothing plays in manual mode
    const double total = idlePercent(kSeconds);
    const double percent = total - baseline;
    const bool ok = percent < 1.0;
    std::printf(
        "processor over %.0f s: %.3f %% of one core without polling, %.3f %% while "
        "polling every 3 s\n",
        kSeconds, baseline, total);
    std::printf("  the polling's own share: %.3f %% (target under 1 %%)   %s\n", percent,
                verdict(ok));
    std::printf("  requests served: %zu\n", server_.log.size());
    return ok;
  }

  QApplication app_;
  qkv::QtLoopBackend backend_;
  qkv::Runtime rt_;
  qkv::FakePlatform fakes_;
  qkv::LinuxAudio audio_;
  qkv::CurlHttp http_;
  qkv::View view_;
  qkv::QtWindowSystem windows_;
  qkv::ScriptedMessageBoxes boxes_;
  qkv::ProgramPageHost pages_;
  qkv::Platform services_;
  bench::MonitorRecorder recorder_;
  qkv::testing::StandInChatServer server_;
  bench::PaintWatch watch_;
  size_t flash_ = 0, word_ = 0;
  std::vector<size_t> cells_;
  std::string emptyCell_;
};

}  // namespace

int main(int argc, char** argv) {
  try {
    return Bench(argc, argv).run();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 2;
  }
}
