// Starts the real Wegweiser of the program folder with no display of its own, records what the
// sound server plays and measures from the onset of the greeting (the first sound) to the onset
// of "weiter" (the last sound of the first 12 seconds).
#include <QProcess>
#include <QThread>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "bench.h"
#include "monitor_recorder.h"

namespace bench {

namespace {

constexpr double kRate = 44100;
constexpr float kSilence = 1e-3f;
constexpr int64_t kGapFrames = static_cast<int64_t>(0.3 * kRate);  // between two sounds

// First frames of sounds that follow a gap of silence.
std::vector<int64_t> onsets(const std::vector<float>& stereo) {
  std::vector<int64_t> found;
  int64_t quiet = kGapFrames;
  for (size_t i = 0; i + 1 < stereo.size(); i += 2) {
    const bool sounding = std::fabs(stereo[i]) > kSilence || std::fabs(stereo[i + 1]) > kSilence;
    if (sounding && quiet >= kGapFrames) found.push_back(static_cast<int64_t>(i / 2));
    quiet = sounding ? 0 : quiet + 1;
  }
  return found;
}

}  // namespace

int greetingTiming() {
  try {
    MonitorRecorder recorder;
    const int64_t start = recorder.frames();
    QProcess wegweiser;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    wegweiser.setProcessEnvironment(environment);
    wegweiser.start(QKV_PROGRAM_DIR "/Wegweiser", {});
    if (!wegweiser.waitForStarted(5000)) throw std::runtime_error("Wegweiser did not start");
    QThread::msleep(12500);
    wegweiser.kill();
    wegweiser.waitForFinished(3000);
    const std::vector<int64_t> found = onsets(recorder.samples(start, recorder.frames()));
    if (found.size() < 2) throw std::runtime_error("fewer than two sounds captured");
    const double seconds = (found.back() - found.front()) / kRate;
    const bool ok = std::fabs(seconds - 10.0) <= 0.1;
    std::printf(
        "greeting: %zu sounds; \"weiter\" %.3f s after \"hallo\" (target 10.0 +- 0.1 s): %s\n",
        found.size(), seconds, ok ? "ok" : "MISSED");
    return ok ? 0 : 1;
  } catch (const std::exception& error) {
    std::printf("greeting: not measured: %s\n", error.what());
    return 1;
  }
}

}  // namespace bench
