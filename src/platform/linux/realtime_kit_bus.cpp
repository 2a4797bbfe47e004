/*
 * Forwards thread priority requests and property reads to the RealtimeKit service over D-Bus, each
 * as a blocking call that waits at most kTimeoutMs. Any failure (no connection, an error reply, a
 * timeout, or a value that is not a whole number) gives nullopt or false, so callers just go on
 * without. A connection handed in is never closed here, because ownConnection_ stays empty for it.
 */
#include "platform/linux/realtime_kit_bus.h"

#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariant>

namespace qkv {
namespace {

const char* const kService = "org.freedesktop.RealtimeKit1";
const char* const kPath = "/org/freedesktop/RealtimeKit1";
const char* const kInterface = "org.freedesktop.RealtimeKit1";
constexpr int kTimeoutMs = 500;

}  // namespace

// The name carries this object's address in hex, so two objects alive at once open separate
// connections, each closed on its own in the destructor.
RealtimeKitBus::RealtimeKitBus()
    : bus_(QDBusConnection::connectToBus(
          QDBusConnection::SystemBus,
          QStringLiteral("qkv-realtimekit-%1").arg(reinterpret_cast<quintptr>(this), 0, 16))),
      ownConnection_(bus_.name()) {}

RealtimeKitBus::~RealtimeKitBus() {
  if (!ownConnection_.isEmpty()) QDBusConnection::disconnectFromBus(ownConnection_);
}

std::optional<int64_t> RealtimeKitBus::property(const char* name) {
  if (!bus_.isConnected()) return std::nullopt;
  QDBusMessage call =
      QDBusMessage::createMethodCall(kService, kPath, "org.freedesktop.DBus.Properties", "Get");
  call << QString::fromLatin1(kInterface) << QString::fromLatin1(name);
  const QDBusMessage reply = bus_.call(call, QDBus::Block, kTimeoutMs);
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
    return std::nullopt;
  // Properties.Get wraps the value in a variant; it is unwrapped before conversion.
  const QVariant value = reply.arguments().front().value<QDBusVariant>().variant();
  bool ok = false;
  const qlonglong number = value.toLongLong(&ok);
  if (!ok) return std::nullopt;
  return number;
}

bool RealtimeKitBus::makeThreadRealtime(uint64_t thread, uint32_t priority) {
  return call("MakeThreadRealtime", QVariant::fromValue<qulonglong>(thread),
              QVariant::fromValue<uint>(priority));
}

bool RealtimeKitBus::makeThreadHighPriority(uint64_t thread, int32_t nice) {
  return call("MakeThreadHighPriority", QVariant::fromValue<qulonglong>(thread),
              QVariant::fromValue<int>(nice));
}

bool RealtimeKitBus::call(const char* method, const QVariant& thread, const QVariant& value) {
  if (!bus_.isConnected()) return false;
  QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
  call << thread << value;
  // Only a method reply counts as success; an error reply or a timeout gives false.
  return bus_.call(call, QDBus::Block, kTimeoutMs).type() == QDBusMessage::ReplyMessage;
}

}  // namespace qkv
