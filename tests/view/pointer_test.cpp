// The mouse pointer over a control: the standard shape its design names, the program's own
// picture, or the shape of its kind; and every pointer that the windows' tables name.
#include <QAbstractScrollArea>
#include <QCursor>
#include <map>

#include "all_windows_fixture.h"
#include "runtime/controls.h"
#include "view_fixture.h"

namespace qkv::testing {
namespace {

// What the pointer looks like over the widget: over a list or a multi-line box, its viewport's.
Qt::CursorShape pointerOver(QWidget* widget) {
  if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) widget = area->viewport();
  return widget->cursor().shape();
}

struct Pointed : Form {
  static constexpr const char* kName = "Pointed";
  Pointed() : Form(kName, {.clientWidth = 3000, .clientHeight = 3000}) {}
  Design at(int top, MousePointer pointer) {
    return {.caption = u"x", .top = top, .width = 900, .height = 255, .mousePointer = pointer};
  }
  Label Plain{this, "Plain", at(0, MousePointer::Default)};
  Label Arrow{this, "Arrow", at(300, MousePointer::Arrow)};
  Label Hand{this, "Hand", at(600, MousePointer::Hand)};
  PictureBox Cross{this, "Cross", at(900, MousePointer::Cross)};
  Label Hourglass{this, "Hourglass", at(1200, MousePointer::Hourglass)};
  Label IBeam{this, "IBeam", at(1500, MousePointer::IBeam)};
  TextBox Typed{this, "Typed", at(1800, MousePointer::Default)};
  TextBox ArrowOverText{this, "ArrowOverText", at(2100, MousePointer::Arrow)};
  TextBox HandOverMemo{this, "HandOverMemo", [this] {
                         Design d = at(2400, MousePointer::Hand);
                         d.multiLine = true;
                         return d;
                       }()};
  Label Picture{this, "Picture", [this] {
                  Design d = at(2700, MousePointer::Cross);
                  d.mouseIcon = u"bilder/punkt.png";  // the picture wins over the shape
                  return d;
                }()};
  std::vector<std::string> events;
};

using PointerTest = ViewFixture;

TEST_F(PointerTest, EachControlShowsThePointerItsDesignNames) {
  const std::pair<const char*, Qt::CursorShape> cases[] = {
      {"Plain", Qt::ArrowCursor},         {"Arrow", Qt::ArrowCursor},
      {"Hand", Qt::PointingHandCursor},   {"Cross", Qt::CrossCursor},
      {"Hourglass", Qt::WaitCursor},      {"IBeam", Qt::IBeamCursor},
      {"Typed", Qt::IBeamCursor},  // a text box keeps the shape of its kind
      {"ArrowOverText", Qt::ArrowCursor}, {"HandOverMemo", Qt::PointingHandCursor},
      {"Picture", Qt::BitmapCursor},
  };
  auto& w = shown<Pointed>();
  for (const auto& [name, shape] : cases) {
    QWidget* control = widget(w, name);
    ASSERT_NE(control, nullptr) << name;
    EXPECT_EQ(pointerOver(control), shape) << name;
  }
  EXPECT_FALSE(widget(w, "Picture")->cursor().pixmap().isNull());
}

// Every pointer that a window's table names, by window and control.
TEST(ProgramPointerTest, TheWindowsShowThePointersTheirTablesName) {
  const std::map<std::string, Qt::CursorShape> named = {
      {"Form1.Label16", Qt::PointingHandCursor},   // the status line
      {"Form1.Picture2", Qt::PointingHandCursor},  // the five players
      {"Form1.Picture3", Qt::PointingHandCursor},
      {"Form1.Picture4", Qt::PointingHandCursor},
      {"Form1.Picture5", Qt::PointingHandCursor},
      {"Form1.Picture6", Qt::PointingHandCursor},
      {"Form1.Label32", Qt::ArrowCursor},  // the mini chat's player strip and input line
      {"Form1.Text3", Qt::ArrowCursor},
      {"hilfe1.Picture1S", Qt::PointingHandCursor},
      {"hilfe1.Label6", Qt::PointingHandCursor},
      {"hilfe1.Label8", Qt::PointingHandCursor},
      {"Form2.Command24", Qt::BitmapCursor},   // the program's own hand
      {"morse.Option7(0)", Qt::BitmapCursor},  // the style buttons' own pointer
      {"morse.Option7(7)", Qt::BitmapCursor},
      {"chatkv.Picture11", Qt::CrossCursor},  // the red boxes behind the keys
      {"chatkv.Picture12", Qt::CrossCursor},
  };
  std::map<std::string, Qt::CursorShape> seen;
  forEveryWindow([&](ViewedProgram& program, Form& form) {
    for (Control* control : form.controls())
      if (control && named.count(nameOf(*control)))
        if (QWidget* widget = program.view.widgetOf(*control))
          seen[nameOf(*control)] = pointerOver(widget);
  });
  EXPECT_EQ(seen, named);
}

}  // namespace
}  // namespace qkv::testing
