// The speaking chat against hostile chat servers, on the real event loop, clock and HTTP. Both
// channels are started and poll, for the run's length, one server whose channel file is a body
// without end and one that drips a byte a second, swapped half-way; then each server in turn
// answers friendly again with a new line. Prints against the targets: the program's processor
// use under 2 % of one core, at most one connection held per channel, and the new line spoken
// within two polls (4 s) of the friendly server's start.
//
//   bench_hostile_chat_server [seconds=300]
//
// The servers are the stand-in chat server's program, each in a process of its own (its work is
// not the program's), on 127.0.0.1:45100 and :45101, or QKV_BENCH_PORT and the port after it.
// The connections are counted on the program's side: its own sockets whose far end is a server.

#include <QCoreApplication>
#include <QProcess>
#include <QTimer>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../chat_server_process.h"
#include "../fake_program_runtime.h"
#include "../processor_time.h"
#include "chat/speaking_chat.h"
#include "frame/settings_window.h"
#include "frame/start_window.h"
#include "platform/linux/desktop/curl_http.h"
#include "runtime/runtime.h"

namespace {

constexpr double kPoll = 2.0;
constexpr double kHeardWithin = 2 * kPoll;
constexpr double kProcessorTarget = 2.0;             // % of one core
constexpr auto kDeadline = std::chrono::seconds(5);  // the program's own
constexpr const char* kChannelFiles[] = {"/kv/k1/c1.txt", "/kv/k1/c2.txt"};

double now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double threadProcessorSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec + t.tv_nsec / 1e9;
}

long residentKiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmRSS:")) return std::atol(line.c_str() + 6);
  return -1;
}

// The machine's load average, which other work on it adds to every figure.
void printLoad() {
  double load[3] = {};
  if (getloadavg(load, 3) == 3)
    std::printf("load average: %.2f, %.2f, %.2f\n", load[0], load[1], load[2]);
}

const char* verdict(bool ok) {
  return ok ? "ok" : "MISSED";
}

// What the program asked the voice to speak, and when.
class HeardSpeech : public qkv::SpeechEngine {
 public:
  void speak(const std::vector<qkv::Text>& lines, const std::string&) override {
    qkv::Text all;
    for (const qkv::Text& line : lines) all += line;
    heard_.push_back({now(), all});
  }
  void stop() override {}
  void pause() override {}
  void resume() override {}
  void repeat() override {}
  bool speaking() const override { return false; }
  std::string germanVoice() override { return "German"; }

  // Seconds from `since` until a text holding `words` was spoken; negative while none was.
  double heardAfter(double since, const qkv::Text& words) const {
    for (const auto& [when, text] : heard_)
      if (when >= since && text.find(words) != qkv::Text::npos) return when - since;
    return -1;
  }

 private:
  std::vector<std::pair<double, qkv::Text>> heard_;
};

