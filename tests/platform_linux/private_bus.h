#pragma once
// A message bus of a test's own: a dbus-daemon listening on a socket in a fresh folder, never the
// system's or the desktop's bus, gone with its folder when the object goes.

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace qkv {

class PrivateBus {
 public:
  PrivateBus();
  ~PrivateBus();
  PrivateBus(const PrivateBus&) = delete;
  PrivateBus& operator=(const PrivateBus&) = delete;

  // False where no dbus-daemon is installed.
  bool installed() const { return installed_; }
  // Where clients connect; empty when the daemon did not start.
  const std::string& address() const { return address_; }
  // What the daemon said on its error output, for a test that fails to start it.
  std::string log() const;
  // An address in the same folder where nothing listens.
  std::string addressOfNoBus() const { return "unix:path=" + (folder_ / "no-bus").string(); }

 private:
  bool installed_ = false;
  pid_t pid_ = -1;
  std::filesystem::path folder_;
  std::filesystem::path log_;
  std::string address_;
};

}  // namespace qkv
