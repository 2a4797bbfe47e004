// The help browser's window on screen: its controls lie on one another as designed, so that the
// start panel is in front of all and `Frame1` hides the three buttons only the keyboard reaches.
#include "helpbrowser/help_browser_window.h"
#include "platform/fakes/fake_platform.h"
#include "view/accessibility.h"
#include "view_fixture.h"

namespace qkv {
namespace {

class HelpBrowserWindowTest : public testing::ViewFixture {
 protected:
  // The control of the window itself (a container for what it holds) that the user sees at the
  // centre of `control`'s place.
  std::string seenAt(wegweiser::Form1& w, Control& control) {
    QWidget* window = view.windowOf(w);
    QWidget* widget = view.widgetOf(control);
    const QPoint centre = widget->mapTo(window, widget->rect().center());
    std::string seen = "window";
    for (QWidget* at = window->childAt(centre); at && at != window; at = at->parentWidget())
      for (Control* c : w.controls())
        if (c && view.widgetOf(*c) == at) seen = c->name();
    return seen;
  }
  FakePlatform fakes{rt.log(), rt.loop(), folder.path().toStdString()};
};

TEST_F(HelpBrowserWindowTest, TheStartPanelLiesInFrontAndFrame1HidesTheUnseenButtons) {
  auto& w = rt.form<wegweiser::Form1>();
  rt.run([&] { w.show(); });  // the greeting's wait passes on the virtual clock
  settle();
  for (Control* unseen : {static_cast<Control*>(&w.Command10), static_cast<Control*>(&w.Command11),
                          static_cast<Control*>(&w.Command6)})
    EXPECT_EQ(seenAt(w, *unseen), "Frame2") << unseen->name();
  EXPECT_EQ(seenAt(w, w.WebBrowser1), "WebBrowser1");

  rt.run([&] { w.Frame2.setVisible(false); });
  settle();
  for (Control* unseen : {static_cast<Control*>(&w.Command11), static_cast<Control*>(&w.Command6)})
    EXPECT_EQ(seenAt(w, *unseen), "Frame1") << unseen->name();

  rt.run([&] { w.Browser.setVisible(true); });
  settle();
  EXPECT_EQ(seenAt(w, w.WebBrowser1), "Browser") << "the large browser covers the small one";
  EXPECT_EQ(seenAt(w, w.Command4), "Command4") << "but not the top row";
}

// "Beschreibung" has the focus during the greeting: the panels in front of it hide it wholly, so
// no focus mark is drawn around it over "install Logox ?", and no screen reader hears it showing.
TEST_F(HelpBrowserWindowTest, TheGreetingsButtonBehindThePanelsIsNotSeen) {
  auto& w = rt.form<wegweiser::Form1>();
  rt.run([&] { w.show(); });
  settle();
  QWidget* greeting = view.widgetOf(w.Command10);
  EXPECT_TRUE(view::seenPart(*greeting).isEmpty());
  EXPECT_FALSE(view::seenPart(*view.widgetOf(w.Text2)).isEmpty()) << "\"install Logox ?\"";
}

}  // namespace
}  // namespace qkv
