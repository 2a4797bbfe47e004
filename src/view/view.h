#pragma once
// The Qt Widgets view of the runtime's windows. The runtime holds all state and runs all handlers;
// the view builds a top-level widget per window with a widget per control, mirrors every change the
// runtime reports, and feeds the user's input back into the runtime.
//
// Needs a QApplication before it is made; install it with `rt.setViewHooks(&view)` before the
// first window is created, and destroy it before the runtime.

#include <QMargins>
#include <QPointer>
#include <filesystem>
#include <functional>
#include <optional>

#include "runtime/view_hooks.h"
#include "view/input.h"
#include "view/mirror.h"
#include "view/view_context.h"

class QWidget;
class QWindow;

namespace qkv {

class Runtime;

class View : public ViewHooks {
 public:
  // Pictures are files of `programFolder`; sizes follow the primary screen's logical resolution.
  View(Runtime& rt, std::filesystem::path programFolder);
  ~View() override;
  View(const View&) = delete;
  View& operator=(const View&) = delete;

  // The top-level widget of an open window, and the widget of one of its controls; nullptr for
  // a window that is not open and for controls that show nothing.
  QWidget* windowOf(const Form& form) const;
  QWidget* widgetOf(const Control& control) const;
  const view::Units& units() const { return context_.units; }

  // What the window system will draw around a window that is not shown yet: nothing known where
  // it cannot tell, no frame at all where no window manager runs.
  using FrameQuery = std::function<std::optional<QMargins>(QWindow&)>;
  // Learns the frame of each border style before the program's first window exists, on a window of
  // that style that is never shown, so that Left, Top, Width and Height are the outer frame from
  // every window's first showing on. Styles the query cannot tell keep the runtime's metrics until
  // a window of theirs shows.
  void learnFrames(const FrameQuery& query);
  // From then on a window's Left and Top follow the window system's present answer to the query,
  // whatever order Qt's reports of its moves come in.
  void askPlacesWith(view::PlaceQuery query) { context_.placeQuery = std::move(query); }

  // Puts the window where its form stands again, after Qt made a new native window for it.
  void placeAgain(QWidget& window);

  void formCreated(Form& form) override;
  void formDiscarded(Form& form) override;
  void formChanged(Form& form, Property property) override;
  void controlChanged(Control& control, Property property) override;
  void focusChanged(Form& form, Control* control) override;

 private:
  void buildControls(Form& form, QWidget& window);

  view::ViewContext context_;
  view::Mirror mirror_;
  view::Input input_;
  // The windows built and not yet deleted, discarded ones included: the view's end removes them
  // all, so that none calls into the view afterwards.
  QList<QPointer<QWidget>> windows_;
};

}  // namespace qkv
