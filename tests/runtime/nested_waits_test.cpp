// Waits nest, and the loop bounds their nesting: the user's input that the bound holds back comes
// later, in order and in bursts, so that no input however fast exhausts the stack and the box
// keeps up with the typing.
#include <algorithm>
#include <string>
#include <vector>

#include "runtime/controls.h"
#include "support/runtime_fixture.h"

namespace qkv {
namespace {

Text lowerCase(TextView text) {
  Text lower(text);
  for (char16_t& c : lower)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  return lower;
}

// A box that lowers what is typed and then waits half a second, as the start window's command box
// does: every key typed within the wait of the one before runs nested in it, and a capital's
// change runs once more, nested, for the lowered text before it waits itself. A timer beats
// meanwhile.
struct Typing : Form {
  static constexpr const char* kName = "Typing";
  Typing() : Form(kName, {}) {
    Text1.Change = [this] {
      Text1.setText(lowerCase(Text1.text()));
      Text1.setSelStart(static_cast<int>(Text1.text().size()));
      deepest = std::max(deepest, runtime().loop().nesting());
      if (Text1.text().size() > landed.size())
        landed.resize(Text1.text().size(), runtime().loop().seconds());
      pause(0.5);
    };
    Timer1.Tick = [this] { ++ticks; };
  }
  TextBox Text1{this, "Text1"};
  Timer Timer1{this, "Timer1", {.interval = 100}};
  int deepest = 0;             // the most waits that ran inside one another
  std::vector<double> landed;  // when each character first stood in the box
  int ticks = 0;
};

struct TypingCase {
  const char* name;
  double keysPerSecond;
  double seconds;
  const char16_t* text;  // typed over and over
};

void PrintTo(const TypingCase& c, std::ostream* out) {
  *out << c.name;
}

struct FastTyping : ::testing::TestWithParam<TypingCase>, testing::RuntimeWorld {
  Typing& box() { return rt.form<Typing>(); }
  // Types the case's keys from 1 s on; returns when each key is typed.
  std::vector<double> typeAll(const TypingCase& c) {
    box().show();
    box().Text1.setFocus();
    const TextView text(c.text);
    std::vector<double> typedAt;
    for (int i = 0; i < static_cast<int>(c.keysPerSecond * c.seconds); ++i) {
      const char16_t key = text[static_cast<size_t>(i) % text.size()];
      typedAt.push_back(1.0 + i / c.keysPerSecond);
      expected += lowerCase(Text(1, key));
      userInputAt(typedAt.back(), [this, key] { userTypes(key); });
    }
    return typedAt;
  }
  Text expected;
};

TEST_P(FastTyping, EveryKeyArrivesInOrderSoonAndTheNestingStaysAtTheBound) {
  const std::vector<double> typedAt = typeAll(GetParam());
  const double typingStops = typedAt.back();
  rt.advance(typingStops + 0.6 - now());

  auto& w = box();
  ASSERT_EQ(toUtf8(w.Text1.text()), toUtf8(expected)) << "every key, in order";
  double worstLag = 0;
  for (size_t i = 0; i < typedAt.size(); ++i)
    worstLag = std::max(worstLag, w.landed[i] - typedAt[i]);
  EXPECT_LE(worstLag, 1.0) << "the box lags behind the typing";
  EXPECT_LE(w.landed.back() - typingStops, 0.6) << "the last key shows late";
  EXPECT_EQ(w.deepest, EventLoop::kMostNested - 1) << "the deepest change waits at the bound";
  // The waits let the timer in at every beat, also while input was held back.
  EXPECT_EQ(w.ticks, static_cast<int>(now() * 10 + 1e-9));

  rt.advance(10.0);
  EXPECT_EQ(rt.loop().nesting(), 0) << "the waits all ended";
  EXPECT_FALSE(rt.loop().holdingOutside());
}

INSTANTIATE_TEST_SUITE_P(NestedWaits, FastTyping,
                         ::testing::Values(TypingCase{"HeldKeyForTwoMinutes", 25, 120, u"a"},
                                           TypingCase{"FortyKeysASecondForTwoMinutes", 40, 120,
                                                      u"quillet hilft "},
                                           TypingCase{"AHundredKeysASecond", 100, 60, u"morsen "},
                                           TypingCase{"TenKeysASecondWithCapitals", 10, 120,
                                                      u"Quillet hilft Sprechen "}),
                         [](const ::testing::TestParamInfo<TypingCase>& typing) {
                           return std::string(typing.param.name);
                         });

// Each capital's change waits twice, one wait after the other, and the second only once every key
// nested in the first is over: faster than two capitals a second the waits fall behind whatever
// the bound. Held input still comes, every key in order, and the nesting stays at the bound.
TEST_F(FastTyping, CapitalsFasterThanTheirWaitsAllArriveInOrderWithinTheBound) {
  const std::vector<double> typedAt = typeAll({"", 40, 30, u"QUILLET HILFT"});
  rt.advance(typedAt.back() + 0.6 - now());  // returns once every nested change is over
  EXPECT_EQ(toUtf8(box().Text1.text()), toUtf8(expected));
  EXPECT_GT(box().landed.back() - typedAt.back(), 60.0) << "the waits fell behind";
  EXPECT_EQ(box().deepest, EventLoop::kMostNested - 1);
  EXPECT_EQ(box().ticks, static_cast<int>(now() * 10 + 1e-9));
  EXPECT_EQ(backend.inputsWaiting(), 0u);
}

}  // namespace
}  // namespace qkv
