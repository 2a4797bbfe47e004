// Cue timing through the program's real sound path: SoundService::playCue driven by the runtime's
// loop on the real clock, the mixer, the libpulse output and a PulseAudio null sink, whose
// monitor is recorded and measured. Run by hand with run.sh next to this file, which starts a
// private sound server with that sink. Prints each figure against its target.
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
#include "runtime/runtime.h"
#include "tones.h"

namespace {

using bench::Clock;
using bench::Tone;
namespace fs = std::filesystem;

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
  double lengthMs() const { return framesMs(tone.end - tone.onset); }
};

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
    dot_ = loadSign('.', "punkt.wav");
    dash_ = loadSign('-', "strich.wav");
  }

  // Runs the named parts (sequences, gains, speech, presses, processor), or all of them.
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
    return {sign, sounds_ / name, tones[0]};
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
        steps.push_back({dot ? &dot_ : &dash_, wait / 1000.0});
      }
    }
    return steps;
  }

  // Plays the steps on the loop's own waits; returns the recording and the request moments.
  std::vector<Tone> play(const std::vector<Step>& steps, std::vector<Clock::time_point>& requests,
                         int64_t& from, std::vector<float>& recorded) {
    from = recorder_.frames();
    requests.clear();
    for (const Step& step : steps) {
      requests.push_back(Clock::now());
      audio_.sound().playCue(step.sound->file);
      rt_.loop().pause(step.wait);
    }
    rt_.loop().pause(0.4);
    recorded = recorder_.samples(from, recorder_.frames());
    return bench::findTones(recorded, threshold_);
  }

  // What was heard, for a count that does not match.
  static void listTones(const std::vector<Tone>& tones) {
    std::printf("  heard (onset ms, length ms, holes):");
    for (const Tone& t : tones)
      std::printf(" %.1f/%.1f/%d", framesMs(t.onset), framesMs(t.end - t.onset), t.holes);
    std::printf("\n\n");
  }

  const SignSound& soundOf(const Tone& tone) const {
    const double length = framesMs(tone.end - tone.onset);
    return std::fabs(length - dot_.lengthMs()) < std::fabs(length - dash_.lengthMs()) ? dot_
                                                                                      : dash_;
  }

  void sequence(const Speed& speed) {
    const auto steps = parisParis(speed);
    std::vector<Clock::time_point> requests;
    std::vector<float> recorded;
    int64_t from = 0;
    const auto tones = play(steps, requests, from, recorded);

    std::string expected, heard;
    for (const Step& s : steps) expected += s.sound->sign;
    for (const Tone& t : tones) heard += soundOf(t).sign;
    std::printf("\"PARIS PARIS\", %s (dot %d ms, dash %d ms, letter +%d ms, word +%d ms)\n",
                speed.name, speed.dot, speed.dash, speed.letterGap, speed.wordGap);
    std::printf("  signs expected %zu, heard %zu, same signs in order: %s   %s\n", steps.size(),
                tones.size(), heard == expected ? "yes" : "no", verdict(heard == expected));
    if (tones.size() != steps.size()) return listTones(tones);

    // Where each cue began: the tone's first loud frame less where the file's tone begins.
    std::vector<int64_t> starts;
    for (const Tone& t : tones) starts.push_back(t.onset - soundOf(t).tone.onset);
    double worst = 0, worstLoop = 0, worstPlacement = 0, scheduled = 0;
    std::printf("  onset-to-onset error (ms):");
    for (size_t i = 0; i + 1 < starts.size(); ++i) {
      const double error = framesMs(starts[i + 1] - starts[i]) - steps[i].wait * 1000;
      std::printf(" %+.1f", error);
      worst = std::max(worst, std::fabs(error));
      const double requested = ms(requests[i + 1] - requests[i]);
      worstLoop = std::max(worstLoop, std::fabs(requested - steps[i].wait * 1000));
      worstPlacement =
          std::max(worstPlacement, std::fabs(framesMs(starts[i + 1] - starts[i]) - requested));
      scheduled += steps[i].wait;
    }
    std::printf("\n  worst interval error %.2f ms (target within ±3 ms)   %s\n", worst,
                verdict(worst <= 3.0));
    std::printf(
        "    the loop's own request intervals were off by up to %.2f ms; the sounds' intervals\n"
        "    differ from the request intervals by up to %.2f ms\n",
        worstLoop, worstPlacement);
    const double ratio = framesMs(starts.back() - starts.front()) / (scheduled * 1000);
    std::printf("  measured / scheduled length %.4f (target 1.00 ± 0.01)   %s\n", ratio,
                verdict(std::fabs(ratio - 1.0) <= 0.01));

    double worstTone = 0;
    int holes = 0;
    for (const Tone& t : tones) {
      worstTone = std::max(worstTone, std::fabs(framesMs(t.end - t.onset) - soundOf(t).lengthMs()));
      holes += t.holes;
    }
    std::printf(
        "  tones against their files (dot %.1f ms, dash %.1f ms): worst %.2f ms off, %d holes "
        "(target ±2 ms, none)   %s\n\n",
        dot_.lengthMs(), dash_.lengthMs(), worstTone, holes, verdict(worstTone <= 2 && !holes));
  }

  // One side at 0: that side must stay silent while the other sounds.
  void gains() {
    std::printf("left/right gains (the silent side against the sounding one):\n");
    const std::vector<Step> steps(3, Step{&dot_, 0.2});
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
    for (int i = 0; i < 50; ++i) steps.push_back({&dot_, gaps[i % 5]});
    rt_.loop().pause(2.6);
    std::vector<Clock::time_point> requests;
    std::vector<float> recorded;
    int64_t from = 0;
    const auto tones = play(steps, requests, from, recorded);
    std::printf(
        "key to first audible sample (press: the handler calls playCue; audible: the\n"
        "sink lets the sample out, on its monitor's sample clock):\n");
    if (tones.size() != steps.size()) {
      std::printf("  %zu tones for %zu presses   MISSED\n", tones.size(), steps.size());
      listTones(tones);
      return;
    }
    std::vector<double> latencies;
    for (size_t i = 0; i < tones.size(); ++i)
      latencies.push_back(ms(recorder_.timeOf(from + tones[i].onset) - requests[i]));
    bench::reportPressLatencies(latencies);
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
  SignSound dot_, dash_;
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
