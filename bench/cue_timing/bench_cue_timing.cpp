// Cue timing through the program's real sound path: SoundService::playCue driven by the runtime's
// loop on the real clock, the mixer, the libpulse output and a PulseAudio null sink, whose
// monitor is recorded and measured. Each cue is found in the recording by its own samples (see
// CueFinder): where its first frame belongs, and how much of its beginning the sink never played.
// The long part keys and plays for minutes without a rest and sets its first and last minute side
// by side. Run by hand with run.sh next to this file, which starts a private sound server with
// that sink. Prints each figure against its target.
#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "figures.h"
#include "monitor_recorder.h"
#include "platform/linux/audio/wav_clip.h"
#include "platform/linux/desktop/drive_runtime.h"
#include "platform/linux/desktop/qt_loop_backend.h"
#include "platform/linux/linux_audio.h"
#include "recording.h"
#include "runtime/runtime.h"
#include "tones.h"

namespace {

using bench::Clock;
using bench::Tone;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr double kRate = 44100;

double ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}
double framesMs(int64_t frames) {
  return frames * 1000.0 / kRate;
}
using bench::verdict;

// One of the two sounds a Morse sign plays, as its file holds it.
struct SignSound {
  char sign;
  fs::path file;
  Tone tone;  // within the file
  bench::CueFinder finder;
  double lengthMs() const { return framesMs(tone.end - tone.onset); }
};

// A cue played at `request` is looked for where its first frame may belong: from the request to
// well after its lead, and before the next cue of a sequence could begin.
constexpr auto kCueWindow = 60ms;
// How long the long part plays; QKV_BENCH_MINUTES sets another length.
const int kLongMinutes =
    std::getenv("QKV_BENCH_MINUTES") ? std::atoi(std::getenv("QKV_BENCH_MINUTES")) : 5;

struct Step {
  const SignSound* sound;
  double wait;  // seconds to the next request
};

// Waits from one request to the next, as a Morse style sets them.
struct Speed {
  const char* name;
  int dot, dash, letterGap,
      wordGap;  // ms: a sign's own wait, then what a letter's / word's end adds
};

const char* morseOf(char letter) {
  switch (letter) {
    case 'P':
      return ".--.";
    case 'A':
      return ".-";
    case 'R':
      return ".-.";
    case 'I':
      return "..";
    case 'S':
      return "...";
    default:
      return "";
  }
}

class Bench {
 public:
  Bench(int argc, char** argv, fs::path sounds)
      : app_(argc, argv), rt_(backend_), sounds_(std::move(sounds)) {
    qkv::driveRuntime(backend_, rt_);
    dot_ = std::make_unique<SignSound>(loadSign('.', "punkt.wav"));
    dash_ = std::make_unique<SignSound>(loadSign('-', "strich.wav"));
  }

  // Runs the named parts (sequences, gains, speech, presses, processor, long), or all of them.
  void run(const std::vector<std::string>& parts) {
    const auto wanted = [&](const char* part) {
      return parts.empty() || std::find(parts.begin(), parts.end(), part) != parts.end();
    };
    rt_.loop().pause(0.5);
    std::printf("sound server reached by the program: %s\n\n", audio_.audible() ? "yes" : "NO");
    if (wanted("sequences"))
      for (const Speed& speed :
           {Speed{"fast", 100, 260, 60, 200}, Speed{"normal", 150, 400, 10, 400},
            Speed{"slow", 250, 600, 150, 600}})
        sequence(speed);
    if (wanted("gains")) gains();
    if (wanted("speech")) speech();
    if (wanted("presses")) presses();
    if (wanted("processor")) processor();
    if (wanted("long")) longRun();
  }

 private:
  SignSound loadSign(char sign, const char* name) {
    const auto clip = qkv::readClip(sounds_ / name);
    if (!clip) throw std::runtime_error(std::string("cannot read ") + name);
    float peak = 0;
    for (float s : clip->samples) peak = std::max(peak, std::fabs(s));
    threshold_ = peak * 0.1f;
    const auto tones = bench::findTones(clip->samples, threshold_);
    if (tones.size() != 1) throw std::runtime_error(std::string("not one tone in ") + name);
    return {sign, sounds_ / name, tones[0], bench::CueFinder(clip->samples)};
  }

