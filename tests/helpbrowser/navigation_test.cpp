// Navigation, layout, colours, sounds along the tab order, and the exits of the help browser.
#include "wegweiser_fixture.h"

namespace qkv {
namespace {

using Strings = std::vector<std::string>;

// Adds two helpers to the help browser fixture; both act on the window that start() returned and
// leave every check to the test.
class NavigationTest : public testing::WegweiserFixture {
 protected:
  // The window after the greeting, with its log cleared of the start.
  wegweiser::Form1& greeted() {
    auto& w = start();
    // Clears what the start logged, the greeting's cues among them, so that logged() in a test
    // lists only what the test itself caused.
    rt.log().clear();
    return w;
  }
  void typeAndEnter(wegweiser::Form1& w, TextView address) {
    // Focus and text are set in one run, so the box already holds the address and the focus when
    // the key arrives.
    rt.run([&] {
      w.Text1.setFocus();
      w.Text1.setText(address);
    });
    // Enter goes through userPresses: the runtime handles it first, and a click follows only if
    // the key is not swallowed and the focus is on a button, which the text box is not.
    userPresses(KeyStroke::plain(key::Return));
  }
};

TEST_F(NavigationTest, BackAndForwardBeforeAnyPageHideOnlyTheStartPanel) {
  struct Case {
    const char* button;
    const char* cue;
  };
  // Both buttons are tried in the same window, one after the other, before any page has been
  // loaded.
  auto& w = greeted();
  for (const Case& c : {Case{"Command2", "zurueck"}, Case{"Command1", "vor"}}) {
    rt.run([&] { w.control(c.button)->userClick(); });
    // Runs a second on the virtual clock, so anything the click scheduled has run before the
    // checks.
    rt.advance(1);
    EXPECT_EQ(logged("sound"), Strings{c.cue});
    EXPECT_FALSE(w.Frame2.visible());
    EXPECT_FALSE(w.Browser.visible());
    EXPECT_EQ(w.Browser.document(), nullptr);
    // Each button leaves exactly one quiet failure behind; the message names the button whose
    // count is off.
    EXPECT_EQ(quietFailures().size(), 1u) << c.button;
    // Shows the start panel again and clears the log, so the second button finds the panel as the
    // first one did and its sound list holds only its own cue.
    rt.run([&] { w.Frame2.setVisible(true); });
    rt.log().clear();
  }
}

TEST_F(NavigationTest, EnterInAnEmptyBoxShowsTheErrorPageWhichTakesTheFocus) {
  auto& w = greeted();
  typeAndEnter(w, u"");
  EXPECT_TRUE(w.Browser.visible());
  EXPECT_FALSE(w.Frame2.visible());
  // An empty box still navigates: the browser shows, with an empty address.
  EXPECT_EQ(w.Browser.locationUrl(), u"");
  // The page's document is looked at only after the clock has run what is due now.
  rt.advance(0);
  ASSERT_NE(w.Browser.document(), nullptr);
  EXPECT_NE(w.Browser.document()->htmlSource().find(u"Die Seite kann nicht angezeigt werden"),
            Text::npos);
  EXPECT_EQ(focusName(), "Browser");
  EXPECT_EQ(w.Text1.text(), u"") << "Enter is swallowed, no line break";
}

TEST_F(NavigationTest, ATypedAddressWithoutSchemeReachesTheBrowserUnchangedAndIsFetchedOverHttp) {
  auto& w = greeted();
  // The literal is split after its last escape because a hex escape would otherwise swallow the e
  // that follows; the answer's charset names ISO-8859-1, and the document must come out decoded.
  fakes.http.answers["http://example.org"] = {true, 200,
                                              "<p>Gr\xFC\xDF"
                                              "e</p>",
                                              "text/html; charset=ISO-8859-1"};
  typeAndEnter(w, u"example.org");
  // The location shows the address as typed, while the request logged below carries the http
  // scheme in front of it.
  EXPECT_EQ(w.Browser.locationUrl(), u"example.org");
  EXPECT_EQ(logged("http"), Strings{"GET http://example.org Wegweiser"});
  rt.advance(0);
  ASSERT_NE(w.Browser.document(), nullptr);
  EXPECT_EQ(w.Browser.document()->htmlSource(), u"<p>Grüße</p>");
  EXPECT_EQ(focusName(), "Browser");
  EXPECT_EQ(logged("sound"), Strings{"URL"}) << "the box's focus; Enter in it plays nothing";
}

TEST_F(NavigationTest, WeiterOpensTheHelpIndexAndItsLinksLeadOn) {
  auto& w = greeted();
  // After the start the focus is on Command8, the button this Space reaches; userPresses turns
  // Space on a focused button into a click.
  userPresses(KeyStroke::character(u' '));  // on "Weiter >>"
  rt.advance(0);
  EXPECT_TRUE(w.Browser.visible());
  EXPECT_FALSE(w.Frame2.visible());
  EXPECT_EQ(w.Browser.locationUrl(), inFolder("hilfe1/Index.html"));
  ASSERT_NE(w.Browser.document(), nullptr);
  EXPECT_EQ(focusName(), "Browser");

  // A relative link resolves against the index page's folder.
  rt.run([&] { w.Browser.followLink(u"stimme.html"); });
  rt.advance(0);
  EXPECT_EQ(w.Browser.locationUrl(), inFolder("hilfe1/stimme.html"));
  ASSERT_NE(w.Browser.document(), nullptr);
  EXPECT_NE(w.Browser.document()->htmlSource().find(u"So installieren"), Text::npos);

  // Back and forward walk the two pages just visited; only these two buttons play sounds in this
  // test.
  rt.run([&] { w.Command2.userClick(); });
  rt.advance(0);
  EXPECT_EQ(w.Browser.locationUrl(), inFolder("hilfe1/Index.html"));
  rt.run([&] { w.Command1.userClick(); });
  rt.advance(0);
  EXPECT_EQ(w.Browser.locationUrl(), inFolder("hilfe1/stimme.html"));
  EXPECT_EQ(logged("sound"), (Strings{"zurueck", "vor"})) << "no sound with Weiter or a link";
}

TEST_F(NavigationTest, AnErrorPageShowsTheAddressEscaped) {
  auto& w = greeted();
  // The address holds the three characters that HTML escapes: less-than, greater-than and
  // ampersand.
  typeAndEnter(w, u"/nirgends/<b>&.html");
  rt.advance(0);
  ASSERT_NE(w.Browser.document(), nullptr);
  const Text& page = w.Browser.document()->htmlSource();
  EXPECT_NE(page.find(u"/nirgends/&lt;b&gt;&amp;.html"), Text::npos);
  // The raw fragment must not appear, or the error page would carry markup taken from the address.
  EXPECT_EQ(page.find(u"<b>&"), Text::npos);
  EXPECT_EQ(focusName(), "Browser");
}

TEST_F(NavigationTest, TheMakersSiteButtonWritesTheAddressAndOpensIt) {
  auto& w = greeted();
  rt.run([&] { w.Command3.userClick(); });
  // The box and the request are checked before the clock runs, so both happen within the click
  // itself.
  EXPECT_EQ(w.Text1.text(), u"www.quillet-kv.de");
  EXPECT_EQ(logged("http"), Strings{"GET http://www.quillet-kv.de Wegweiser"});
  rt.advance(0);
  EXPECT_EQ(focusName(), "Browser") << "the failed fetch completes with the error page";
}

TEST_F(NavigationTest, ResizeMovesTheTopRowAndSkipsANegativeWidth) {
  auto& w = greeted();
  struct Case {
    int width, height;
    int browserWidth, browserHeight, command1, picture1, command3, command4, text1, command5,
        label2;
  };
  // Read before any resize, so it is the width the first layout gave the box.
  const int designText1 = w.Text1.width();
  // In both rows the browser is 250 narrower and 700 lower than the client area, Command1 sits
  // 1801 and Picture1 501 from the right edge, Command3 4300, Command4 7400, Command5 8300 and
  // Label2 8400 from it, while the box stays 4995 wide.
  const Case cases[] = {
      {16095, 11010, 15845, 10310, 14294, 15594, 11795, 8695, 4995, 7795, 7695},
      {11000, 11010, 10750, 10310, 9199, 10499, 6700, 3600, 4995, 2700, 2600},
  };
  EXPECT_EQ(designText1, 4995) << "the first showing laid the window out";
  for (const Case& c : cases) {
    rt.run([&] {
      // Adds the frame, the difference between outer and client size, so the client area comes out
      // exactly c.width by c.height.
      w.setWidth(c.width + w.width() - w.clientWidth());
      w.setHeight(c.height + w.height() - w.clientHeight());
      // The Resize handler is fired by hand in the same run as the size changes.
      rt.fire(w.Resize);
    });
    EXPECT_EQ(w.Browser.width(), c.browserWidth) << c.width;
    EXPECT_EQ(w.Browser.height(), c.browserHeight) << c.width;
    EXPECT_EQ(w.Command1.left(), c.command1) << c.width;
    EXPECT_EQ(w.Picture1.left(), c.picture1) << c.width;
    EXPECT_EQ(w.Command3.left(), c.command3) << c.width;
    EXPECT_EQ(w.Command4.left(), c.command4) << c.width;
    EXPECT_EQ(w.Text1.width(), c.text1) << c.width << ": below 11100 the box keeps its width";
    EXPECT_EQ(w.Command5.left(), c.command5) << c.width;
    EXPECT_EQ(w.Label2.left(), c.label2) << c.width;
  }
}

TEST_F(NavigationTest, TheColourRulesDoNotLookAtTheFocus) {
  auto& w = greeted();
  rt.run([&] { w.Text1.setFocus(); });
  // Setting the focus alone does not recolour the box; it keeps its yellow until a MouseMove
  // arrives.
  EXPECT_EQ(w.Text1.backColor(), kYellow);
  // A MouseMove over another control recolours the box by whether it holds the focus at that
  // moment.
  rt.fire(w.Label2.MouseMove, MouseButton{}, 0, 0.0, 0.0);
  EXPECT_EQ(w.Text1.backColor(), kWhite) << "white while it has the focus";
  EXPECT_EQ(w.Command5.backColor(), kWhite);
  // Moving the focus away changes nothing by itself; the hover on Command5 that follows recolours
  // both controls yellow.
  rt.run([&] { w.Command8.setFocus(); });
  rt.fire(w.Command5.MouseMove, MouseButton{}, 0, 0.0, 0.0);
  EXPECT_EQ(w.Text1.backColor(), kYellow) << "yellow while it has not";
  EXPECT_EQ(w.Command5.backColor(), kYellow);
  rt.run([&] { w.Text1.setText(u"abc"); });
  rt.fire(w.Text1.MouseMove, MouseButton{}, 0, 0.0, 0.0);
  // The tooltip is built at hover time from the box's current text, here abc after a fixed prefix.
  EXPECT_EQ(w.Text1.toolTip(), u"URL Adresse:   abc");
}

TEST_F(NavigationTest, TabSpeaksEachButtonAndSkipsWhatIsHiddenOrDisabled) {
  greeted();
  std::vector<std::string> visited;
  // Fifteen tabs cover the thirteen stops of the cycle and two more, which show that it wraps back
  // to Command9 and Text1.
  for (int i = 0; i < 15; ++i) {
    rt.log().clear();
    userTabs();
    const Strings played = logged("sound");
    // Each stop records the focused control's name and, if any sound played, the first one; silent
    // stops such as Picture1 appear by name alone.
    visited.push_back(focusName() + (played.empty() ? "" : " " + played.front()));
  }
  EXPECT_EQ(visited,
            (Strings{"Command9 logoxinstallfrage", "Text1 URL", "Command5 urlauf",
                     "Command2 zurueck1", "Command1 vor1", "Command3 home", "Command6 ende1",
                     "Command11 weiter", "Picture1", "WebBrowser1", "Text2", "Picture2",
                     "Command8 weiter", "Command9 logoxinstallfrage", "Text1 URL"}))
      << "the disabled install button, the hidden browser and Command7 are skipped";
}

TEST_F(NavigationTest, SevenTabsAndSpaceOnTheUnseenExitEndTheProgramWithoutWritingAFile) {
  // Counts every entry under the program folder before the start, to compare with the count after
  // the exit.
  const auto filesBefore =
      std::distance(std::filesystem::recursive_directory_iterator(programFolder),
                    std::filesystem::recursive_directory_iterator());
  greeted();
  // Seven tabs from Command8 land on Command6, the seventh stop of the tab cycle in the test
  // above.
  userTabs(7);
  EXPECT_EQ(focusName(), "Command6");
  userPresses(KeyStroke::character(u' '));
  // One cue for each of the seven tabs, then the goodbye from the exit.
  EXPECT_EQ(logged("sound"), (Strings{"logoxinstallfrage", "URL", "urlauf", "zurueck1", "vor1",
                                      "home", "ende1", "tschuess"}));
  EXPECT_TRUE(ended);
  // Both the quit callback passed at the start and the runtime itself report the end.
  EXPECT_TRUE(rt.ended());
  EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(programFolder),
                          std::filesystem::recursive_directory_iterator()),
            filesBefore);
}

