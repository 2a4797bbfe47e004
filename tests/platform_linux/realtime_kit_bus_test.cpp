// The sound thread's request to RealtimeKit as it goes over a real message bus: a dbus-daemon of
// the test's own, and on it a stand-in for RealtimeKit's service that answers, refuses or keeps
// silent as a case wants and records what it was asked, with the bus types it was asked in.
// Skipped where no dbus-daemon is installed.
#include "platform/linux/realtime_kit_bus.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QStringList>
#include <QThread>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform_linux/private_bus.h"

namespace qkv {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

const QString kService = QStringLiteral("org.freedesktop.RealtimeKit1");
const QString kPath = QStringLiteral("/org/freedesktop/RealtimeKit1");
const QString kInterface = QStringLiteral("org.freedesktop.RealtimeKit1");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

// An id above 32 bits: the thread goes as a 64-bit number.
constexpr uint64_t kThread = 0x1'0000'1234;
const std::string kThreadText = std::to_string(kThread);

enum class Answer { kGrant, kRefuse, kNone };

// RealtimeKit's service as the test sets it up: its properties with their bus types, and its two
// calls, which it grants, refuses with an error reply (as RealtimeKit refuses) or leaves
// unanswered. A call in other types than RealtimeKit's own is refused like a call it does not
// know. What it was asked is recorded as "interface.member(signature) arguments".
class FakeRealtimeKitService : public QDBusVirtualObject {
 public:
  FakeRealtimeKitService(std::map<QString, QVariant> properties, Answer answer)
      : properties_(std::move(properties)), answer_(answer) {}

  std::vector<std::string> asked() const {
    std::lock_guard lock(mutex_);
    return asked_;
  }

  QString introspect(const QString&) const override { return {}; }

  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    record(message);
    if (answer_ == Answer::kNone) return true;  // the caller's own timeout has to end the wait
    connection.send(reply(message));
    return true;
  }

 private:
  QDBusMessage reply(const QDBusMessage& message) const {
    const QList<QVariant> arguments = message.arguments();
    if (message.interface() == kProperties && message.member() == "Get" &&
        message.signature() == "ss") {
      const auto property = properties_.find(arguments.at(1).toString());
      if (arguments.at(0).toString() != kInterface || property == properties_.end())
        return message.createErrorReply(QDBusError::InvalidArgs, "No such property");
      return message.createReply(QVariant::fromValue(QDBusVariant(property->second)));
    }
    const std::map<QString, QString> calls = {{"MakeThreadRealtime", "tu"},
                                              {"MakeThreadHighPriority", "ti"}};
    const auto call = calls.find(message.member());
    if (message.interface() != kInterface || call == calls.end() ||
        message.signature() != call->second)
      return message.createErrorReply(QDBusError::UnknownMethod, "No such method");
    if (answer_ == Answer::kRefuse)
      return message.createErrorReply(QDBusError::AccessDenied, "Operation not permitted");
    return message.createReply();
  }

  void record(const QDBusMessage& message) {
    QStringList arguments;
    for (const QVariant& argument : message.arguments()) arguments << argument.toString();
    const QString line = message.interface() + '.' + message.member() + '(' + message.signature() +
                         ") " + arguments.join(' ');
    std::lock_guard lock(mutex_);
    asked_.push_back(line.toStdString());
  }

  const std::map<QString, QVariant> properties_;
  const Answer answer_;
  mutable std::mutex mutex_;
  std::vector<std::string> asked_;
};

// The service on a connection and a thread of its own, as a real service is another process: the
// class under test blocks in its calls, so the answers must come from elsewhere.
class ServedService {
 public:
  ServedService(const QString& address, std::map<QString, QVariant> properties, Answer answer)
      : service_(std::make_unique<FakeRealtimeKitService>(std::move(properties), answer)),
        connection_(QDBusConnection::connectToBus(address, "qkv-test-realtimekit-service")) {
    thread_.start();
    service_->moveToThread(&thread_);
    connection_.registerVirtualObject(kPath, service_.get());
    registered_ = connection_.registerService(kService);
  }
  ~ServedService() {
    connection_.unregisterObject(kPath);
    QDBusConnection::disconnectFromBus(connection_.name());
    thread_.quit();
    thread_.wait();
  }
  ServedService(const ServedService&) = delete;
  ServedService& operator=(const ServedService&) = delete;

  bool registered() const { return registered_; }
  std::vector<std::string> asked() const { return service_->asked(); }

 private:
  QThread thread_;
  std::unique_ptr<FakeRealtimeKitService> service_;
  QDBusConnection connection_;
  bool registered_ = false;
};

