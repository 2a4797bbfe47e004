// The recording fakes' log entries are what every window test asserts on, so their wording is a
// contract.

#include <gtest/gtest.h>

#include "platform/fakes/fake_sound_service.h"
#include "platform/fakes/fake_speech_engine.h"

namespace qkv {
namespace {

// Collects, in logging order, the detail of each entry on one channel as UTF-8.
std::vector<std::string> details(const EventLog& log, const std::string& channel) {
  std::vector<std::string> out;
  for (const auto& entry : log.of(channel)) out.push_back(toUtf8(entry.detail));
  return out;
}

// Cues are logged by base name, without folder or ".wav", even when the file does not exist.
TEST(FakeSoundService, RecordsCuesByBaseNameAndOnlyRealVolumeChanges) {
  EventLog log(nullptr);
  FakeSoundService sound(log);
  sound.playCue("/prog/Sounds/punkt.wav");
  sound.playCue("/prog/daten/sound/Kein-Drucker-kontakt.wav");
  sound.playCue("/nowhere/missing.wav");
  EXPECT_EQ(details(log, "sound"),
            (std::vector<std::string>{"punkt", "Kein-Drucker-kontakt", "missing"}));

  // Volumes start at 1.0 and 1.0, so this call logs nothing; the repeated 0.485 is logged once;
  // 2.0 and -1.0 are clamped to 1 and 0 and logged with three decimals.
  sound.setChannelVolumes(1.0, 1.0);  // already so
  sound.setChannelVolumes(0.485, 0.0);
  sound.setChannelVolumes(0.485, 0.0);
  sound.setChannelVolumes(2.0, -1.0);  // clamped
  EXPECT_EQ(details(log, "volume"), (std::vector<std::string>{"0.485 0.000", "1.000 0.000"}));
  EXPECT_EQ(sound.left(), 1.0);
  EXPECT_EQ(sound.right(), 0.0);
}

TEST(FakeSpeechEngine, RecordsEachRequestAndKnowsWhenItSpeaks) {
  EventLog log(nullptr);
  FakeSpeechEngine speech(log);
  // With nothing said yet, repeat is logged but speaking() stays false.
  speech.repeat();  // nothing said yet
  EXPECT_FALSE(speech.speaking());

  speech.speak({u"Schrift größer machen!"}, "");
  EXPECT_TRUE(speech.speaking());
  // Pause keeps speaking() true; only stop or finishSpeaking ends it.
  speech.pause();
  EXPECT_TRUE(speech.speaking());
  speech.resume();
  // The language follows "speak", and the phrases are joined by "|".
  speech.speak({u"Hallo", u"wie geht es"}, "en");
  speech.stop();
  EXPECT_FALSE(speech.speaking());
  speech.repeat();
  EXPECT_TRUE(speech.speaking());
  speech.finishSpeaking();
  EXPECT_FALSE(speech.speaking());

  EXPECT_EQ(details(log, "speech"),
            (std::vector<std::string>{"repeat", "speak: Schrift größer machen!", "pause", "resume",
                                      "speak en: Hallo|wie geht es", "stop", "repeat"}));
}

}  // namespace
}  // namespace qkv