// The connections this process holds to each of two ports on 127.0.0.1: its own sockets (found
// among its open files) whose far end is that port, in any state short of closed. Sampled every
// 100 ms; what the sampling costs is kept apart from the program's processor time.
class ConnectionSampler {
 public:
  explicit ConnectionSampler(std::array<int, 2> ports) : ports_(ports) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { sample(); });
    timer_.start(100);
  }
  void restart() { most_ = {0, 0}; }
  int most(int channel) const { return most_[channel]; }
  double ownSeconds() const { return own_; }

 private:
  void sample() {
    const double before = threadProcessorSeconds();
    std::set<std::string> sockets;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
      const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
      if (!error && target.starts_with("socket:["))
        sockets.insert(target.substr(8, target.size() - 9));
    }
    std::array<int, 2> held = {0, 0};
    std::ifstream tcp("/proc/self/net/tcp");
    std::string line;
    std::getline(tcp, line);  // the heading
    while (std::getline(tcp, line)) {
      std::istringstream fields(line);
      std::string slot, local, remote, state, queues, timer, retransmits, uid, timeout, inode;
      fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >>
          timeout >> inode;
      if (!sockets.contains(inode) || state == "0A") continue;  // not ours, or listening
      const int port = std::stoi(remote.substr(remote.find(':') + 1), nullptr, 16);
      for (int channel = 0; channel < 2; ++channel) held[channel] += port == ports_[channel];
    }
    for (int channel = 0; channel < 2; ++channel)
      most_[channel] = std::max(most_[channel], held[channel]);
    own_ += threadProcessorSeconds() - before;
  }

  std::array<int, 2> ports_;
  std::array<int, 2> most_ = {0, 0};
  double own_ = 0;
  QTimer timer_;
};

}  // namespace

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 300;
  QCoreApplication app(argc, argv);
  const char* portGiven = std::getenv("QKV_BENCH_PORT");
  const int firstPort = portGiven ? std::atoi(portGiven) : 45100;

  qkv::FakeProgramRuntime program("quillet-bench-hostile-chat");
  qkv::Runtime& rt = program.rt;
  rt.log().keepNothing();
  HeardSpeech speech;
  qkv::CurlHttp http([&rt](std::function<void()> task) { rt.loop().post(std::move(task)); },
                     kDeadline);
  qkv::FakePlatform& f = program.fakes();
  qkv::Platform services{f.sound,      speech,      f.shell,   f.display,  f.desktop,
                         f.pointer,    f.clipboard, f.tray,    f.printer,  http,
                         f.saveDialog, f.folders,   f.windows, f.pictures, f.mail};
  qkv::Platform* fakes = qkv::installPlatform(&services);

  ServerProcess servers[2] = {{program.folder() / "server1", firstPort},
                              {program.folder() / "server2", firstPort + 1}};
  std::filesystem::create_directories(program.folder() / "einstellung");
  std::ofstream(program.folder() / "einstellung" / "chatserver.txt") << servers[0].base() << "\r\n";
  auto hostile = [&](int endless) {
    bool up = true;
    for (int channel = 0; channel < 2; ++channel)
      up = servers[channel].start(
               {QString(channel == endless ? "endless=" : "drip=") + kChannelFiles[channel]}) &&
           up;
    return up;
  };
  if (!hostile(0)) {
    std::fprintf(stderr, "the chat servers did not start on ports %d and %d\n", firstPort,
                 firstPort + 1);
    return 2;
  }

  rt.run([] {
    qkv::showStartWindow();
    qkv::form<qkv::Form2>().hide();
  });
  rt.loop().pause(0.5);  // the speech page loads
  rt.run([&] {
    qkv::vergleich& chat = qkv::form<qkv::vergleich>();
    chat.show();
    chat.Text2.setText(qkv::fromUtf8(servers[0].base() + kChannelFiles[0]));
    chat.Text3.setText(qkv::fromUtf8(servers[1].base() + kChannelFiles[1]));
    for (int channel = 0; channel < 2; ++channel) {
      chat.Option1[channel].setValue(1);
      chat.Command12.press();
    }
  });

  ConnectionSampler sampler({firstPort, firstPort + 1});
  bool ok = true;
  std::printf("speaking chat, both channels, against hostile servers for %.0f s\n", seconds);
  printLoad();
  const long residentBefore = residentKiB();
  for (int half = 0; half < 2; ++half) {
    if (half == 1 && !hostile(1)) return 2;
    sampler.restart();
    const double processorBefore = processorSeconds(), samplingBefore = sampler.ownSeconds();
    const double began = now();
    rt.loop().pause(seconds / 2);
    const double wall = now() - began;
    const double used =
        processorSeconds() - processorBefore - (sampler.ownSeconds() - samplingBefore);
    const double percent = 100.0 * used / wall;
    const bool cheap = percent < kProcessorTarget;
    std::printf("\n%.0f s with channel %d's file endless and channel %d's dripping:\n", wall,
                half + 1, 2 - half);
    std::printf("  processor: %.2f s = %.3f %% of one core (target under %.0f %%)   %s\n", used,
                percent, kProcessorTarget, verdict(cheap));
    ok = cheap && ok;
    for (int channel = 0; channel < 2; ++channel) {
      const bool one = sampler.most(channel) <= 1;
      std::printf(
          "  channel %d: %d requests reached its server, at most %d connection(s) seen held at "
          "once, sampled every 100 ms (target at most 1)   %s\n",
          channel + 1, servers[channel].requests(kChannelFiles[channel]), sampler.most(channel),
          verdict(one));
      ok = one && ok;
    }
    std::printf("  resident memory: %ld KiB (%ld KiB at the start)\n", residentKiB(),
                residentBefore);
  }

  std::printf("\neach server friendly again with a new line, the other still hostile:\n");
  const char* lines[] = {"Gast :: Kanal eins wieder da", "Gast :: Kanal zwei wieder da"};
  for (int channel = 0; channel < 2; ++channel) {
    servers[channel].writeFile(kChannelFiles[channel], lines[channel]);
    if (!servers[channel].start({})) return 2;
    const double since = now();
    const qkv::Text words = qkv::fromUtf8(lines[channel]).substr(8);
    double heard = -1;
    while (heard < 0 && now() - since < 20) {
      rt.loop().pause(0.05);
      heard = speech.heardAfter(since, words);
    }
    const bool soon = heard >= 0 && heard <= kHeardWithin;
    std::printf(
        "  channel %d: heard %.2f s after its server answered again (target within two "
        "polls, %.0f s)   %s\n",
        channel + 1, heard, kHeardWithin, verdict(soon));
    ok = soon && ok;
  }

  printLoad();
  rt.run([] { qkv::form<qkv::vergleich>().unload(); });
  qkv::installPlatform(fakes);
  return ok ? 0 : 1;
}
