// The sound server comes back while the output plays a long run in silence (none was there when
// the program started, or it was restarted): the same run is heard again. A real sound server of
// the test's own, on a socket in a fresh folder; skipped where none is installed. How soon it is
// heard (within a second) depends on how busy the machine is, so tools/sound_server_return checks
// that by hand; here the output only has to come back while the run goes on.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/linux/mixer_audio_output.h"

extern char** environ;

namespace qkv {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

std::string executable(const std::string& name) {
  for (const char* folder : {"/usr/bin", "/usr/local/bin", "/bin"}) {
    const std::filesystem::path path = std::filesystem::path(folder) / name;
    if (::access(path.c_str(), X_OK) == 0) return path;
  }
  return {};
}

bool accepts(const std::filesystem::path& socketPath) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  socketPath.string().copy(address.sun_path, sizeof address.sun_path - 1);
  const bool connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return connected;
}

// A sound server with one silent output, answering on `socket`, its state in `folder`.
class SoundServer {
 public:
  SoundServer(const std::string& program, const std::filesystem::path& folder,
              const std::filesystem::path& socket) {
    const std::string runtime = "XDG_RUNTIME_DIR=" + folder.string();
    const std::string home = "HOME=" + folder.string();
    const std::string protocol =
        "module-native-protocol-unix socket=" + socket.string() + " auth-anonymous=1";
    std::vector<std::string> arguments = {program,
                                          "-n",
                                          "--daemonize=no",
                                          "--exit-idle-time=-1",
                                          "--use-pid-file=no",
                                          "--log-target=stderr",
                                          "--log-level=0",
                                          "--load=module-null-sink sink_name=capture",
                                          "--load=" + protocol};
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<std::string> variables = {runtime, home, "PATH=/usr/bin:/bin"};
    std::vector<char*> envp;
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);
    if (::posix_spawn(&pid_, program.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0)
      pid_ = -1;
  }
  ~SoundServer() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
  }
  bool started() const { return pid_ > 0; }

 private:
  pid_t pid_ = -1;
};

// The folder of the test's sound server, gone with everything in it at the end of the test, and
// the program's way to the server with it.
struct ServerFolder {
  ServerFolder() {
    std::string pattern = "/tmp/qkv-pulse-XXXXXX";  // short: a socket's path has room for 107
    if (::mkdtemp(pattern.data())) folder = pattern;
  }
  ~ServerFolder() {
    ::unsetenv("PULSE_SERVER");
    std::error_code ignored;
    if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
  }
  std::filesystem::path folder;
};

// A steady quiet tone of that length.
std::shared_ptr<const AudioClip> tone(std::chrono::seconds length) {
  auto clip = std::make_shared<AudioClip>();
  const size_t frames = static_cast<size_t>(length.count()) * kMixRate;
  clip->samples.resize(frames * kMixChannels);
  for (size_t i = 0; i < frames; ++i)
    clip->samples[2 * i] = clip->samples[2 * i + 1] = (i / 50 % 2 ? 0.1f : -0.1f);
  return clip;
}

TEST(SoundServerReturn, ARunGoingOnInSilenceIsHeardAgainWhenTheServerReturns) {
  const std::string program = executable("pulseaudio");
  if (program.empty()) GTEST_SKIP() << "no sound server (pulseaudio) is installed";
  const ServerFolder place;
  ASSERT_FALSE(place.folder.empty());
  const std::filesystem::path& folder = place.folder;
  const std::filesystem::path socket = folder / "native";
  ::setenv("PULSE_SERVER", ("unix:" + socket.string()).c_str(), 1);

  auto mixer = std::make_shared<Mixer>();
  {
    MixerAudioOutput output(mixer);
    mixer->playCue(tone(40s));
    // The run has gone on in silence for a while when the server comes.
    std::this_thread::sleep_for(1500ms);
    ASSERT_FALSE(output.audible());
    ASSERT_TRUE(mixer->sounding());

    SoundServer server(program, folder, socket);
    ASSERT_TRUE(server.started());
    const auto deadline = Clock::now() + 20s;
    while (!accepts(socket) && Clock::now() < deadline) std::this_thread::sleep_for(5ms);
    ASSERT_TRUE(accepts(socket)) << "the sound server did not start";

    // The tone outlasts the wait for the server by far: the output comes back while it sounds.
    while (!output.audible() && mixer->sounding()) std::this_thread::sleep_for(5ms);
    EXPECT_TRUE(output.audible()) << "the run stayed silent";
    EXPECT_TRUE(mixer->sounding()) << "still the run that began in silence";
  }
}

}  // namespace
}  // namespace qkv
