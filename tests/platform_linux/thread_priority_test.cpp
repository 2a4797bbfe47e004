// The sound thread's request for priority: its own real time first, then RealtimeKit's (with the
// run limit that RealtimeKit demands set first), then a nice level, and a thread that gets
// nothing goes on as it is.

#include "platform/linux/audio/thread_priority.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace qkv {
namespace {

// Above 32 bits would not matter here; the id only has to show up unchanged in the kit's recorded
// calls.
constexpr uint64_t kThread = 4242;

// What a RealtimeKit service would answer: its properties, and whether it grants the calls.
class FakeRealtimeKit : public RealtimeKit {
 public:
  // Without an entry, every property read returns nothing, as when no service answers.
  std::map<std::string, int64_t> properties{
      {"MaxRealtimePriority", 20}, {"MinNiceLevel", -15}, {"RTTimeUSecMax", 200'000}};
  bool grantsRealtime = true;
  bool grantsNice = true;
  std::vector<std::string> calls;

  std::optional<int64_t> property(const char* name) override {
    const auto it = properties.find(name);
    if (it == properties.end()) return std::nullopt;
    return it->second;
  }
  // Each call is recorded as "realtime <thread> <priority>" or "nice <thread> <nice>", so a test
  // can compare order and arguments.
  bool makeThreadRealtime(uint64_t thread, uint32_t priority) override {
    calls.push_back("realtime " + std::to_string(thread) + " " + std::to_string(priority));
    return grantsRealtime;
  }
  bool makeThreadHighPriority(uint64_t thread, int32_t nice) override {
    calls.push_back("nice " + std::to_string(thread) + " " + std::to_string(nice));
    return grantsNice;
  }
};

// ownRealtime and ownNice are what the thread's own scheduling calls return, limitTaken is whether
// setting the run limit succeeds, and kitMaxPriority becomes MaxRealtimePriority.
struct Case {
  const char* name;
  bool ownRealtime;
  bool ownNice;
  bool limitTaken;
  bool kitAnswers;  // false: no service on the bus
  bool kitGrantsRealtime;
  int64_t kitMaxPriority;
  ThreadPriority expected;
  std::vector<std::string> kitCalls;
};

class ThreadPriorityTest : public ::testing::TestWithParam<Case> {};

TEST_P(ThreadPriorityTest, TakesTheBestItIsGranted) {
  const Case& c = GetParam();
  // Every run limit asked for is collected, so the check below can see it was asked once.
  std::vector<int64_t> limits;
  SchedulingCalls calls;
  calls.setRealtime = [&](int) { return c.ownRealtime; };
  calls.setNice = [&](int) { return c.ownNice; };
  calls.limitRealtimeRun = [&](int64_t us) {
    limits.push_back(us);
    return c.limitTaken;
  };
  calls.threadId = [] { return kThread; };
  FakeRealtimeKit kit;
  kit.grantsRealtime = c.kitGrantsRealtime;
  kit.properties["MaxRealtimePriority"] = c.kitMaxPriority;
  // Clearing the map makes every property read fail, as with no service on the bus.
  if (!c.kitAnswers) kit.properties.clear();

  EXPECT_EQ(raiseSoundThread(calls, &kit), c.expected);
  EXPECT_EQ(kit.calls, c.kitCalls);
  // RealtimeKit refuses a process whose real-time run is unlimited: the limit comes first.
  if (!kit.calls.empty() && kit.calls.front().rfind("realtime", 0) == 0) {
    ASSERT_EQ(limits.size(), 1u);
    EXPECT_LE(limits.front(), 200'000);
  }
}

// With MaxRealtimePriority 20 the cases expect priority 10; with MinNiceLevel -15 they expect nice
// -11.
const std::string kRealtimeCall = "realtime " + std::to_string(kThread) + " 10";
const std::string kNiceCall = "nice " + std::to_string(kThread) + " -11";

// For example, KitRefusesThenOwnNice: the thread's own real time fails and the kit refuses real
// time. The thread's own nice then succeeds, giving kNice, and the kit is never asked for nice.
// LimitNotTakenAsksNoRealtime and KitGrantsNoRealtimeAtAll (maximum 0) skip the realtime call and
// ask only for nice. NoServiceOnTheBus makes no calls and leaves the thread unchanged.
INSTANTIATE_TEST_SUITE_P(
    Grants, ThreadPriorityTest,
    ::testing::Values(
        Case{"OwnRealtimeAsksNobody",
             true,
             true,
             true,
             true,
             true,
             20,
             ThreadPriority::kRealtime,
             {}},
        Case{"RealtimeKitGrantsRealtime",
             false,
             false,
             true,
             true,
             true,
             20,
             ThreadPriority::kRealtimeKit,
             {kRealtimeCall}},
        Case{"PriorityKeptBelowTheKitsMost",
             false,
             false,
             true,
             true,
             true,
             5,
             ThreadPriority::kRealtimeKit,
             {"realtime " + std::to_string(kThread) + " 5"}},
        Case{"KitRefusesThenOwnNice",
             false,
             true,
             true,
             true,
             false,
             20,
             ThreadPriority::kNice,
             {kRealtimeCall}},
        Case{"KitRefusesThenKitsNice",
             false,
             false,
             true,
             true,
             false,
             20,
             ThreadPriority::kRealtimeKitNice,
             {kRealtimeCall, kNiceCall}},
        Case{"LimitNotTakenAsksNoRealtime",
             false,
             false,
             false,
             true,
             true,
             20,
             ThreadPriority::kRealtimeKitNice,
             {kNiceCall}},
        Case{"KitGrantsNoRealtimeAtAll",
             false,
             false,
             true,
             true,
             true,
             0,
             ThreadPriority::kRealtimeKitNice,
             {kNiceCall}},
        Case{"NoServiceOnTheBus",
             false,
             false,
             true,
             false,
             true,
             20,
             ThreadPriority::kUnchanged,
             {}},
        Case{"NoServiceButOwnNice", false, true, true, false, true, 20, ThreadPriority::kNice, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The kit may be null. With both of the thread's own calls failing, the thread stays unchanged.
TEST(ThreadPriority, WithoutAKitTheThreadGoesOnAsItIs) {
  SchedulingCalls calls;
  calls.setRealtime = [](int) { return false; };
  calls.setNice = [](int) { return false; };
  calls.limitRealtimeRun = [](int64_t) { return true; };
  calls.threadId = [] { return kThread; };
  EXPECT_EQ(raiseSoundThread(calls, nullptr), ThreadPriority::kUnchanged);
}

}  // namespace
}  // namespace qkv
