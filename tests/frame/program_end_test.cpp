// What every end of the program gives back, whatever window ends it.
#include "frame/program.h"
#include "support/program_fixture.h"

namespace qkv {
namespace {

using ProgramEndTest = testing::ProgramFixture;

TEST_F(ProgramEndTest, FreesThePointerWhoeverConfinedIt) {
  bool quit = false;
  installProgramEnd(rt, [&] { quit = true; });
  // A confinement whose window is not open: only the end itself can free it.
  fakes.pointer.confine({1, 2, 3, 4}, "gone");
  rt.run([] { endProgram(); });
  EXPECT_TRUE(quit);
  EXPECT_EQ(logged("pointer"), (std::vector<std::string>{"confine 1 2 3 4 gone", "release gone"}));
}

}  // namespace
}  // namespace qkv
