// The Morse window's playback as a user hears and sees it: the window itself with its Qt view, the
// runtime's loop on the real clock, the mixer, the libpulse output and a PulseAudio null sink whose
// monitor is recorded. "PARIS PARIS" goes into the playback box and F5 reaches the box's widget as
// a key; every style plays it (the two slow ones also mono, the drum also "T" with its drum tone),
// each sign's light as the view paints it held against the sign's sound; then F3 in the middle of
// a walk, F5 again over a running walk, keys typed fast with their echo, 50 left presses on
// "3-Maus", 30 keys typed with their echo, then the processor time idle and playing; and a walk of
// four minutes, whose signs are found by their own samples, its first and last minute side by
// side. Each figure is printed against its target. Run by hand with run.sh next to this file, which
// starts a private sound server with that sink.
#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "figures.h"
#include "frame/program_pages.h"
#include "frame/start_window.h"
#include "light_watch.h"
#include "monitor_recorder.h"
#include "morse/morse_window.h"
#include "morse/sound_styles.h"
#include "pages/program_page_host.h"
#include "platform/fakes/fake_platform.h"
#include "platform/linux/audio/wav_clip.h"
#include "platform/linux/desktop/drive_runtime.h"
#include "platform/linux/desktop/qt_loop_backend.h"
#include "platform/linux/linux_audio.h"
#include "recording.h"
#include "runtime/message_box.h"
#include "runtime/runtime.h"
#include "tones.h"
#include "view/qt_window_system.h"
#include "view/view.h"

namespace {

namespace fs = std::filesystem;
using bench::Clock;
using bench::Tone;
using namespace std::chrono_literals;

constexpr double kRate = 44100;

double framesMs(int64_t frames) {
  return frames * 1000.0 / kRate;
}
using bench::verdict;

struct Case {
  const char* name;
  int style;
  bool stereo;
  const char16_t* text;
};

// "paris" this many times plays four minutes in "Normal." (3.24 s a word); QKV_BENCH_WALK_WORDS
// sets another count, for a quick look.
const int kWalkWords =
    std::getenv("QKV_BENCH_WALK_WORDS") ? std::atoi(std::getenv("QKV_BENCH_WALK_WORDS")) : 75;

const Case kCases[] = {
    {"S1. stereo", 0, true, u"PARIS PARIS"}, {"S1. mono", 0, false, u"PARIS PARIS"},
    {"S2 stereo", 1, true, u"PARIS PARIS"},  {"S2 mono", 1, false, u"PARIS PARIS"},
    {"100.", 2, true, u"PARIS PARIS"},       {"150.", 3, true, u"PARIS PARIS"},
    {"Trommel", 4, true, u"PARIS PARIS"},    {"Trommel, \"T\"", 4, true, u"T"},
    {"Extra L+R.", 5, true, u"PARIS PARIS"}, {"Extra", 6, true, u"PARIS PARIS"},
    {"Normal.", 7, true, u"PARIS PARIS"},
};

// One sound file as the recording should show it.
// A drum stroke dies away in a few swells that the threshold cuts into pieces: its tone is the
// first piece, and the later pieces within its span belong to it.
struct Sound {
  char sign;         // '.', '-' or 'o' for the drum tone between letters
  Tone tone;         // the first piece, within the file, at the case's threshold
  int64_t span = 0;  // from the first piece's onset to the last piece's end
  int pieces = 1;
  float peak = 0;
  double lengthMs() const { return framesMs(tone.end - tone.onset); }
};

// A cue as heard: its first piece, and how many pieces followed within its sound's span.
struct Heard {
  Tone tone;
  const Sound* sound;
  int pieces = 1;
};

// A cue the walk should start, by its file and its time from the first cue (s).
struct Cue {
  std::u16string file;
  char sign;
  double at;
  int loudChannel = -1;  // "Extra L+R.": the side that sounds; -1 both
};

// The cues a walk over `tokens` starts, by the waits the style specifies.
std::vector<Cue> scheduleOf(const std::vector<qkv::Text>& tokens, int style, bool stereo,
                            bool drumTone, double letterGap, double wordGap) {
  const qkv::SoundStyle& s = qkv::SoundStyleTable[style];
  const bool leftRight = style == qkv::kLeftRightStyle;
  std::vector<Cue> cues;
  double t = 0;
  for (const auto& token : tokens) {
    if (token == u"punkt" || token == u"strich") {
      const bool dot = token == u"punkt";
      if (leftRight) t += 0.2;  // one side is silenced first
      cues.push_back(
          {dot ? (stereo ? s.dotSound : s.dotMonoSound) : (stereo ? s.dashSound : s.dashMonoSound),
           dot ? '.' : '-', t, leftRight ? (dot ? 0 : 1) : -1});
      t += dot ? s.dotWait : s.dashWait;
    } else if (token == u",") {
      if (drumTone) {
        cues.push_back({u"pipOk", 'o', t});
        t += 0.158;
      }
      t += letterGap;
    } else if (token == u"leer") {
      t += wordGap;
    }
  }
  if (!cues.empty()) {
    const double first = cues.front().at;
    for (auto& cue : cues) cue.at -= first;
  }
  return cues;
}

class Bench {
 public:
  Bench(int argc, char** argv)
      : app_(argc, argv),
        folder_(QKV_PROGRAM_DIR),
        rt_(backend_),
        fakes_(rt_.log(), rt_.loop(), folder_),
        view_(rt_, folder_),
        windows_(view_),
        boxes_(rt_.loop(), rt_.log()),
        pages_(folder_) {
    QApplication::setStyle("Fusion");
    rt_.log().keepNothing();
    qkv::driveRuntime(backend_, rt_);
    qkv::Platform& f = fakes_.services;
    services_ = std::make_unique<qkv::Platform>(qkv::Platform{
        audio_.sound(), audio_.speech(), f.shell, f.display, f.desktop, f.pointer, f.clipboard,
        f.tray, f.printer, f.http, f.saveDialog, f.folders, windows_, f.pictures, f.mail});
    qkv::installPlatform(services_.get());
    rt_.setMessageBoxHost(&boxes_);
    rt_.setViewHooks(&view_);
    qkv::registerProgramPages(pages_.localPages());
    rt_.setPageHost(&pages_);
    rt_.run([&] {
      rt_.form<qkv::Form1>();
      window().show();
      window().Check6.setValue(0);         // no dictation: the text plays on F5 only
      window().Picture1.setVisible(true);  // the indicator panel, as the playback layouts show it
    });
    rt_.loop().pause(1.0);
    lights_ = std::make_unique<bench::LightWatch>(std::array<QWidget*, 4>{
        view_.widgetOf(window().Label12), view_.widgetOf(window().Label16),
        view_.widgetOf(window().Label17), view_.widgetOf(window().Label18)});
  }
  ~Bench() {
    rt_.setViewHooks(nullptr);
    qkv::installPlatform(nullptr);
  }