TEST_F(NavigationTest, EveryExitSaysGoodbyeAndNothingCancels) {
  struct Case {
    const char* name;
    std::function<void(wegweiser::Form1&)> exit;
  };
  const Case cases[] = {
      {"close box", [](wegweiser::Form1& w) { w.unload(UnloadMode::ControlMenu); }},
      {"exit picture", [](wegweiser::Form1& w) { w.Picture1.userClick(); }},
      {"second Weiter's row Exit", [](wegweiser::Form1& w) { w.Command6.userClick(); }},
  };
  for (const Case& c : cases) {
    // Each exit gets a world of its own, since the program ends in every case and the next exit
    // needs a fresh start.
    testing::WegweiserWorld world;
    auto& w = world.start();
    world.rt.log().clear();
    // The exit runs inside the runtime as a user's action would; a close that was cancelled would
    // leave ended false.
    world.rt.run([&] { c.exit(w); });
    EXPECT_EQ(world.logged("sound"), Strings{"tschuess"}) << c.name;
    EXPECT_TRUE(world.ended) << c.name;
  }
}

TEST_F(NavigationTest, TheEndOfTheSessionSaysGoodbyeToo) {
  greeted();
  // Ends the session from outside the window, as a logout or shutdown does, while the window is
  // still open after the greeting.
  wegweiser::sessionEnds(rt);
  EXPECT_EQ(logged("sound"), Strings{"tschuess"});
  EXPECT_TRUE(ended) << "logout and shutdown";
}

TEST_F(NavigationTest, TheInstallButtonsOpenTheInstructionsFromTheProgramFolder) {
  auto& w = greeted();
  rt.run([&] { w.Command9.userClick(); });
  // The instructions are opened through the shell by their full path in the program folder.
  EXPECT_EQ(logged("shell"), Strings{"open " + toUtf8(inFolder("hilfe1/stimme.html"))});
  EXPECT_EQ(logged("sound"), Strings{"logoxjetzt"});
  EXPECT_TRUE(logged("http").empty()) << "nothing is downloaded";
}

}  // namespace
}  // namespace qkv