  std::vector<Step> parisParis(const Speed& speed) const {
    std::vector<Step> steps;
    const std::string text = "PARIS PARIS";
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] == ' ') continue;
      const std::string code = morseOf(text[i]);
      for (size_t k = 0; k < code.size(); ++k) {
        const bool dot = code[k] == '.';
        int wait = dot ? speed.dot : speed.dash;
        if (k + 1 == code.size()) wait += speed.letterGap;
        if (k + 1 == code.size() && i + 1 < text.size() && text[i + 1] == ' ')
          wait += speed.wordGap;
        steps.push_back({dot ? dot_.get() : dash_.get(), wait / 1000.0});
      }
    }
    return steps;
  }

  // Plays the steps on the loop's own waits: the request moments, and where the recording of them
  // begins.
  int64_t playSteps(const std::vector<Step>& steps, std::vector<Clock::time_point>& requests) {
    const int64_t from = recorder_.frames();
    requests.clear();
    for (const Step& step : steps) {
      requests.push_back(Clock::now());
      audio_.sound().playCue(step.sound->file);
      rt_.loop().pause(step.wait);
    }
    rt_.loop().pause(0.4);
    return from;
  }

  // The same, and the tones the recording holds.
  std::vector<Tone> play(const std::vector<Step>& steps, std::vector<Clock::time_point>& requests,
                         int64_t& from, std::vector<float>& recorded) {
    from = playSteps(steps, requests);
    recorded = recorder_.samples(from, recorder_.frames());
    return bench::findTones(recorded, threshold_);
  }

  // Each step's cue, where it belongs after its request.
  static std::vector<std::optional<bench::Recording::Cue>> cuesOf(
      const bench::Recording& heard, const std::vector<Step>& steps,
      const std::vector<Clock::time_point>& requests, size_t first = 0) {
    std::vector<std::optional<bench::Recording::Cue>> cues;
    for (size_t i = first; i < first + steps.size(); ++i)
      cues.push_back(
          heard.cue(steps[i - first].sound->finder, requests[i] - 5ms, requests[i] + kCueWindow));
    return cues;
  }

  // What was heard, for a count that does not match.
  static void listTones(const std::vector<Tone>& tones) {
    std::printf("  heard (onset ms, length ms, holes):");
    for (const Tone& t : tones)
      std::printf(" %.1f/%.1f/%d", framesMs(t.onset), framesMs(t.end - t.onset), t.holes);
    std::printf("\n\n");
  }

  void sequence(const Speed& speed) {
    const auto steps = parisParis(speed);
    std::vector<Clock::time_point> requests;
    const bench::Recording heard(recorder_, playSteps(steps, requests));
    const auto cues = cuesOf(heard, steps, requests);

    const auto found = std::count_if(cues.begin(), cues.end(), [](const auto& c) { return c; });
    std::printf("\"PARIS PARIS\", %s (dot %d ms, dash %d ms, letter +%d ms, word +%d ms)\n",
                speed.name, speed.dot, speed.dash, speed.letterGap, speed.wordGap);
    std::printf("  signs expected %zu, each found by its own samples: %ld   %s\n", steps.size(),
                static_cast<long>(found), verdict(found == static_cast<long>(steps.size())));
    if (found != static_cast<long>(steps.size())) {
      listTones(bench::findTones(heard.samples(), threshold_));
      return;
    }
    double worst = 0, worstLoop = 0, worstPlacement = 0, scheduled = 0;
    std::printf("  onset-to-onset error (ms):");
    for (size_t i = 0; i + 1 < cues.size(); ++i) {
      const double interval = framesMs(cues[i + 1]->belongsFrame - cues[i]->belongsFrame);
      const double error = interval - steps[i].wait * 1000;
      std::printf(" %+.1f", error);
      worst = std::max(worst, std::fabs(error));
      const double requested = ms(requests[i + 1] - requests[i]);
      worstLoop = std::max(worstLoop, std::fabs(requested - steps[i].wait * 1000));
      worstPlacement = std::max(worstPlacement, std::fabs(interval - requested));
      scheduled += steps[i].wait;
    }
    std::printf("\n  worst interval error %.2f ms (target within ±3 ms)   %s\n", worst,
                verdict(worst <= 3.0));
    std::printf(
        "    the loop's own request intervals were off by up to %.2f ms; the sounds' intervals\n"
        "    differ from the request intervals by up to %.2f ms\n",
        worstLoop, worstPlacement);
    const double ratio =
        framesMs(cues.back()->belongsFrame - cues.front()->belongsFrame) / (scheduled * 1000);
    std::printf("  measured / scheduled length %.4f (target 1.00 ± 0.01)   %s\n", ratio,
                verdict(std::fabs(ratio - 1.0) <= 0.01));
    const auto whole = std::count_if(cues.begin(), cues.end(),
                                     [](const auto& c) { return c->toItsEnd && c->lostMs == 0; });
    double mostLost = 0;
    for (const auto& c : cues) mostLost = std::max(mostLost, c->lostMs);
    std::printf(
        "  signs heard whole, from their first sample to their last: %ld of %zu, most lost of a "
        "beginning %.1f ms (target all)   %s\n\n",
        static_cast<long>(whole), cues.size(), mostLost,
        verdict(whole == static_cast<long>(cues.size())));
  }

  // One side at 0: that side must stay silent while the other sounds.
  void gains() {
    std::printf("left/right gains (the silent side against the sounding one):\n");
    const std::vector<Step> steps(3, Step{dot_.get(), 0.2});
    for (const auto& [left, right] : {std::pair{1.0, 0.0}, std::pair{0.0, 1.0}}) {
      audio_.sound().setChannelVolumes(left, right);
      std::vector<Clock::time_point> requests;
      std::vector<float> recorded;
      int64_t from = 0;
      const auto tones = play(steps, requests, from, recorded);
      const int loud = left > 0 ? 0 : 1;
      double worst = -INFINITY;
      for (const Tone& t : tones) {
        const double ratio =
            bench::channelLevel(recorded, t, 1 - loud) / bench::channelLevel(recorded, t, loud);
        worst = std::max(worst, ratio > 0 ? 20 * std::log10(ratio) : -INFINITY);
      }
      const bool ok = tones.size() == steps.size() && worst < -40;
      std::printf(
          "  L %.0f, R %.0f: %zu of %zu tones, silent side %s dB (target below -40 dB)   %s\n",
          left, right, tones.size(), steps.size(),
          std::isinf(worst) ? "-inf (exactly 0)" : std::to_string(worst).c_str(), verdict(ok));
    }
    audio_.sound().setChannelVolumes(1, 1);
    std::printf("\n");
  }

  // Speech through the same mixer: heard, and over when it says so.
  void speech() {
    const int64_t from = recorder_.frames();
    const auto start = Clock::now();
    audio_.speech().speak({u"Guten Tag, hier spricht Quillet."}, "");
    while (audio_.speech().speaking() && Clock::now() - start < std::chrono::seconds(20))
      rt_.loop().pause(0.05);
    const double spoken = ms(Clock::now() - start);
    rt_.loop().pause(0.3);
    const auto recorded = recorder_.samples(from, recorder_.frames());
    int64_t loud = 0;
    for (size_t f = 0; f < recorded.size() / 2; ++f)
      if (std::fabs(recorded[2 * f]) >= 0.01f) ++loud;
    const bool ok = loud > 0 && !audio_.speech().speaking();
    std::printf("speech: %.0f ms until it was over, %.0f ms of it audible   %s\n\n", spoken,
                framesMs(loud), verdict(ok));
  }

  // 50 key presses, every fifth after the output has come to rest.
  void presses() {
    const double gaps[] = {0.30, 0.45, 0.25, 0.60, 2.6};
    std::vector<Step> steps;
    for (int i = 0; i < 50; ++i) steps.push_back({dot_.get(), gaps[i % 5]});
    rt_.loop().pause(2.6);
    std::vector<Clock::time_point> requests;
    const bench::Recording heard(recorder_, playSteps(steps, requests));
    std::printf(
        "key to where its first sample belongs (press: the handler calls playCue; the sample: as\n"
        "the sink lets it out, on its monitor's sample clock):\n");
    std::vector<double> latencies;
    bench::CueStretch all;
    const auto cues = cuesOf(heard, steps, requests);
    for (size_t i = 0; i < cues.size(); ++i) {
      if (!cues[i]) {
        ++all.unheard;
        continue;
      }
      all.lostMs.push_back(cues[i]->lostMs);
      latencies.push_back(ms(cues[i]->belongs - requests[i]));
    }
    if (all.unheard) {
      std::printf("  %d of %zu presses without their beep   MISSED\n\n", all.unheard, steps.size());
      return;
    }
    std::printf(
        "  beeps whose beginning the sink never played: %ld, up to %.1f ms (target none)   %s\n",
        all.lost(), all.mostLost(), verdict(all.lost() == 0));
    bench::reportPressLatencies(latencies);
  }

  // Presses and sequences for kLongMinutes without a rest of the output: ten presses, then
  // "PARIS PARIS" at the normal speed, again and again. The first and the last minute side by
  // side: the press to where its beep belongs, the cues that lost their beginning, the signs'
  // intervals against the schedule and against their requests (the sound's own share).
  void longRun() {
    const double gaps[] = {0.30, 0.45, 0.25, 0.60, 1.2};
    std::vector<Step> presses;
    for (int i = 0; i < 10; ++i) presses.push_back({dot_.get(), gaps[i % 5]});
    const auto paris = parisParis({"normal", 150, 400, 10, 400});
    std::vector<Step> steps;
    std::vector<bool> isPress;
    std::vector<Clock::time_point> requests;
    rt_.loop().pause(2.6);
    const int64_t from = recorder_.frames();
    const auto start = Clock::now();
    while (Clock::now() - start < std::chrono::minutes(kLongMinutes)) {
      for (const bool press : {true, false}) {
        std::vector<Clock::time_point> played;
        playSteps(press ? presses : paris, played);
        for (size_t i = 0; i < played.size(); ++i) {
          steps.push_back(press ? presses[i] : paris[i]);
          isPress.push_back(press);
          requests.push_back(played[i]);
        }
      }
    }
    const bench::Recording heard(recorder_, from);
    const auto cues = cuesOf(heard, steps, requests);
    const bench::Minutes minutes{requests.front(), requests.back()};
    // Per minute: the presses' beeps, the signs, the signs' interval errors against the schedule
    // and against the requests.
    struct Minute {
      bench::CueStretch presses, signs;
      std::vector<double> againstSchedule, againstRequests;
    };
    Minute first, last;
    for (size_t i = 0; i < cues.size(); ++i) {
      const auto add = [&](Minute& m) {
        bench::CueStretch& stretch = isPress[i] ? m.presses : m.signs;
        if (!cues[i]) {
          ++stretch.unheard;
          return;
        }
        stretch.lostMs.push_back(cues[i]->lostMs);
        stretch.uncertain += !cues[i]->certain;
        if (isPress[i]) stretch.ms.push_back(ms(cues[i]->belongs - requests[i]));
        if (isPress[i] || i == 0 || isPress[i - 1] || !cues[i - 1]) return;
        const double interval = framesMs(cues[i]->belongsFrame - cues[i - 1]->belongsFrame);
        m.againstSchedule.push_back(std::fabs(interval - steps[i - 1].wait * 1000));
        m.againstRequests.push_back(std::fabs(interval - ms(requests[i] - requests[i - 1])));
      };
      if (minutes.first(requests[i])) add(first);
      if (minutes.last(requests[i])) add(last);
    }
    std::printf("%d minutes of presses and \"PARIS PARIS\" without a rest, %zu cues:\n",
                kLongMinutes, cues.size());
    bench::printSideBySide("", "first minute", "last minute");
    bench::printStretches("the presses' \"punkt\"", "press", first.presses, last.presses);
    bench::printStretches("the signs of \"PARIS PARIS\"", "", first.signs, last.signs);
    bench::printSideBySide("  interval error against the schedule, ms",
                           bench::medianAndMost(first.againstSchedule),
                           bench::medianAndMost(last.againstSchedule));
    bench::printSideBySide("  against the requests' intervals, ms",
                           bench::medianAndMost(first.againstRequests),
                           bench::medianAndMost(last.againstRequests));
    const bench::CueStretch& beeps = last.presses;
    const bool ok = !beeps.unheard && !beeps.lost() && !last.signs.unheard && !last.signs.lost() &&
                    !beeps.ms.empty() && bench::median(beeps.ms) <= 10 &&
                    *std::max_element(beeps.ms.begin(), beeps.ms.end()) <= 20;
    std::printf(
        "  the last minute: every cue heard whole, the press to its beep median <= 10 ms, max "
        "<= 20 ms on a quiet machine   %s\n\n",
        verdict(ok));
  }

  void processor() {
    recorder_.setPaused(true);
    std::printf("processor time (recorder paused):\n");
    bench::reportIdleProcessor([&](double seconds) { rt_.loop().pause(seconds); });
    const auto steps = parisParis({"normal", 150, 400, 10, 400});
    bench::reportProcessor("playing PARIS PARIS", 5.0, [&] {
      for (const Step& step : steps) {
        audio_.sound().playCue(step.sound->file);
        rt_.loop().pause(step.wait);
      }
    });
    recorder_.setPaused(false);
  }

  QCoreApplication app_;
  qkv::QtLoopBackend backend_;
  qkv::Runtime rt_;
  bench::MonitorRecorder recorder_;
  qkv::LinuxAudio audio_;
  fs::path sounds_;
  float threshold_ = 0.01f;
  std::unique_ptr<SignSound> dot_, dash_;
};

}  // namespace

int main(int argc, char** argv) {
  try {
    Bench bench(argc, argv, fs::path(QKV_PROGRAM_DIR) / "Sounds");
    bench.run(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s (start it with run.sh, which brings its own sound server)\n",
                 e.what());
    return 1;
  }
  return 0;
}