// RealtimeKit's own types: the run limit in microseconds as a 64-bit number, the rest as 32-bit.
std::map<QString, QVariant> realtimeKitProperties() {
  return {{"MaxRealtimePriority", QVariant::fromValue<qint32>(20)},
          {"MinNiceLevel", QVariant::fromValue<qint32>(-15)},
          {"RTTimeUSecMax", QVariant::fromValue<qint64>(200'000)}};
}

// A private bus for each test, and the connection the class under test speaks through.
class RealtimeKitBusTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The service's thread needs an application for its event loop, as in the program.
    static int argc = 1;
    static char name[] = "realtime_kit_bus_tests";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) application_ = new QCoreApplication(argc, argv);
  }
  static void TearDownTestSuite() {
    delete application_;
    application_ = nullptr;
  }

  void SetUp() override {
    if (!bus_.installed()) GTEST_SKIP() << "no message bus daemon (dbus-daemon) is installed";
    ASSERT_FALSE(bus_.address().empty()) << "the message bus did not start: " << bus_.log();
  }
  void TearDown() override { QDBusConnection::disconnectFromBus(kClient); }

  QString address() const { return QString::fromStdString(bus_.address()); }
  QDBusConnection client() const { return QDBusConnection::connectToBus(address(), kClient); }
  QDBusConnection clientOfNoBus() const {
    return QDBusConnection::connectToBus(QString::fromStdString(bus_.addressOfNoBus()), kClient);
  }

  void serve(std::map<QString, QVariant> properties, Answer answer) {
    service_.emplace(address(), std::move(properties), answer);
    ASSERT_TRUE(service_->registered()) << "the service did not get its name on the bus";
  }
  std::vector<std::string> asked() const { return service_->asked(); }

 private:
  static inline const QString kClient = QStringLiteral("qkv-test-realtimekit-client");
  static inline QCoreApplication* application_ = nullptr;
  PrivateBus bus_;
  std::optional<ServedService> service_;  // gone before the bus
};

// Properties: each read by name from RealtimeKit's interface, in the type the service gives it.
struct PropertyCase {
  const char* name;
  std::optional<int64_t> expected;
};
void PrintTo(const PropertyCase& c, std::ostream* out) {
  *out << c.name;
}

class RealtimeKitBusProperty : public RealtimeKitBusTest,
                               public ::testing::WithParamInterface<PropertyCase> {};

TEST_P(RealtimeKitBusProperty, IsReadInItsOwnType) {
  const PropertyCase& c = GetParam();
  serve(realtimeKitProperties(), Answer::kGrant);
  RealtimeKitBus kit(client());

  EXPECT_EQ(kit.property(c.name), c.expected);
  EXPECT_EQ(asked(), std::vector<std::string>{"org.freedesktop.DBus.Properties.Get(ss) "
                                              "org.freedesktop.RealtimeKit1 " +
                                              std::string(c.name)});
}

