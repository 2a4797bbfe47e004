#pragma once
// How a control stands when its window is created: the values of the window's control table.

#include <cstdint>
#include <vector>

#include "runtime/text.h"

namespace qkv {

class Control;

// Colours as &H00BBGGRR&; values with the top bit set name a system colour.
using Color = std::uint32_t;
inline constexpr Color kSystemButtonFace = 0x8000000F;
inline constexpr Color kSystemWindowText = 0x80000008;
inline constexpr Color kSystemWindow = 0x80000005;
inline constexpr Color kWhite = 0x00FFFFFF;
inline constexpr Color kBlack = 0x00000000;
inline constexpr Color kYellow = 0x0000FFFF;
inline constexpr Color kRed = 0x000000FF;

// The pointer's standard shapes over a control; the default is the one the control's kind shows.
enum class MousePointer { Default, Arrow, Hand, Cross, Hourglass, IBeam };

struct Font {
  Text name = u"MS Sans Serif";
  double points = 8.25;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool operator==(const Font&) const = default;
};

struct Design {
  Text caption;  // the caption, or a text box's text
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool visible = true;
  bool enabled = true;
  int value = 0;  // check box 0/1/2, option button 0/1, scroll bar and slider position
  bool tabStop = true;
  // Tab reaches it also while nothing of it can be seen: a button that only the keyboard finds.
  // Tab passes over every other control that cannot be seen.
  bool tabStopUnseen = false;
  // Tab reaches it also unseen while this control can be seen: the control that a tab trap hands
  // the focus on to at once, or the one in view beside a button that only the keyboard finds.
  Control* tabStopUnseenBeside = nullptr;
  // Its access key reaches it also while nothing of it can be seen: a button outside the window
  // that lends a link its key. Every other control that cannot be seen has no access key.
  bool accessKeyUnseen = false;
  int tabIndex = -1;  // -1: after the controls declared before it
  Color foreColor = kSystemWindowText;
  Color backColor = kSystemButtonFace;
  Font font{};
  Text toolTip;
  // What a screen reader calls a control that shows neither caption nor tooltip, as the word its
  // hover writes into a help line.
  Text accessibleName;
  // The back style: no background of its own, so that what lies behind shows through.
  bool transparent = false;
  // A frame without its edge and caption, a plain area in its back colour; a text box without
  // its edge.
  bool borderless = false;
  // A check box or option button whose caption stands left of its box.
  bool captionLeft = false;
  Control* container = nullptr;  // a frame or picture box that holds it; none: the window
  // A label, image or shape drawn on the picture box declared before it, which it lies on; every
  // other one lies beneath the windowed controls of its container.
  bool drawnOnPicture = false;
  bool multiLine = false;
  bool locked = false;
  int min = 0;
  int max = 32767;
  int smallChange = 1;  // scroll bars and sliders: the step of an arrow or an arrow key
  int largeChange = 1;  // the step of a click on the track or Page Up/Down
  int interval = 0;     // timers, in milliseconds
  // Kind-specific look: a graphical button, a drop-down list, a shape's form, the alignment of a
  // label's or a one-line text box's text (0 left, 1 right, 2 centred).
  int style = 0;
  Text picture;    // a picture file of the program folder
  Text mouseIcon;  // the pointer's picture over the control, a file of the program folder
  std::vector<Text> items;
  // The pointer's standard shape over the control, where it has no `mouseIcon`.
  MousePointer mousePointer = MousePointer::Default;
  // A label drawn with a thin edge around it.
  bool bordered = false;
  // A menu item's shortcut as its menu shows it ("F11", "Strg+K"); the window's key handler acts
  // on the key.
  Text shortcut;
};

// A caption white on black, as the windows with a black ground place theirs.
inline Design whiteOnBlack(const char16_t* caption, int left, int top, int width, int height,
                           Control* container = nullptr, const char16_t* toolTip = u"") {
  return {.caption = caption,
          .left = left,
          .top = top,
          .width = width,
          .height = height,
          .foreColor = kWhite,
          .backColor = kBlack,
          .toolTip = toolTip,
          .container = container};
}

}  // namespace qkv
