// A text box keeps its caret and selection while another control has the focus, though Qt's line
// edit drops its own as it loses the focus; back in the box, the widget shows the box's again.
#include <QCheckBox>
#include <QLineEdit>

#include "view_fixture.h"

namespace qkv::testing {
namespace {

using TextSelectionTest = ViewFixture;

TEST_F(TextSelectionTest, TheBoxKeepsItsSelectionWhileTheFocusIsElsewhere) {
  auto& w = shown<Showcase>();
  auto* line = widget<QLineEdit>(w, "Text1");
  rt.run([&] {
    w.Text1.setText(u"hallo");
    w.Text1.setSelStart(1);
    w.Text1.setSelLength(3);
  });
  ASSERT_EQ(line->selectedText(), "all");

  click(widget<QCheckBox>(w, "Check1"));  // the user's click takes the focus away
  settle();
  ASSERT_FALSE(line->hasFocus());
  EXPECT_EQ(w.Text1.selStart(), 1);
  EXPECT_EQ(w.Text1.selLength(), 3);

  rt.run([&] { w.Text1.setSelText(u"X"); });  // written from elsewhere in the window
  EXPECT_EQ(w.Text1.text(), u"hXo");
  EXPECT_EQ(line->text(), "hXo");

  rt.run([&] {
    w.Text1.setSelStart(0);
    w.Text1.setSelLength(2);
    w.Text1.setFocus();
  });
  settle();
  EXPECT_TRUE(line->hasFocus());
  EXPECT_EQ(line->selectedText(), "hX");
  EXPECT_EQ(w.Text1.selLength(), 2);
}

}  // namespace
}  // namespace qkv::testing
