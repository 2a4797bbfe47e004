// The help browser in this process, with the real view on Qt's offscreen platform and real
// services: after the greeting, Enter on "Weiter >>" and then Enter in the address box with the
// help index's path, each timed from the key to the page drawn (its text laid out and painted).
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTextDocument>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench.h"
#include "helpbrowser/help_browser.h"
#include "helpbrowser/help_browser_window.h"
#include "platform/fakes/fake_desktop_services.h"
#include "platform/linux/desktop/drive_runtime.h"
#include "platform/linux/desktop/program_end.h"
#include "platform/linux/desktop/qt_loop_backend.h"
#include "platform/linux/linux_audio.h"
#include "platform/platform.h"
#include "view/page_view.h"
#include "view/qt_window_system.h"
#include "view/view.h"

namespace bench {

namespace {

void waitFor(double seconds) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < seconds * 1000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Presses Enter on the focused control's widget and waits until the large browser has drawn the
// help index; milliseconds from the key to the painted page.
double enterUntilDrawn(qkv::Runtime& rt, qkv::View& view, qkv::wegweiser::Form1& w) {
  auto* page = dynamic_cast<qkv::view::PageView*>(view.widgetOf(w.Browser));
  QWidget* focused = rt.focused() ? view.widgetOf(*rt.focused()) : nullptr;
  if (!page || !focused) return -1;
  page->showPicture({});  // the page from before does not count
  QElapsedTimer timer;
  timer.start();
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
  QApplication::sendEvent(focused, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r");
  QApplication::sendEvent(focused, &release);
  while (!(page->showsHtml() &&
           page->html().document()->toPlainText().contains("Programmbeschreibung"))) {
    if (timer.elapsed() > 5000) return -1;
    QCoreApplication::processEvents();
  }
  const double loaded = static_cast<double>(timer.nsecsElapsed()) / 1e6;
  page->grab();  // lays the page out and paints it
  const double drawn = static_cast<double>(timer.nsecsElapsed()) / 1e6;
  std::fprintf(stderr, "  page set %.1f ms, drawn %.1f ms\n", loaded, drawn);
  return drawn;
}

}  // namespace

int pageDrawing() {
  qkv::QtLoopBackend backend;
  qkv::Runtime rt(backend);
  rt.log().keepNothing();
  qkv::driveRuntime(backend, rt);
  qkv::connectProgramEnd(rt, *QCoreApplication::instance());
  const std::filesystem::path folder = QKV_PROGRAM_DIR;
  qkv::LinuxAudio audio;
  qkv::EventLog log([] { return 0.0; });
  log.keepNothing();
  qkv::FakeShell shell(log);
  qkv::FakeDisplay display(log);
  qkv::FakeDesktop desktop(log);
  qkv::FakePointer pointer(log);
  qkv::FakeClipboard clipboard(
      log, [&rt](std::function<void()> task) { rt.loop().post(std::move(task)); });
  qkv::FakeTray tray(log);
  qkv::FakePrinter printer(log);
  qkv::FakeHttp http(log, [&rt](std::function<void()> task) { rt.loop().post(std::move(task)); });
  qkv::FakeSaveDialog saveDialog(log);
  qkv::FixedFolders folders(folder, folder);
  qkv::FakePictures pictures;
  qkv::FakeMailComposer mail(log);
  qkv::View view(rt, folder);
  qkv::QtWindowSystem windows(view);
  qkv::Platform services{audio.sound(), audio.speech(), shell,   display,  desktop,
                         pointer,       clipboard,      tray,    printer,  http,
                         saveDialog,    folders,        windows, pictures, mail};
  qkv::installPlatform(&services);
  rt.setViewHooks(&view);
  qkv::BrowsingPageHost pages(folder, qkv::wegweiser::kUserAgent);
  qkv::wegweiser::installPages(rt, pages);
  qkv::wegweiser::startWegweiser(rt, [] {});

  std::printf("page: waiting for the greeting (10 s)...\n");
  waitFor(10.5);
  auto& w = rt.form<qkv::wegweiser::Form1>();
  std::vector<double> times{enterUntilDrawn(rt, view, w)};
  const QString index = QString::fromStdString((folder / "hilfe1" / "Index.html").string());
  for (int i = 0; i < 20; ++i) {
    rt.run([&] {
      w.Text1.setFocus();
      w.Text1.setText(index.toStdU16String());
    });
    QCoreApplication::processEvents();
    times.push_back(enterUntilDrawn(rt, view, w));
  }
  rt.setViewHooks(nullptr);
  qkv::installPlatform(nullptr);
  if (std::find(times.begin(), times.end(), -1.0) != times.end()) {
    std::printf("page: the help index was not drawn within 5 s\n");
    return 1;
  }
  std::vector<double> sorted = times;
  std::sort(sorted.begin(), sorted.end());
  const double worst = sorted.back();
  const bool ok = worst <= 100;
  std::printf(
      "page: Enter on \"Weiter >>\" to the help index drawn: %.1f ms; Enter in the address "
      "box, 20 times: median %.1f ms, worst %.1f ms (target <= 100 ms): %s\n",
      times.front(), sorted[sorted.size() / 2], worst, ok ? "ok" : "MISSED");
  return ok ? 0 : 1;
}

}  // namespace bench
