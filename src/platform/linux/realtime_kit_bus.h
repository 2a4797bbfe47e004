#pragma once
// RealtimeKit as its service answers on the system bus (or on another bus, for tests). Calls
// block for at most a short while: a bus without the service, or no bus at all, answers "none"
// at once or soon, and the sound thread goes on without.

#include <QDBusConnection>
#include <QVariant>

#include "platform/linux/audio/thread_priority.h"

namespace qkv {

class RealtimeKitBus : public RealtimeKit {
 public:
  // The system bus, in a connection of this object's own, closed with it.
  RealtimeKitBus();
  explicit RealtimeKitBus(QDBusConnection bus) : bus_(std::move(bus)) {}
  ~RealtimeKitBus() override;
  RealtimeKitBus(const RealtimeKitBus&) = delete;
  RealtimeKitBus& operator=(const RealtimeKitBus&) = delete;

  std::optional<int64_t> property(const char* name) override;
  bool makeThreadRealtime(uint64_t thread, uint32_t priority) override;
  bool makeThreadHighPriority(uint64_t thread, int32_t nice) override;

 private:
  bool call(const char* method, const QVariant& thread, const QVariant& value);

  QDBusConnection bus_;
  QString ownConnection_;  // the name of a connection made here, closed with this object
};

}  // namespace qkv
