#pragma once
// What the parts of the view share: the runtime, the widgets bound to its windows and controls, the
// screen's scale and the guard that keeps the view's own writes from echoing back.

#include <filesystem>

#include "view/bindings.h"
#include "view/units.h"
#include "view/window_place.h"

namespace qkv {
class Runtime;
}

namespace qkv::view {

struct ViewContext {
  Runtime& rt;
  std::filesystem::path programFolder;
  Units units;
  Bindings bindings;
  // Where the window system has a shown window now; none: Qt's reports are all there is.
  PlaceQuery placeQuery;

  // Above zero while the view writes widgets: the signals that those writes raise are the
  // runtime's own state coming back and must not reach the runtime again.
  int writing = 0;
  bool writingWidgets() const { return writing > 0; }

  // The control whose caret the view is handing to the runtime: its selection is not written back
  // to the widget that the user is working in.
  const Control* takingSelectionFrom = nullptr;
  // The window whose place the view is handing to the runtime from the window system: written back,
  // an answer that came before the program's latest move would move the window back there.
  const Form* takingPlaceFrom = nullptr;
};

// Marks the view's own widget writes for as long as it lives.
class WritingWidgets {
 public:
  explicit WritingWidgets(ViewContext& context) : context_(context) { ++context_.writing; }
  ~WritingWidgets() { --context_.writing; }
  WritingWidgets(const WritingWidgets&) = delete;
  WritingWidgets& operator=(const WritingWidgets&) = delete;

 private:
  ViewContext& context_;
};

}  // namespace qkv::view
