/*
 * Finds a PulseAudio program, gives the test a short temporary folder and points PULSE_SERVER at a
 * socket in it, starts the server with its runtime and home in that folder, and polls the socket
 * until it takes connections. The server's arguments and environment name paths in the folder, so
 * the folder comes first and the server is stopped before the folder is removed. quietTone gives
 * the mixer a long stereo run to play meanwhile.
 */
#include "sound_server.h"

#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

extern char** environ;

namespace qkv::testing {

// Tries the three folders in order and takes the first executable; an empty string is the tests'
// cue to skip.
std::string soundServerProgram() {
  for (const char* folder : {"/usr/bin", "/usr/local/bin", "/bin"}) {
    const std::filesystem::path path = std::filesystem::path(folder) / "pulseaudio";
    if (::access(path.c_str(), X_OK) == 0) return path;
  }
  return {};
}

ServerFolder::ServerFolder() {
  std::string pattern = "/tmp/qkv-pulse-XXXXXX";  // short: a socket's path has room for 107
  // mkdtemp replaces the X's in place; when it fails, folder stays empty, which the tests assert
  // against.
  if (::mkdtemp(pattern.data())) folder = pattern;
  ::setenv("PULSE_SERVER", ("unix:" + socket().string()).c_str(), 1);
}

// remove_all with an error_code does not throw, so a folder that is already gone does not end the
// test.
ServerFolder::~ServerFolder() {
  ::unsetenv("PULSE_SERVER");
  std::error_code ignored;
  if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
}

SoundServer::SoundServer(const std::string& program, const ServerFolder& place) {
  const std::string runtime = "XDG_RUNTIME_DIR=" + place.folder.string();
  const std::string home = "HOME=" + place.folder.string();
  const std::string protocol =
      "module-native-protocol-unix socket=" + place.socket().string() + " auth-anonymous=1";
  // -n skips the default configuration, so the server has only the two loaded modules: a null sink
  // and the native protocol on the folder's socket; --exit-idle-time=-1 keeps it running with no
  // client.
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
  // The pointers point into `arguments`, which has to outlive the spawn.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  // The child gets only these variables, so its state goes to the test's folder.
  std::vector<std::string> variables = {runtime, home, "PATH=/usr/bin:/bin"};
  std::vector<char*> envp;
  for (std::string& variable : variables) envp.push_back(variable.data());
  envp.push_back(nullptr);
  // A failed spawn leaves pid_ at -1: started() is false and the destructor does nothing.
  if (::posix_spawn(&pid_, program.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0)
    pid_ = -1;
}

// SIGTERM, then waitpid reaps the child, so no server outlives the object.
SoundServer::~SoundServer() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGTERM);
  ::waitpid(pid_, nullptr, 0);
}

std::shared_ptr<const AudioClip> quietTone(std::chrono::seconds length) {
  auto clip = std::make_shared<AudioClip>();
  // Writes slots 2i and 2i+1 of each frame, so the clip is two channels. The sign flips every 50
  // frames: frames 0–49 are -0.1, frames 50–99 are +0.1.
  const size_t frames = static_cast<size_t>(length.count()) * kMixRate;
  clip->samples.resize(frames * kMixChannels);
  for (size_t i = 0; i < frames; ++i)
    clip->samples[2 * i] = clip->samples[2 * i + 1] = (i / 50 % 2 ? 0.1f : -0.1f);
  return clip;
}

bool accepts(const std::filesystem::path& socket) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The zeroed address keeps its last byte 0, so a longer path is cut and stays terminated.
  socket.string().copy(address.sun_path, sizeof address.sun_path - 1);
  const bool connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return connected;
}

// Polls every 5 ms; the last check comes after the deadline, so a server that starts just then
// still counts.
bool waitUntilAccepting(const std::filesystem::path& socket) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!accepts(socket) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  return accepts(socket);
}

}  // namespace qkv::testing
