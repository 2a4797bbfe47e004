/*
 * Builds and keeps the Qt windows that mirror the runtime's forms. Each runtime notice runs inside
 * WritingWidgets, so signals from the view's own widget writes do not return to the runtime, and
 * goes to the mirror, which writes the widgets from the runtime's state. A new form gets a
 * FormWindow bound in the shared context, input hooks, a focus mark, a menu bar and a widget per
 * control, parented and stacked as the runtime declares. Frame sizes come from probe windows that
 * are never shown.
 */
#include "view/view.h"

#include <QApplication>

#include "runtime/form.h"
#include "runtime/runtime.h"
#include "view/accessibility.h"
#include "view/focus_mark.h"
#include "view/form_window.h"
#include "view/menu_bar.h"
#include "view/qt_window_system.h"
#include "view/title_bar.h"
#include "view/widget_factory.h"

namespace qkv {

namespace {

Qt::WindowFlags windowFlagsFor(BorderStyle border, bool inTaskbar) {
  Qt::WindowFlags flags = Qt::Window;
  // A window kept off the taskbar, and any tool window, becomes Qt::Tool; a borderless one also
  // drops its frame.
  if (!inTaskbar || border == BorderStyle::ToolWindow) flags = Qt::Tool;
  if (border == BorderStyle::None) flags |= Qt::FramelessWindowHint;
  return flags;
}

Qt::WindowFlags windowFlagsOf(Form& form) {
  return windowFlagsFor(form.borderStyle(), form.showInTaskbar());
}

}  // namespace

View::View(Runtime& rt, std::filesystem::path programFolder)
    : context_{rt, std::move(programFolder), view::Units::ofScreen(QApplication::primaryScreen())},
      mirror_(context_),
      input_(context_, mirror_) {
  QApplication::instance()->installEventFilter(&input_);
  view::installAccessibility(context_);
  // The menu bar's pixel height goes to the runtime in twips at this screen's scale.
  rt.setMenuBarTwips(context_.units.twipsOf(view::menuBarPixels()));
}

View::~View() {
  if (&context_.rt.hooks() == this) context_.rt.setViewHooks(nullptr);
  view::removeAccessibility(context_);
  // QPointer gives null for windows already deleted, and deleting null does nothing.
  for (const QPointer<QWidget>& window : windows_) delete window.data();
}

void View::learnFrames(const FrameQuery& query) {
  for (BorderStyle border : {BorderStyle::None, BorderStyle::FixedSingle, BorderStyle::Sizable,
                             BorderStyle::FixedDialog, BorderStyle::ToolWindow}) {
    view::FormWindow probe(windowFlagsFor(border, true));
    // Every probe but Sizable is fixed at 100 by 100 pixels; winId then makes the native window
    // the query inspects.
    if (border != BorderStyle::Sizable) probe.setFixedSize(100, 100);
    probe.winId();  // the native window, never mapped
    if (!probe.windowHandle()) continue;
    if (const std::optional<QMargins> margins = query(*probe.windowHandle()))
      context_.rt.setFrameMetrics(border, frameMetricsOf(*margins, context_.units));
  }
}

QWidget* View::windowOf(const Form& form) const {
  return context_.bindings.window(form);
}

QWidget* View::widgetOf(const Control& control) const {
  return context_.bindings.widget(control);
}

void View::placeAgain(QWidget& window) {
  const view::Target target = context_.bindings.targetOf(&window);
  // Only a form's own window is placed again; a control's widget or an unbound widget is ignored.
  if (!target.form || target.control) return;
  view::WritingWidgets writing(context_);
  mirror_.form(*target.form, Property::Geometry);
}

void View::formCreated(Form& form) {
  view::WritingWidgets writing(context_);
  auto* window = new view::FormWindow(view::withTitleBarButtons(windowFlagsOf(form), form));
  window->setObjectName(QString::fromStdString(form.name()));
  view::applyWindowIcon(*window, form, context_.programFolder);
  // Windows already deleted are pruned first, so the list does not grow with every discarded form.
  windows_.removeIf([](const QPointer<QWidget>& gone) { return gone.isNull(); });
  windows_.append(window);
  context_.bindings.bindForm(form, window);
  input_.attach(*window);
  new view::FocusMark(context_, *window);
  view::buildMenuBar(context_, form, *window);
  buildControls(form, *window);
  // Written last, once every control widget exists and is bound.
  mirror_.allOf(form);
}

void View::buildControls(Form& form, QWidget& window) {
  for (Control* control : form.controls())
    if (control)
      if (QWidget* widget = view::createControlWidget(*control, &window))
        context_.bindings.bindControl(*control, widget);
  // Containers may be declared after what they hold, so children move in once all exist.
  for (Control* control : form.controls()) {
    QWidget* widget = control ? context_.bindings.widget(*control) : nullptr;
    // A control with no widget, no container or a container without a widget stays on the window.
    Control* container = widget ? control->container() : nullptr;
    if (QWidget* holder = container ? context_.bindings.widget(*container) : nullptr)
      widget->setParent(holder);
  }
  // Qt stacks siblings in the order they came and hands a click to the topmost: the runtime's
  // stacking decides both, as it decides what the user sees.
  for (Control* control : form.stackingOrder())
    if (QWidget* widget = context_.bindings.widget(*control)) widget->raise();
  for (Control* control : form.controls()) {
    QWidget* widget = control ? context_.bindings.widget(*control) : nullptr;
    if (!widget) continue;
    input_.attach(*control, *widget);
    mirror_.allOf(*control);
  }
}

void View::formDiscarded(Form& form) {
  view::WritingWidgets writing(context_);
  // deleteLater defers deletion to the event loop, so a discard raised inside one of this window's
  // events does not delete it under that event.
  if (view::FormWindow* window = context_.bindings.unbindForm(form)) {
    window->hide();
    window->deleteLater();
  }
}

void View::formChanged(Form& form, Property property) {
  view::WritingWidgets writing(context_);
  mirror_.form(form, property);
}

void View::controlChanged(Control& control, Property property) {
  view::WritingWidgets writing(context_);
  mirror_.control(control, property);
}

void View::focusChanged(Form& form, Control* control) {
  view::WritingWidgets writing(context_);
  mirror_.focus(form, control);
}

}  // namespace qkv