INSTANTIATE_TEST_SUITE_P(Properties, RealtimeKitBusProperty,
                         ::testing::Values(PropertyCase{"MaxRealtimePriority", 20},
                                           PropertyCase{"MinNiceLevel", -15},
                                           PropertyCase{"RTTimeUSecMax", 200'000},
                                           PropertyCase{"NoSuchProperty", std::nullopt}),
                         [](const auto& test) { return std::string(test.param.name); });

// The two calls: the thread and the value in RealtimeKit's types, true only when granted.
struct CallCase {
  const char* name;
  std::function<bool(RealtimeKit&)> call;
  Answer answer;
  bool expected;
  std::string asked;
};
void PrintTo(const CallCase& c, std::ostream* out) {
  *out << c.name;
}

class RealtimeKitBusCall : public RealtimeKitBusTest,
                           public ::testing::WithParamInterface<CallCase> {};

TEST_P(RealtimeKitBusCall, SaysWhetherItWasGranted) {
  const CallCase& c = GetParam();
  serve(realtimeKitProperties(), c.answer);
  RealtimeKitBus kit(client());

  EXPECT_EQ(c.call(kit), c.expected);
  EXPECT_EQ(asked(), std::vector<std::string>{c.asked});
}

bool askRealtime(RealtimeKit& kit) {
  return kit.makeThreadRealtime(kThread, 10);
}
bool askNice(RealtimeKit& kit) {
  return kit.makeThreadHighPriority(kThread, -11);
}
const std::string kRealtimeAsked =
    "org.freedesktop.RealtimeKit1.MakeThreadRealtime(tu) " + kThreadText + " 10";
const std::string kNiceAsked =
    "org.freedesktop.RealtimeKit1.MakeThreadHighPriority(ti) " + kThreadText + " -11";

INSTANTIATE_TEST_SUITE_P(
    Calls, RealtimeKitBusCall,
    ::testing::Values(
        CallCase{"RealtimeGranted", askRealtime, Answer::kGrant, true, kRealtimeAsked},
        CallCase{"RealtimeRefused", askRealtime, Answer::kRefuse, false, kRealtimeAsked},
        CallCase{"NiceGranted", askNice, Answer::kGrant, true, kNiceAsked},
        CallCase{"NiceRefused", askNice, Answer::kRefuse, false, kNiceAsked}),
    [](const auto& test) { return std::string(test.param.name); });

// Without an answer the sound thread goes on: at once where nobody can answer, and after the
// class's own short wait where the service keeps silent.
enum class Silence { kNoBus, kNoService, kServiceNeverAnswers };

struct SilentCase {
  const char* name;
  Silence silence;
  std::function<bool(RealtimeKit&)> answered;  // what the call gave: a value, or a grant
  Clock::duration longest;
};
void PrintTo(const SilentCase& c, std::ostream* out) {
  *out << c.name;
}

class RealtimeKitBusSilent : public RealtimeKitBusTest,
                             public ::testing::WithParamInterface<SilentCase> {};

TEST_P(RealtimeKitBusSilent, GoesOnWithoutAnAnswer) {
  const SilentCase& c = GetParam();
  if (c.silence == Silence::kServiceNeverAnswers) serve(realtimeKitProperties(), Answer::kNone);
  RealtimeKitBus kit(c.silence == Silence::kNoBus ? clientOfNoBus() : client());

  const auto start = Clock::now();
  EXPECT_FALSE(c.answered(kit));
  const auto waited = Clock::now() - start;
  EXPECT_LT(waited, c.longest)
      << "waited " << std::chrono::duration_cast<std::chrono::milliseconds>(waited).count()
      << " ms";
}

bool readProperty(RealtimeKit& kit) {
  return kit.property("MaxRealtimePriority").has_value();
}

// "At once" leaves room for a busy machine but not for a timeout; the class's own wait is half a
// second, which a busy machine may stretch a little.
constexpr Clock::duration kAtOnce = 250ms;
constexpr Clock::duration kShortWait = 900ms;

INSTANTIATE_TEST_SUITE_P(
    Silence, RealtimeKitBusSilent,
    ::testing::Values(
        SilentCase{"NoBusProperty", Silence::kNoBus, readProperty, kAtOnce},
        SilentCase{"NoBusRealtime", Silence::kNoBus, askRealtime, kAtOnce},
        SilentCase{"NoBusNice", Silence::kNoBus, askNice, kAtOnce},
        SilentCase{"NoServiceProperty", Silence::kNoService, readProperty, kAtOnce},
        SilentCase{"NoServiceRealtime", Silence::kNoService, askRealtime, kAtOnce},
        SilentCase{"NoServiceNice", Silence::kNoService, askNice, kAtOnce},
        SilentCase{"NeverAnswersProperty", Silence::kServiceNeverAnswers, readProperty, kShortWait},
        SilentCase{"NeverAnswersRealtime", Silence::kServiceNeverAnswers, askRealtime, kShortWait},
        SilentCase{"NeverAnswersNice", Silence::kServiceNeverAnswers, askNice, kShortWait}),
    [](const auto& test) { return std::string(test.param.name); });

// The program's object opens a connection of its own to the system bus, where RealtimeKit lives.
TEST_F(RealtimeKitBusTest, TheProgramsOwnConnectionGoesToTheSystemBus) {
  serve(realtimeKitProperties(), Answer::kGrant);
  // The system bus of this process is the test's bus.
  ::setenv("DBUS_SYSTEM_BUS_ADDRESS", address().toUtf8().constData(), 1);
  RealtimeKitBus kit;
  ::unsetenv("DBUS_SYSTEM_BUS_ADDRESS");

  EXPECT_EQ(kit.property("MaxRealtimePriority"), 20);
  EXPECT_TRUE(askRealtime(kit));
}

// The whole request of the sound thread, as RealtimeKit sees it: the two properties it needs,
// then real time for the thread at the program's priority.
TEST_F(RealtimeKitBusTest, TheSoundThreadsRequestGetsRealtime) {
  serve(realtimeKitProperties(), Answer::kGrant);
  RealtimeKitBus kit(client());
  SchedulingCalls calls;
  calls.setRealtime = [](int) { return false; };
  calls.setNice = [](int) { return false; };
  calls.limitRealtimeRun = [](int64_t) { return true; };
  calls.threadId = [] { return kThread; };

  EXPECT_EQ(raiseSoundThread(calls, &kit), ThreadPriority::kRealtimeKit);
  EXPECT_EQ(asked(), (std::vector<std::string>{
                         "org.freedesktop.DBus.Properties.Get(ss) org.freedesktop.RealtimeKit1 "
                         "MaxRealtimePriority",
                         "org.freedesktop.DBus.Properties.Get(ss) org.freedesktop.RealtimeKit1 "
                         "RTTimeUSecMax",
                         kRealtimeAsked}));
}

}  // namespace
}  // namespace qkv
