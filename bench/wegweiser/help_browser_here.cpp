/*
 * Runs the help browser inside this process. Services owns the Qt loop backend, the runtime, real
 * Linux audio, the fakes, the view and the page host. Its constructor connects them and starts
 * Wegweiser. HelpBrowserHere then drives the window from outside: typeAddress sets the address box
 * inside the runtime, pressEnter sends Qt key events to the focused control's widget, and
 * runTheLoop pumps Qt's events for a fixed time.
 */
#include "help_browser_here.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>

#include "helpbrowser/help_browser.h"
#include "platform/linux/desktop/drive_runtime.h"
#include "platform/linux/desktop/program_end.h"
#include "platform/linux/desktop/qt_loop_backend.h"
#include "platform/linux/linux_audio.h"
#include "platform/platform.h"
#include "view/qt_window_system.h"

namespace bench {

struct HelpBrowserHere::Services {
  // Members are built in the order they are declared, not in the order written here. The backend
  // comes before rt, log before every fake that takes it, and rt before view, view before windows,
  // and all of these before platform. The clipboard and HTTP fakes post their tasks onto the
  // runtime's loop through the captured this.
  explicit Services(const std::filesystem::path& folder)
      : rt(backend),
        shell(log),
        display(log),
        desktop(log),
        pointer(log),
        clipboard(log, [this](std::function<void()> task) { rt.loop().post(std::move(task)); }),
        tray(log),
        printer(log),
        http(log, [this](std::function<void()> task) { rt.loop().post(std::move(task)); }),
        saveDialog(log),
        folders(folder, folder),
        mail(log),
        view(rt, folder),
        windows(view),
        platform{audio.sound(), audio.speech(), shell,   display,  desktop,
                 pointer,       clipboard,      tray,    printer,  http,
                 saveDialog,    folders,        windows, pictures, mail},
        pages(folder, qkv::wegweiser::kUserAgent) {
    rt.log().keepNothing();
    log.keepNothing();
    qkv::driveRuntime(backend, rt);
    qkv::connectProgramEnd(rt, *QCoreApplication::instance());
    qkv::installPlatform(&platform);
    rt.setViewHooks(&view);
    qkv::wegweiser::installPages(rt, pages);
    // Comes last, once the platform, the view hooks and the pages are installed. The empty
    // callback asks for nothing when it is done.
    qkv::wegweiser::startWegweiser(rt, [] {});
  }
  // Clears the view hooks and the installed platform before the members they point at are
  // destroyed.
  ~Services() {
    rt.setViewHooks(nullptr);
    qkv::installPlatform(nullptr);
  }

  qkv::QtLoopBackend backend;
  qkv::Runtime rt;
  qkv::LinuxAudio audio;
  qkv::EventLog log{[] { return 0.0; }};
  qkv::FakeShell shell;
  qkv::FakeDisplay display;
  qkv::FakeDesktop desktop;
  qkv::FakePointer pointer;
  qkv::FakeClipboard clipboard;
  qkv::FakeTray tray;
  qkv::FakePrinter printer;
  qkv::FakeHttp http;
  qkv::FakeSaveDialog saveDialog;
  qkv::FixedFolders folders;
  qkv::FakePictures pictures;
  qkv::FakeMailComposer mail;
  qkv::View view;
  qkv::QtWindowSystem windows;
  qkv::Platform platform;
  qkv::BrowsingPageHost pages;
};

HelpBrowserHere::HelpBrowserHere(const std::filesystem::path& folder)
    : services_(std::make_unique<Services>(folder)) {}

HelpBrowserHere::~HelpBrowserHere() = default;

void HelpBrowserHere::waitForTheGreeting() {
  // Waits half a second beyond the greeting's 10 s.
  runTheLoop(10.5);
}

void HelpBrowserHere::typeAddress(const std::string& address) {
  auto& w = window();
  // The focus and the text are set inside rt.run. processEvents afterwards lets Qt handle whatever
  // events those changes queued.
  services_->rt.run([&] {
    w.Text1.setFocus();
    w.Text1.setText(qkv::fromUtf8(address));
  });
  QCoreApplication::processEvents();
}

void HelpBrowserHere::pressEnter() {
  qkv::Runtime& rt = services_->rt;
  // With no focused control, or no widget for it, Enter is dropped without notice.
  QWidget* focused = rt.focused() ? services_->view.widgetOf(*rt.focused()) : nullptr;
  if (!focused) return;
  // The key event carries "\r" as its text as well as Key_Return, for widgets that read the text
  // instead of the key.
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
  QApplication::sendEvent(focused, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r");
  QApplication::sendEvent(focused, &release);
}

qkv::Runtime& HelpBrowserHere::runtime() {
  return services_->rt;
}

qkv::wegweiser::Form1& HelpBrowserHere::window() {
  return services_->rt.form<qkv::wegweiser::Form1>();
}

qkv::view::PageView& HelpBrowserHere::largeBrowser() {
  // Looks up the widget for the window's Browser control and casts it to PageView.
  return *dynamic_cast<qkv::view::PageView*>(services_->view.widgetOf(window().Browser));
}

qkv::FakeHttp& HelpBrowserHere::http() {
  return services_->http;
}

void runTheLoop(double seconds) {
  QElapsedTimer timer;
  timer.start();
  // Each pass handles events for at most 20 ms before the clock is checked again.
  while (timer.elapsed() < seconds * 1000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

}  // namespace bench
