#pragma once
// A real sound server of a test's own (PulseAudio with one null sink), on a socket in a fresh
// folder that is gone with everything in it at the end of the test; the program reaches it through
// PULSE_SERVER. Tests that need one skip where none is installed.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/linux/audio/audio_clip.h"

namespace qkv::testing {

// The server's program, or nothing where it is not installed.
std::string soundServerProgram();

// The folder of the test's sound server, and the program's way to it while it lasts.
struct ServerFolder {
  ServerFolder();
  ~ServerFolder();
  ServerFolder(const ServerFolder&) = delete;
  ServerFolder& operator=(const ServerFolder&) = delete;
  std::filesystem::path folder;
  std::filesystem::path socket() const { return folder / "native"; }
};

// A sound server with one silent output, answering on the folder's socket, its state in the
// folder; stopped with the object.
class SoundServer {
 public:
  SoundServer(const std::string& program, const ServerFolder& place);
  ~SoundServer();
  SoundServer(const SoundServer&) = delete;
  SoundServer& operator=(const SoundServer&) = delete;
  bool started() const { return pid_ > 0; }

 private:
  pid_t pid_ = -1;
};

// A steady quiet tone of that length, for a long run of sound.
std::shared_ptr<const AudioClip> quietTone(std::chrono::seconds length);

// Whether the server at `socket` takes connections.
bool accepts(const std::filesystem::path& socket);
// Waits up to 20 s for that.
bool waitUntilAccepting(const std::filesystem::path& socket);

}  // namespace qkv::testing