  void run(const std::vector<std::string>& parts) {
    // The parts: styles, stop, restart, typing, presses, echoes, processor, cw, walk, or a case's
    // name ("150."); none runs all.
    const auto wanted = [&](const char* part) {
      return parts.empty() || std::find(parts.begin(), parts.end(), part) != parts.end();
    };
    std::printf("sound server reached by the program: %s\n\n", audio_.audible() ? "yes" : "NO");
    if (wanted("styles"))
      for (const Case& c : kCases) play(c);
    for (const Case& c : kCases)  // one style by its name
      if (!parts.empty() && wanted(c.name)) play(c);
    if (wanted("stop")) stops();
    if (wanted("restart")) restart();
    if (wanted("typing")) {
      typedFast(u"paris", 0.03);
      typedFast(u"hallo", 0.06);
    }
    if (wanted("presses")) presses();
    if (wanted("echoes")) echoes();
    if (wanted("processor")) processor();
    if (wanted("cw")) {
      playThroughCw("Normal.", 16);
      playThroughCw("150.", 60);
    }
    if (wanted("walk")) walk();
  }

 private:
  qkv::morse& window() { return rt_.form<qkv::morse>(); }

  // Stamped as X stamps its events, so that a press the main loop delivers late says so on the
  // program's debug output.
  void post(const qkv::Control& control, QInputEvent* event) {
    QWidget* widget = view_.widgetOf(control);
    if (!widget) throw std::runtime_error("control without a widget");
    event->setTimestamp(static_cast<quint64>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch())
            .count()));
    QCoreApplication::postEvent(widget, event);
  }

  void pressKey(int key) {
    post(window().Text14, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
    post(window().Text14, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
  }
  void pressF5() { pressKey(Qt::Key_F5); }

  // The style as a user picks it (another one first, so that its click runs), the text typed.
  void prepare(const Case& c) {
    rt_.run([&] {
      qkv::morse& w = window();
      w.Option7[(c.style + 1) % qkv::kSoundStyleCount].setValue(true);
      w.Option7[c.style].setValue(true);
      w.Check10.setValue(c.stereo ? 1 : 0);
      if (c.style == qkv::kDrumStyle) w.Check11.setValue(1);
      w.Text14.setText(c.text);
      w.Text14.setFocus();
    });
    // A user types, looks and then presses F5: the output has come to rest meanwhile.
    rt_.loop().pause(3.0);
  }

  // Each file of the case, measured at the one threshold the recording is measured at.
  std::map<std::u16string, Sound> soundsOf(const std::vector<Cue>& cues, float& threshold) {
    std::map<std::u16string, Sound> sounds;
    float least = INFINITY;
    for (const Cue& cue : cues) {
      if (sounds.count(cue.file)) continue;
      const auto clip = qkv::readClip(folder_ / "Sounds" / (qkv::toUtf8(cue.file) + ".wav"));
      if (!clip) throw std::runtime_error("cannot read " + qkv::toUtf8(cue.file));
      Sound sound{cue.sign, {}, 0};
      for (float s : clip->samples) sound.peak = std::max(sound.peak, std::fabs(s));
      least = std::min(least, sound.peak);
      sounds[cue.file] = sound;
      clips_[cue.file] = clip->samples;
    }
    threshold = least * 0.1f;
    for (auto& [file, sound] : sounds) {
      const auto tones = bench::findTones(clips_[file], threshold);
      if (tones.empty()) throw std::runtime_error("no tone in " + qkv::toUtf8(file));
      sound.tone = tones.front();
      for (size_t k = 1; k < tones.size(); ++k) sound.tone.holes += tones[k].holes;
      sound.span = tones.back().end - tones.front().onset;
      sound.pieces = static_cast<int>(tones.size());
    }
    return sounds;
  }

  // A case's walk as a user starts it, played through: the cues it started, by the waits the
  // style specifies (none where F5 did not reach the window), where the recording of it begins,
  // and when F5 came.
  struct Walk {
    std::vector<Cue> cues;
    int64_t from;
    Clock::time_point started;
  };
  Walk playWalk(const Case& c) {
    prepare(c);
    Walk walk{{}, recorder_.frames(), Clock::now()};
    lights_->markClear();
    pressF5();
    rt_.loop().pause(0.1);
    std::vector<qkv::Text> tokens;
    double letterGap = 0, wordGap = 0;
    bool drumTone = false;
    rt_.run([&] {
      qkv::morse& w = window();
      tokens = w.List6.items();
      letterGap = qkv::gapSeconds(w.Label19.caption()).value_or(0);
      wordGap = qkv::gapSeconds(w.Label20.caption()).value_or(0);
      drumTone = c.style == qkv::kDrumStyle && w.Check11.value() == 1;
    });
    const std::string text = qkv::toUtf8(c.text);
    const std::string shown = text.size() > 40 ? text.substr(0, 40) + "..." : text;
    std::printf("%s: \"%s\" (letter gap %.3f s, word gap %.3f s%s)\n", c.name, shown.c_str(),
                letterGap, wordGap, drumTone ? ", drum tone" : "");
    walk.cues = scheduleOf(tokens, c.style, c.stereo, drumTone, letterGap, wordGap);
    if (walk.cues.empty())
      std::printf("  no cues: did F5 reach the window?   MISSED\n\n");
    else
      rt_.loop().pause(walk.cues.back().at + 1.5);
    return walk;
  }

  void play(const Case& c) {
    const Walk walk = playWalk(c);
    const std::vector<Cue>& cues = walk.cues;
    const int64_t from = walk.from;
    const Clock::time_point started = walk.started;
    if (cues.empty()) return;
    const auto recorded = recorder_.samples(from, recorder_.frames());

    float fileThreshold = 0;
    const auto sounds = soundsOf(cues, fileThreshold);
    float loudest = 0, loudestFile = 0;
    for (float s : recorded) loudest = std::max(loudest, std::fabs(s));
    for (const auto& [file, sound] : sounds) loudestFile = std::max(loudestFile, sound.peak);
    const float gain = loudest / loudestFile;  // the window's channel volume
    const auto tones = bench::findTones(recorded, fileThreshold * gain);
    const auto heard = group(tones, sounds);
    if (!heard.empty()) {
      const double first =
          bench::milliseconds(recorder_.timeOf(from + heard.front().tone.onset) - started) -
          framesMs(sounds.at(cues.front().file).tone.onset);
      // The style's own waits before its first sign count in: compare with earlier runs.
      std::printf("  first sign %.1f ms after F5\n", first);
    }
    report(cues, sounds, heard, recorded, from);
  }

  // Each sound is told by the length of its first piece: the nearest of the case's files.
  static std::vector<Heard> group(const std::vector<Tone>& pieces,
                                  const std::map<std::u16string, Sound>& sounds) {
    std::vector<Heard> heard;
    for (const Tone& t : pieces) {
      if (!heard.empty() && t.onset < heard.back().tone.onset + heard.back().sound->span + 44) {
        ++heard.back().pieces;
        heard.back().tone.holes += t.holes;
        continue;
      }
      const Sound* nearest = nullptr;
      for (const auto& [file, sound] : sounds)
        if (!nearest || std::fabs(framesMs(t.end - t.onset) - sound.lengthMs()) <
                            std::fabs(framesMs(t.end - t.onset) - nearest->lengthMs()))
          nearest = &sound;
      heard.push_back({t, nearest, 1});
    }
    return heard;
  }

  void report(const std::vector<Cue>& cues, const std::map<std::u16string, Sound>& sounds,
              const std::vector<Heard>& heardCues, const std::vector<float>& recorded,
              int64_t from) {
    std::vector<Tone> tones;
    std::string expected, heard;
    for (const Cue& cue : cues) expected += cue.sign;
    for (const Heard& h : heardCues) {
      tones.push_back(h.tone);
      heard += h.sound->sign;
    }
    const bool same = heard == expected;
    std::printf("  signs expected %zu, heard %zu: %s   %s\n", cues.size(), tones.size(),
                same ? "the same in order" : ("heard " + heard + " for " + expected).c_str(),
                verdict(same));
    if (tones.size() != cues.size()) {
      std::printf("  heard (onset ms/length ms):");
      for (const Tone& t : tones)
        std::printf(" %.1f/%.1f", framesMs(t.onset - tones.front().onset),
                    framesMs(t.end - t.onset));
      std::printf("\n\n");
      return;
    }

    // Where each cue began: its tone's first loud frame less where the file's tone begins.
    std::vector<int64_t> starts;
    for (size_t i = 0; i < tones.size(); ++i)
      starts.push_back(tones[i].onset - sounds.at(cues[i].file).tone.onset);
    double worst = 0;
    std::vector<double> errors;
    std::printf("  onset-to-onset error (ms):");
    for (size_t i = 0; i + 1 < starts.size(); ++i) {
      const double error =
          framesMs(starts[i + 1] - starts[i]) - (cues[i + 1].at - cues[i].at) * 1000;
      std::printf(" %+.1f", error);
      worst = std::max(worst, std::fabs(error));
      errors.push_back(std::fabs(error));
    }
    std::printf("\n  worst interval error %.2f ms, median %.2f ms (target within ±3 ms)   %s\n",
                worst, errors.empty() ? 0.0 : bench::median(errors), verdict(worst <= 3.0));
    if (cues.size() > 1) {
      const double ratio =
          framesMs(starts.back() - starts.front()) / (cues.back().at * 1000 - cues.front().at);
      std::printf("  measured / scheduled length %.4f over %.3f s (target 1.00 ± 0.005)   %s\n",
                  ratio, cues.back().at, verdict(std::fabs(ratio - 1.0) <= 0.005));
    }

    // A tone lasts as its file's, unless the next cue starts first and ends it.
    double worstTone = 0;
    int holes = 0;
    for (size_t i = 0; i < tones.size(); ++i) {
      const Sound& sound = sounds.at(cues[i].file);
      double expectedMs = sound.lengthMs();
      if (i + 1 < tones.size())
        expectedMs = std::min(expectedMs, framesMs(starts[i + 1] - starts[i] - sound.tone.onset));
      worstTone =
          std::max(worstTone, std::fabs(framesMs(tones[i].end - tones[i].onset) - expectedMs));
      holes += std::max(0, tones[i].holes - sound.tone.holes) +
               std::max(0, heardCues[i].pieces - sound.pieces);
    }
    std::printf(
        "  tones against their files: worst %.2f ms off, %d holes (target ±2 ms, none)   %s\n",
        worstTone, holes, verdict(worstTone <= 2 && holes == 0));
    reportLights(cues, starts, from);

    if (cues.front().loudChannel >= 0) {
      double worstSide = -INFINITY;
      for (size_t i = 0; i < tones.size(); ++i) {
        const int loud = cues[i].loudChannel;
        const double ratio = bench::channelLevel(recorded, tones[i], 1 - loud) /
                             bench::channelLevel(recorded, tones[i], loud);
        worstSide = std::max(worstSide, ratio > 0 ? 20 * std::log10(ratio) : -INFINITY);
      }
      std::printf("  silent side, loudest: %s dB (target below -40 dB)   %s\n",
                  std::isinf(worstSide) ? "-inf (exactly 0)" : std::to_string(worstSide).c_str(),
                  verdict(worstSide < -40));
    }
    std::printf("\n");
  }

  // A sign's light as the view painted it: when it came on against the sign's first frame heard
  // (none where it stayed on from a sign of its own kind right before, or never came on), and
  // which lights were on 20 ms into the sign where that was not the sign's own.
  struct LightSeen {
    std::optional<double> offsetMs;
    bool continuing = false;
    std::string wrong;  // the lights that were on instead, "none" for none
  };

  // `starts` are frames of the recording from `from` on; `heard` tells which of the cues were.
  std::vector<LightSeen> lightsOf(const std::vector<Cue>& cues, const std::vector<int64_t>& starts,
                                  int64_t from) const {
    std::vector<LightSeen> seen(cues.size());
    for (size_t i = 0; i < cues.size(); ++i) {
      const char light = cues[i].sign == 'o' ? ',' : cues[i].sign;
      const Clock::time_point heard = recorder_.timeOf(from + starts[i]);
      // The light's painting on nearest to the sign, between the signs around it; a light that
      // stays on from a sign of its own kind right before (two dots in a row) has no onset of
      // its own.
      const auto halfway = [&](size_t j) {
        const Clock::time_point other = recorder_.timeOf(from + starts[j]);
        return other + (heard - other) / 2;
      };
      const Clock::time_point earliest =
          i == 0 ? heard - std::chrono::milliseconds(300) : halfway(i - 1);
      const Clock::time_point latest =
          i + 1 == cues.size() ? heard + std::chrono::milliseconds(300) : halfway(i + 1);
      Clock::time_point lit;
      if (lights_->onsetNear(light, heard, earliest, latest, lit))
        seen[i].offsetMs = bench::milliseconds(lit - heard);
      else
        seen[i].continuing =
            lights_->onAt(heard, lights_->paintedAtClear()) == std::string(1, light);
      const std::string on =
          lights_->onAt(heard + std::chrono::milliseconds(20), lights_->paintedAtClear());
      if (on != std::string(1, light)) seen[i].wrong = on.empty() ? "none" : on;
    }
    return seen;
  }

  // Each sign's light against the sign's first frame heard: when it came on, and which lights were
  // on 20 ms into the sign.
  void reportLights(const std::vector<Cue>& cues, const std::vector<int64_t>& starts,
                    int64_t from) {
    std::vector<double> offsets;
    double worst = 0;
    int missing = 0, wrong = 0, continuing = 0;
    std::string wrongSeen;
    const auto seen = lightsOf(cues, starts, from);
    for (size_t i = 0; i < cues.size(); ++i) {
      if (seen[i].offsetMs) {
        offsets.push_back(*seen[i].offsetMs);
        worst = std::max(worst, std::fabs(*seen[i].offsetMs));
      } else if (seen[i].continuing) {
        ++continuing;
      } else {
        ++missing;
      }
      if (!seen[i].wrong.empty()) {
        ++wrong;
        wrongSeen += " " + std::string(1, cues[i].sign) + ":" + seen[i].wrong;
      }
    }
    std::printf(
        "  lights: onset minus sound onset median %+.1f ms, worst %.1f ms over %zu onsets (%d "
        "more stayed on from the same sign before), %d never lit (target within 15 ms, none)"
        "   %s\n",
        offsets.empty() ? 0.0 : bench::median(offsets), worst, offsets.size(), continuing, missing,
        verdict(missing == 0 && worst <= 15 && !offsets.empty()));
    std::printf("  wrong light 20 ms into a sign: %d of %zu%s (target 0)   %s\n", wrong,
                cues.size(), wrongSeen.c_str(), verdict(wrong == 0));
  }

  // "paris" kWalkWords times in "Normal.", F5, and four minutes of its walk, as a user lets a long
  // text play: the stream never rests. Each sign is found by its own samples where the schedule
  // puts it after the sign before. The first and the last minute side by side: the signs heard
  // whole (from their first sample to their last), the beginnings lost, the intervals against the
  // schedule, the lights against the sound.
  void walk() {
    static const std::u16string words = [] {
      std::u16string paris = u"paris";
      for (int i = 1; i < kWalkWords; ++i) paris += u" paris";
      return paris;
    }();
    const Walk walk = playWalk({"a walk of four minutes, Normal.", 7, true, words.c_str()});
    const std::vector<Cue>& cues = walk.cues;
    const int64_t from = walk.from;
    const Clock::time_point started = walk.started;
    if (cues.empty()) return;
    const bench::Recording heard(recorder_, from);
    std::map<std::u16string, bench::CueFinder> finders;
    for (const Cue& cue : cues)
      if (!finders.count(cue.file)) {
        const auto clip = qkv::readClip(folder_ / "Sounds" / (qkv::toUtf8(cue.file) + ".wav"));
        if (!clip) throw std::runtime_error("cannot read " + qkv::toUtf8(cue.file));
        finders.emplace(cue.file, bench::CueFinder(clip->samples));
      }
    // The first sign within a second of F5, each later one within 20 ms of where the schedule puts
    // it after the one before (or, where that one was not heard, after the last one heard).
    std::vector<std::optional<bench::Recording::Cue>> found;
    Clock::time_point expected = started;
    Clock::duration window = 1000ms;
    for (size_t i = 0; i < cues.size(); ++i) {
      if (i > 0)
        expected += std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(cues[i].at - cues[i - 1].at));
      found.push_back(
          heard.cue(finders.at(cues[i].file), expected - (i ? 20ms : 0ms), expected + window));
      if (found.back()) expected = found.back()->belongs;
      window = 20ms;
    }
    // The lights of the signs heard.
    std::vector<Cue> heardCues;
    std::vector<int64_t> starts;
    for (size_t i = 0; i < cues.size(); ++i)
      if (found[i]) {
        heardCues.push_back(cues[i]);
        starts.push_back(found[i]->belongsFrame);
      }
    const auto lights = lightsOf(heardCues, starts, from);

    struct Minute {
      int signs = 0, whole = 0, unheard = 0, lost = 0, unlit = 0, wrong = 0;
      double mostLost = 0;
      std::vector<double> intervals, lightMs;
    };
    Minute first, last;
    const double lastAt = cues.back().at;
    for (size_t i = 0, lit = 0; i < cues.size(); ++i) {
      const auto add = [&](Minute& m) {
        ++m.signs;
        if (!found[i]) {
          ++m.unheard;
          return;
        }
        m.whole += found[i]->toItsEnd && found[i]->lostMs == 0;
        m.lost += found[i]->lostMs > 0;
        m.mostLost = std::max(m.mostLost, found[i]->lostMs);
        if (i > 0 && found[i - 1])
          m.intervals.push_back(
              std::fabs(framesMs(found[i]->belongsFrame - found[i - 1]->belongsFrame) -
                        (cues[i].at - cues[i - 1].at) * 1000));
        const LightSeen& light = lights[lit];
        if (light.offsetMs) m.lightMs.push_back(std::fabs(*light.offsetMs));
        m.unlit += !light.offsetMs && !light.continuing;
        m.wrong += !light.wrong.empty();
      };
      if (cues[i].at < 60) add(first);
      if (cues[i].at >= lastAt - 60) add(last);
      lit += found[i] ? 1 : 0;
    }
    const auto count = [](const char* format, int a, int b) {
      char text[64];
      std::snprintf(text, sizeof text, format, a, b);
      return std::string(text);
    };
    std::printf("  %zu signs over %.0f s\n", cues.size(), lastAt);
    bench::printSideBySide("", "first minute", "last minute");
    const auto row = [&](const char* what, const auto& field) {
      bench::printSideBySide(what, field(first), field(last));
    };
    row("signs heard whole, of all",
        [&](const Minute& m) { return count("%d of %d", m.whole, m.signs); });
    row("not heard at all", [&](const Minute& m) { return std::to_string(m.unheard); });
    row("without their beginning, most lost", [&](const Minute& m) {
      char text[64];
      std::snprintf(text, sizeof text, "%d, up to %.1f ms", m.lost, m.mostLost);
      return std::string(text);
    });
    row("interval error against the schedule, ms",
        [&](const Minute& m) { return bench::medianAndMost(m.intervals); });
    row("light onset against the sound, ms",
        [&](const Minute& m) { return bench::medianAndMost(m.lightMs); });
    row("lights never lit / wrong 20 ms into a sign",
        [&](const Minute& m) { return count("%d / %d", m.unlit, m.wrong); });
    const bool ok = last.whole == last.signs && !last.intervals.empty() &&
                    *std::max_element(last.intervals.begin(), last.intervals.end()) <= 3 &&
                    !last.lightMs.empty() &&
                    *std::max_element(last.lightMs.begin(), last.lightMs.end()) <= 15 &&
                    !last.unlit && !last.wrong;
    std::printf(
        "  the last minute: every sign whole, intervals within 3 ms, lights within 15 ms   %s\n\n",
        verdict(ok));
  }

  // "eeeeeeeeeeeeeeeeeeee" in "Normal.", F5, then F3 at 1.3 to 1.6 s: the sign or gap that
  // sounds finishes and nothing follows. A sign that begins within 5 ms of F3 began as soon as a
  // key's answer would have; any later one sounds after Stop.
  void stops() {
    std::printf("Stop (F3) in the middle of a walk, \"Normal.\":\n");
    int after = 0, litAfter = 0;
    std::string late;
    for (const double stopAt : {1.3, 1.375, 1.45, 1.525, 1.6}) {
      prepare({"Normal.", 7, true, u"eeeeeeeeeeeeeeeeeeee"});
      const int64_t from = recorder_.frames();
      lights_->markClear();
      // The walk runs inside this process's own wait, so F3 comes from a timer of Qt's, as the
      // window system brings a key while the program waits.
      Clock::time_point stopped;
      QTimer::singleShot(static_cast<int>(stopAt * 1000), Qt::PreciseTimer, [&] {
        stopped = Clock::now();
        pressKey(Qt::Key_F3);
      });
      const auto started = Clock::now();
      pressF5();
      rt_.loop().pause(stopAt + 1.5);
      const auto recorded = recorder_.samples(from, recorder_.frames());
      float loudest = 0;
      for (float s : recorded) loudest = std::max(loudest, std::fabs(s));
      int heard = 0;
      for (const Tone& t : bench::findTones(recorded, loudest * 0.1f)) {
        ++heard;
        const double ms = bench::milliseconds(recorder_.timeOf(from + t.onset) - stopped);
        if (ms > 5) {
          ++after;
          late += " " + std::to_string(static_cast<int>(ms)) + " ms";
        }
      }
      for (const auto& change : lights_->changes())
        if (change.state == bench::LightWatch::kOn && bench::milliseconds(change.at - stopped) > 20)
          ++litAfter;
      std::printf("  F3 at %.3f s: %d signs heard, the walk played %.3f s\n", stopAt, heard,
                  bench::milliseconds(stopped - started) / 1000);
    }
    std::printf("  signs beginning after F3: %d%s (target 0)   %s\n", after, late.c_str(),
                verdict(after == 0));
    std::printf("  lights coming on after F3: %d (target 0)   %s\n\n", litAfter,
                verdict(litAfter == 0));
  }

  // "eeeeeeeeee" in "Normal.", F5, and F5 again at 1.4 s: the new walk's first intervals are its
  // own (a dot and a letter gap, 160 ms), and nothing of the old walk sounds after it began.
  void restart() {
    std::printf("F5 again over a running walk, \"Normal.\", 1.4 s into \"eeeeeeeeee\":\n");
    const double wanted =
        (qkv::SoundStyleTable[7].dotWait + qkv::gapSeconds(u"0.01").value_or(0)) * 1000;
    double worst = 0;
    for (int run = 0; run < 3; ++run) {
      prepare({"Normal.", 7, true, u"eeeeeeeeee"});
      // The caret behind the text, as the user leaves it typing: Start's blanks go there.
      rt_.run([&] { window().Text14.setSelStart(10); });
      const int64_t from = recorder_.frames();
      Clock::time_point again;
      QTimer::singleShot(1400, Qt::PreciseTimer, [&] {
        again = Clock::now();
        pressF5();
      });
      pressF5();
      rt_.loop().pause(4.0);
      const auto recorded = recorder_.samples(from, recorder_.frames());
      float loudest = 0;
      for (float s : recorded) loudest = std::max(loudest, std::fabs(s));
      std::vector<Clock::time_point> onsets;
      for (const Tone& t : bench::findTones(recorded, loudest * 0.1f)) {
        const auto at = recorder_.timeOf(from + t.onset);
        if (bench::milliseconds(at - again) > 5) onsets.push_back(at);
      }
      std::printf("  run %d: the new walk's first sign %.1f ms after F5, intervals (ms):", run + 1,
                  onsets.empty() ? -1.0 : bench::milliseconds(onsets.front() - again));
      for (size_t i = 0; i + 1 < onsets.size() && i < 3; ++i) {
        const double interval = bench::milliseconds(onsets[i + 1] - onsets[i]);
        std::printf(" %.1f", interval);
        worst = std::max(worst, std::fabs(interval - wanted));
      }
      std::printf("\n");
      if (onsets.size() < 4) worst = INFINITY;
    }
    std::printf(
        "  first three intervals against %.0f ms: worst %.1f ms off (target within 3 ms)"
        "   %s\n\n",
        wanted, worst, verdict(worst <= 3));
  }

  // Keys typed into the playback box faster than an echo's first wait, with the echo sounding and
  // no walk: each key's echo nests in the one before, so the last key sounds first, and every
  // sign is whole (as long as its file, not cut by the next).
  void typedFast(const std::u16string& word, double apart) {
    rt_.run([&] {
      window().Check5.setValue(1);
      window().Text14.setText(u"");
      window().Text14.setFocus();
    });
    rt_.loop().pause(2.6);
    const int64_t from = recorder_.frames();
    for (char16_t c : word) {
      const auto keyCode = static_cast<int>(Qt::Key_A + (c - u'a'));
      const QString text(QChar(static_cast<ushort>(c)));
      post(window().Text14, new QKeyEvent(QEvent::KeyPress, keyCode, Qt::NoModifier, text));
      post(window().Text14, new QKeyEvent(QEvent::KeyRelease, keyCode, Qt::NoModifier, text));
      rt_.loop().pause(apart);
    }
    rt_.loop().pause(0.5 * static_cast<double>(word.size()) + 3.0);
    const auto recorded = recorder_.samples(from, recorder_.frames());
    std::string expected;
    for (auto it = word.rbegin(); it != word.rend(); ++it)
      if (const auto entry = qkv::KeyMorseTable(Qt::Key_A + (*it - u'a'), 0))
        expected += qkv::toUtf8(entry->signs);
    float threshold = 0;
    const std::vector<Cue> files{{u"punkt", '.', 0}, {u"strich", '-', 0}};
    const auto sounds = soundsOf(files, threshold);
    float loudest = 0, loudestFile = 0;
    for (float s : recorded) loudest = std::max(loudest, std::fabs(s));
    for (const auto& [file, sound] : sounds) loudestFile = std::max(loudestFile, sound.peak);
    const auto heard = group(bench::findTones(recorded, threshold * loudest / loudestFile), sounds);
    std::string signs;
    int whole = 0;
    for (const Heard& h : heard) {
      signs += h.sound->sign;
      whole += std::fabs(framesMs(h.tone.end - h.tone.onset) - h.sound->lengthMs()) <= 2 &&
               h.tone.holes <= h.sound->tone.holes;
    }
    std::printf("key echo, \"%s\" typed %.0f ms a key, no walk:\n", qkv::toUtf8(word).c_str(),
                apart * 1000);
    std::printf("  signs heard %s, expected %s (the last key first)   %s\n", signs.c_str(),
                expected.c_str(), verdict(signs == expected));
    std::printf("  signs whole: %d of %zu expected (target all)   %s\n\n", whole, expected.size(),
                verdict(whole == static_cast<int>(expected.size()) && signs == expected));
    rt_.run([&] {
      window().Check5.setValue(0);
      window().Text14.setText(u"");
    });
  }

  // 50 left presses on "3-Maus" as the window system brings them, every fifth after the output
  // has come to rest.
  void presses() {
    rt_.run([&] {
      window().Check1.setValue(1);  // the dot's beep on
      window().Text6.setText(u"");
    });
    rt_.loop().pause(2.6);
    const double gaps[] = {0.30, 0.45, 0.25, 0.60, 2.6};
    const int64_t from = recorder_.frames();
    std::vector<Clock::time_point> pressed;
    for (int i = 0; i < 50; ++i) {
      const QPointF at(5, 5);
      pressed.push_back(Clock::now());
      post(window().dreitastmaus, new QMouseEvent(QEvent::MouseButtonPress, at, at, Qt::LeftButton,
                                                  Qt::LeftButton, Qt::NoModifier));
      post(window().dreitastmaus, new QMouseEvent(QEvent::MouseButtonRelease, at, at,
                                                  Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
      rt_.loop().pause(gaps[i % 5]);
    }
    rt_.loop().pause(0.5);
    reportBeeps("\"3-Maus\", left press to first audible sample", from, pressed, 0);
  }

  // 30 keys typed into the playback box with its echo sounding, as the window system brings them,
  // every fifth after the output has come to rest: the echo's sign ("e", a dot) against the key
  // plus the echo's wait before it and the lead of a rhythm's cues.
  void echoes() {
    rt_.run([&] {
      window().Check5.setValue(1);
      window().Text14.setText(u"");
      window().Text14.setFocus();
    });
    rt_.loop().pause(2.6);
    const double gaps[] = {0.8, 0.9, 0.75, 1.0, 2.6};
    const int64_t from = recorder_.frames();
    std::vector<Clock::time_point> typed;
    for (int i = 0; i < 30; ++i) {
      typed.push_back(Clock::now());
      post(window().Text14, new QKeyEvent(QEvent::KeyPress, Qt::Key_E, Qt::NoModifier, "e"));
      post(window().Text14, new QKeyEvent(QEvent::KeyRelease, Qt::Key_E, Qt::NoModifier, "e"));
      rt_.loop().pause(gaps[i % 5]);
    }
    rt_.loop().pause(0.5);
    // The echo is a rhythm of the program's own schedule: its first sign is heard the output's
    // lead for such cues after its wait, as every later sign of it, so the rhythm keeps its shape.
    const double lead =
        std::chrono::duration<double, std::milli>(audio_.sound().scheduleLead()).count();
    const std::string title = "key echo, key plus its 150 ms wait and the " +
                              std::to_string(static_cast<int>(lead)) +
                              " ms lead of a rhythm to first audible sample";
    reportBeeps(title.c_str(), from, typed, 150 + lead);
    rt_.run([&] {
      window().Check5.setValue(0);
      window().Text14.setText(u"");
    });
  }

  // The dots recorded since `from`, one for each of `pressed`, each against its press plus
  // `waitMs`: no holes, and the latencies against a median of 8 ms and a most of 15 ms.
  void reportBeeps(const char* title, int64_t from, const std::vector<Clock::time_point>& pressed,
                   double waitMs) {
    const auto recorded = recorder_.samples(from, recorder_.frames());
    float loudest = 0;
    for (float s : recorded) loudest = std::max(loudest, std::fabs(s));
    // A beep cut by a hole comes in pieces: the pieces within one beep's length are one beep.
    float threshold = 0;
    const std::vector<Cue> beep{{u"punkt", '.', 0}};
    const auto sounds = soundsOf(beep, threshold);
    std::vector<Tone> tones;
    int holes = 0;
    for (const Heard& h : group(bench::findTones(recorded, loudest * 0.1f), sounds)) {
      tones.push_back(h.tone);
      holes += h.pieces - 1 + h.tone.holes;
    }
    std::printf("%s (on the sink's clock):\n", title);
    std::printf("  beeps with holes: %d (target none)   %s\n", holes, verdict(holes == 0));
    if (tones.size() != pressed.size()) {
      std::printf("  %zu beeps for %zu presses   MISSED\n  beeps after the first press (ms):",
                  tones.size(), pressed.size());
      for (const Tone& t : tones)
        std::printf(" %.0f", bench::milliseconds(recorder_.timeOf(from + t.onset) - pressed[0]));
      std::printf("\n  presses (ms):");
      for (auto p : pressed) std::printf(" %.0f", bench::milliseconds(p - pressed[0]));
      std::printf("\n\n");
      return;
    }
    std::vector<double> latencies;
    for (size_t i = 0; i < tones.size(); ++i)
      latencies.push_back(
          bench::milliseconds(recorder_.timeOf(from + tones[i].onset) - pressed[i]) - waitMs);
    bench::reportPressLatencies(latencies, 8, 15);
  }

  // Debian's cw plays "PARIS PARIS" into the same sink at the speed of a style (a dot and its gap
  // as long as the style's dot interval; 60 words a minute is cw's fastest), measured as the
  // program's walks are.
  void playThroughCw(const char* style, int wpm) {
    const char* const kParis[] = {".--.", ".-", ".-.", "..", "..."};
    const double unit = 1.2 / wpm;
    std::vector<double> schedule;  // onsets, s
    double t = 0;
    for (int word = 0; word < 2; ++word) {
      for (const char* letter : kParis) {
        for (const char* sign = letter; *sign; ++sign) {
          schedule.push_back(t);
          t += (*sign == '.' ? 1 : 3) * unit + unit;
        }
        t += 2 * unit;
      }
      t += 4 * unit;
    }
    rt_.loop().pause(0.5);
    const int64_t from = recorder_.frames();
    const std::string command =
        "printf 'PARIS PARIS\\n' | cw -s p -w " + std::to_string(wpm) + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    rt_.loop().pause(0.5);
    const auto recorded = recorder_.samples(from, recorder_.frames());
    float loudest = 0;
    for (float s : recorded) loudest = std::max(loudest, std::fabs(s));
    const auto tones = bench::findTones(recorded, loudest * 0.1f);
    std::printf("cw at %d wpm (%s), \"PARIS PARIS\"%s: signs expected %zu, heard %zu   %s\n", wpm,
                style, status == 0 ? "" : " (cw failed)", schedule.size(), tones.size(),
                verdict(tones.size() == schedule.size()));
    if (tones.empty()) {
      std::printf("\n");
      return;
    }
    // Each scheduled onset against the nearest heard one, the first two set together; a tone cut
    // in two by a hole still counts once.
    std::vector<double> errors;
    int holes = 0;
    for (double at : schedule) {
      const double wanted = framesMs(tones.front().onset) + at * 1000;
      double nearest = INFINITY;
      for (const Tone& tone : tones)
        if (std::fabs(framesMs(tone.onset) - wanted) < std::fabs(nearest))
          nearest = framesMs(tone.onset) - wanted;
      errors.push_back(std::fabs(nearest));
    }
    for (const Tone& tone : tones) holes += tone.holes;
    std::printf("  cw: worst onset error %.2f ms, median %.2f ms, %d holes; length ratio %.4f\n\n",
                *std::max_element(errors.begin(), errors.end()), bench::median(errors), holes,
                framesMs(tones.back().onset - tones.front().onset) /
                    ((schedule.back() - schedule.front()) * 1000));
  }

  void processor() {
    recorder_.setPaused(true);
    std::printf("processor time with the Morse window open (recorder paused):\n");
    // Idle, the program sits in Qt's main loop, which runs the window's timers.
    bench::reportIdleProcessor([&](double seconds) {
      QEventLoop idle;
      QTimer::singleShot(static_cast<int>(seconds * 1000), &idle, &QEventLoop::quit);
      idle.exec();
    });
    prepare(kCases[std::size(kCases) - 1]);
    bench::reportProcessor(
        "playing PARIS PARIS", 3.0,
        [&] {
          pressF5();
          rt_.loop().pause(6.0);  // the walk of "Normal."
        },
        5.0);
    recorder_.setPaused(false);
  }

  QApplication app_;
  fs::path folder_;
  qkv::QtLoopBackend backend_;
  qkv::Runtime rt_;
  bench::MonitorRecorder recorder_;
  qkv::LinuxAudio audio_;
  qkv::FakePlatform fakes_;
  qkv::View view_;
  qkv::QtWindowSystem windows_;
  qkv::ScriptedMessageBoxes boxes_;
  qkv::ProgramPageHost pages_;
  std::unique_ptr<qkv::Platform> services_;
  std::unique_ptr<bench::LightWatch> lights_;
  std::map<std::u16string, std::vector<float>> clips_;
};

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each line as it comes, beside the debug output
  try {
    Bench bench(argc, argv);
    bench.run(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s (start it with run.sh, which brings its own sound server)\n",
                 e.what());
    return 1;
  }
  return 0;
}
