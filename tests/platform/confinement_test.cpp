// The pointer's confinement belongs to the window that set it: it ends with that window's hide or
// close and with the end of the program, never with another window's.
#include <functional>

#include "platform/confinement.h"
#include "platform/fakes/fake_desktop_services.h"
#include "runtime/controls.h"
#include "support/runtime_fixture.h"

namespace qkv {
namespace {

// Its name "morse" is the owner string passed to confine(), so hiding or closing this window must
// release the confinement.
struct Keying : Form {
  static constexpr const char* kName = "morse";
  Keying() : Form(kName, {}) {}
};
// The unrelated window: hiding or closing "Form1" must leave the "morse" confinement in place.
struct Other : Form {
  static constexpr const char* kName = "Form1";
  Other() : Form(kName, {}) {}
};

// The fixture ties its own pointer to rt's windows when it is built; the table test below builds a
// separate world for each case instead.
struct ConfinementTest : testing::RuntimeFixture {
  ConfinementTest() { tieConfinementToWindows(rt, pointer); }
  FakePointer pointer{rt.log()};
};

TEST(Confinement, EndsWithItsOwnersHideOrCloseAndTheProgramNeverWithAnotherWindows) {
  struct Case {
    const char* step;
    std::function<void(Runtime&)> act;
    std::vector<std::string> log;  // after "confine 10 20 30 40 morse"
  };
  const Case cases[] = {
      {"owner hidden", [](Runtime& runtime) { runtime.form<Keying>().hide(); }, {"release morse"}},
      {"owner made invisible",
       [](Runtime& runtime) { runtime.form<Keying>().setVisible(false); },
       {"release morse"}},
      {"owner unloaded",
       [](Runtime& runtime) { runtime.form<Keying>().unload(); },
       {"release morse"}},
      {"end of the program", [](Runtime&) { endProgram(); }, {"release morse"}},
      {"other hidden", [](Runtime& runtime) { runtime.form<Other>().hide(); }, {}},
      {"other unloaded", [](Runtime& runtime) { runtime.form<Other>().unload(); }, {}},
      {"owner's close cancelled",
       [](Runtime& runtime) {
         // Setting cancel to 1 refuses the close, so the owner stays loaded and nothing is
         // released.
         runtime.form<Keying>().QueryUnload = [](int& cancel, UnloadMode) { cancel = 1; };
         runtime.form<Keying>().unload(UnloadMode::ControlMenu);
       },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    // Each case gets a fresh world, so a window hidden, or the program ended, by one case cannot
    // carry over into the next.
    testing::RuntimeWorld world;
    FakePointer fake(world.rt.log());
    tieConfinementToWindows(world.rt, fake);
    world.rt.run([&] {
      world.rt.form<Keying>().show();
      world.rt.form<Other>().show();
      fake.confine({10, 20, 30, 40}, "morse");
    });
    world.rt.run([&] { c.act(world.rt); });
    // The expected log begins with the confine entry, followed by the case's own entries.
    std::vector<std::string> expected{"confine 10 20 30 40 morse"};
    expected.insert(expected.end(), c.log.begin(), c.log.end());
    EXPECT_EQ(world.logged("pointer"), expected);
  }
}

TEST_F(ConfinementTest, ANewConfinementReplacesTheOldAndOnlyItsOwnerReleasesIt) {
  rt.form<Keying>().show();
  rt.form<Other>().show();
  pointer.confine({0, 0, 5, 5}, "morse");
  // Form1's confinement replaces morse's, so hiding morse and releasing as morse afterward log
  // nothing.
  pointer.confine({1, 2, 3, 4}, "Form1");
  rt.form<Keying>().hide();
  pointer.release("morse");
  EXPECT_EQ(pointer.confinedBy(), "Form1");
  pointer.release("Form1");
  pointer.release("Form1");  // free already: nothing happens
  // After Form1's release the pointer is already free, so this logs nothing, as the three expected
  // entries show.
  pointer.releaseAll();
  EXPECT_EQ(logged("pointer"),
            (std::vector<std::string>{"confine 0 0 5 5 morse", "confine 1 2 3 4 Form1",
                                      "release Form1"}));
  // releaseAll releases whichever window holds the pointer, here morse, and leaves confinedBy()
  // empty.
  pointer.confine({0, 0, 5, 5}, "morse");
  pointer.releaseAll();
  EXPECT_EQ(logged("pointer").back(), "release morse");
  EXPECT_EQ(pointer.confinedBy(), "");
}

}  // namespace
}  // namespace qkv
