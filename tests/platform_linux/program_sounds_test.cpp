// The sound files that the build puts into the program folder: every name the windows play
// exists as a WAV, and each Morse sound fits the rhythm its sound style plays it in, because a
// tone longer than the wait after it would be cut off by the next one.

#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qkv {
namespace {

// Every path below starts from this folder, with the Morse sounds under Sounds and the help
// browser's under daten/sound.
const std::filesystem::path kProgram = QKV_PROGRAM_DIR;

// A whole decoded file held in memory as floats, frame after frame, so sample c of frame f sits at
// f * channels + c.
struct Wav {
  int channels = 0;
  int rate = 0;
  std::vector<float> samples;  // interleaved
  // Samples divided by channels gives frames, and frames divided by rate gives seconds; e.g. 13230
  // stereo samples at 44100 Hz are 6615 frames, 0.15 s. It divides by channels and rate, so both
  // must be nonzero, as load and mustLoad return them.
  double seconds() const { return static_cast<double>(samples.size()) / channels / rate; }
  // Steps through the samples by the channel count, starting at the channel's index, and keeps the
  // largest absolute value; a silent channel gives 0.
  float peak(int channel) const {
    float most = 0;
    for (size_t i = static_cast<size_t>(channel); i < samples.size(); i += channels)
      most = std::max(most, std::abs(samples[i]));
    return most;
  }
};

// Returns nothing when libsndfile cannot open the file, when the container is not WAV, when fewer
// frames come back than the header promised, or when there are no frames at all.
std::optional<Wav> load(const std::filesystem::path& file) {
  SF_INFO info{};
  SNDFILE* sound = sf_open(file.c_str(), SFM_READ, &info);
  if (!sound) return std::nullopt;
  Wav wav{info.channels, info.samplerate, {}};
  // Only the container bits are compared, so a WAV with any sample encoding passes.
  const bool isWav = (info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_WAV;
  wav.samples.resize(static_cast<size_t>(info.frames * info.channels));
  // This call counts frames, not samples, which is why the buffer above holds frames times
  // channels floats.
  const sf_count_t read = sf_readf_float(sound, wav.samples.data(), info.frames);
  // Closed before the checks, so every handle that opened is closed on each return path.
  sf_close(sound);
  if (!isWav || read != info.frames || info.frames == 0) return std::nullopt;
  return wav;
}

struct Sound {
  const char* name;
  int channels;           // 1 mono, 2 stereo, 0 either
  double longestSeconds;  // the shortest wait any caller puts after it; 0 where none does
};

// Waits after the sounds: the sound styles of the Morse window, the key echo and the two-switch
// pad ("punkt" 0.15 s, "strich" 0.30 s), and the drum style's tone between letters ("pipOk").
const Sound kSounds[] = {
    {"punkt", 2, 0.15},
    {"strich", 2, 0.30},
    {"punkt-m", 1, 0},
    {"strich-m", 1, 0},
    {"punkt25s", 2, 0.4},
    {"strich25s", 2, 0.7},
    {"punkt25m", 1, 0.4},
    {"strich25m", 1, 0.7},
    {"punkt50s", 2, 0.16},
    {"strich50s", 2, 0.4},
    {"punkt50m", 1, 0.16},
    {"strich50m", 1, 0.4},
    {"punkt100s", 2, 0.058},
    {"strich100s", 2, 0.171},
    {"punkt100m", 1, 0.06},
    {"strich100m", 1, 0.18},
    {"punkt150m", 1, 0.035},
    {"strich150m", 1, 0.18},
    {"TrommelPunktL", 2, 0.104},
    {"TrommelStrichR", 2, 0.158},
    {"extra-punkt", 0, 0.12},
    {"extra-strich", 0, 0.4},
    {"punkt-mm", 1, 0},
    {"strich-mm", 1, 0},
    {"leer-mm", 1, 0},
    {"pipLeer", 0, 0},
    {"pipOk", 0, 0.158},
    {"pipmitte", 0, 0},
    {"ende-t", 0, 0},
    {"oxa-go", 0, 0},
    {"oxa-komm", 0, 0},
    {"Gast", 0, 0},
    {"Zwischen", 0, 0},
    {"ausdrucken", 0, 0},
    {"Kein-Drucker-kontakt", 0, 0},
};

const char* const kSpokenInSounds[] = {"oxa-go",   "oxa-komm",   "Gast",
                                       "Zwischen", "ausdrucken", "Kein-Drucker-kontakt"};

const char* const kHelpBrowserSounds[] = {"hallo",
                                          "oeffnen",
                                          "WebSpeech4install",
                                          "logoxjetzt",
                                          "logoxinstallfrage",
                                          "weiter",
                                          "URL",
                                          "urlauf",
                                          "auf",
                                          "zurueck1",
                                          "zurueck",
                                          "vor1",
                                          "vor",
                                          "home",
                                          "ende1",
                                          "tschuess"};

// Records a failure without stopping the test and returns one silent mono sample at rate 1, so the
// later checks fail on its peak instead of dividing by zero.
Wav mustLoad(const std::filesystem::path& file) {
  auto wav = load(file);
  if (!wav) ADD_FAILURE() << "not a readable WAV: " << file;
  return wav.value_or(Wav{1, 1, {0.0f}});
}

TEST(ProgramSounds, EverySoundOfTheMorseWindowsIsAnAudibleWavWithItsChannels) {
  for (const auto& sound : kSounds) {
    SCOPED_TRACE(sound.name);
    const Wav wav = mustLoad(kProgram / "Sounds" / (std::string(sound.name) + ".wav"));
    // A channel count of 0 accepts mono and stereo alike.
    if (sound.channels) {
      EXPECT_EQ(wav.channels, sound.channels);
    }
    // Taking the louder of the first and last channel lets a stereo file pass with sound on only
    // one side, as the drum files have.
    EXPECT_GT(std::max(wav.peak(0), wav.peak(wav.channels - 1)), 0.1f);
  }
}

TEST(ProgramSounds, EveryMorseToneEndsBeforeTheWaitAfterIt) {
  for (const auto& sound : kSounds) {
    // No wait follows these sounds, so there is no length to keep under.
    if (sound.longestSeconds == 0) continue;
    const Wav wav = mustLoad(kProgram / "Sounds" / (std::string(sound.name) + ".wav"));
    EXPECT_LT(wav.seconds(), sound.longestSeconds) << sound.name;
  }
}

TEST(ProgramSounds, EveryDotIsShorterThanItsDash) {
  const std::pair<const char*, const char*> pairs[] = {
      {"punkt", "strich"},
      {"punkt-m", "strich-m"},
      {"punkt-mm", "strich-mm"},
      {"punkt25s", "strich25s"},
      {"punkt25m", "strich25m"},
      {"punkt50s", "strich50s"},
      {"punkt50m", "strich50m"},
      {"punkt100s", "strich100s"},
      {"punkt100m", "strich100m"},
      {"punkt150m", "strich150m"},
      {"extra-punkt", "extra-strich"},
      {"TrommelPunktL", "TrommelStrichR"},
  };
  for (const auto& [dot, dash] : pairs) {
    const Wav dotWav = mustLoad(kProgram / "Sounds" / (std::string(dot) + ".wav"));
    const Wav dashWav = mustLoad(kProgram / "Sounds" / (std::string(dash) + ".wav"));
    // A dash must last more than twice its dot; e.g. a 0.05 s dot needs a dash longer than 0.1 s.
    EXPECT_LT(dotWav.seconds() * 2, dashWav.seconds()) << dot << " / " << dash;
  }
}

TEST(ProgramSounds, DrumDotsSoundLeftAndDrumDashesRight) {
  const Wav dot = mustLoad(kProgram / "Sounds" / "TrommelPunktL.wav");
  const Wav dash = mustLoad(kProgram / "Sounds" / "TrommelStrichR.wav");
  EXPECT_GT(dot.peak(0), 0.1f);
  // Exactly zero: the right side of the dot must be fully silent, not merely quiet, and the dash
  // below likewise on its left.
  EXPECT_EQ(dot.peak(dot.channels - 1), 0.0f);
  EXPECT_EQ(dash.peak(0), 0.0f);
  EXPECT_GT(dash.peak(dash.channels - 1), 0.1f);
}

TEST(ProgramSounds, SpokenCuesLastAsLongAsAWord) {
  std::vector<std::filesystem::path> files;
  // Spoken cues come from two folders and face the same limits.
  for (const char* name : kSpokenInSounds)
    files.push_back(kProgram / "Sounds" / (std::string(name) + ".wav"));
  for (const char* name : kHelpBrowserSounds)
    files.push_back(kProgram / "daten" / "sound" / (std::string(name) + ".wav"));
  for (const auto& file : files) {
    const Wav wav = mustLoad(file);
    // A quarter second up to four seconds, and loudness is checked on the first channel only.
    EXPECT_GT(wav.seconds(), 0.25) << file;
    EXPECT_LT(wav.seconds(), 4.0) << file;
    EXPECT_GT(wav.peak(0), 0.1f) << file;
  }
}

}  // namespace
}  // namespace qkv
