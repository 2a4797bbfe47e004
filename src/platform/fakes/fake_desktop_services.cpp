/*
 * Recording fakes: each service logs what it was asked to its own channel and keeps just enough
 * state for a test to check. The clipboard and HTTP fakes deliver their callbacks through the
 * posting function they were given. They guard each posted closure, so a leave, a new join, a
 * cancel or the fake's destruction in between drops it.
 */
#include "platform/fakes/fake_desktop_services.h"

#include "runtime/form.h"

namespace qkv {

namespace {
Text number(long long n) {
  return textOf(n);
}
Text path(const std::filesystem::path& p) {
  return fromUtf8(p.string());
}
}  // namespace

bool FakeShell::open(TextView target) {
  log_.record("shell", u"open " + Text(target));
  return succeed;
}
bool FakeShell::startProgram(const std::filesystem::path& program,
                             const std::vector<Text>& arguments) {
  Text detail = u"start " + path(program);
  for (const Text& argument : arguments) detail += u" " + argument;
  log_.record("shell", detail);
  return succeed;
}
bool FakeShell::searchFolder(const std::filesystem::path& folder) {
  log_.record("shell", u"search " + path(folder));
  return succeed;
}

bool FakeDisplay::changeMode(const ScreenMode& mode) {
  // The log line is written first, so a refused change is still recorded, and a refusal leaves the
  // mode as it was.
  log_.record("display", (offersModes ? u"change " : u"refuse ") + number(mode.width) + u"x" +
                             number(mode.height) + u"@" + number(mode.refreshHz));
  if (!offersModes) return false;
  mode_ = mode;
  changed_ = true;
  return true;
}
void FakeDisplay::restoreMode() {
  // Without a change since the last restore nothing is logged, so a second restore is silent.
  if (!changed_) return;
  log_.record("display", u"restore");
  mode_ = original;
  changed_ = false;
}

void FakeDesktop::hide(Color backdrop) {
  log_.record("desktop", u"hide " + number(backdrop));
  hidden_ = true;
}
void FakeDesktop::show() {
  log_.record("desktop", u"show");
  hidden_ = false;
}

void FakeDesktop::offerBackdropColor() {
  log_.record("desktop", u"offer colour");
}

void FakePointer::moveTo(int x, int y) {
  log_.record("pointer", u"move " + number(x) + u" " + number(y));
}
void FakePointer::confine(const ScreenRect& r, std::string_view owner) {
  // A new confinement replaces the owner without logging a release of the old one.
  owner_ = std::string(owner);
  log_.record("pointer", u"confine " + number(r.left) + u" " + number(r.top) + u" " +
                             number(r.right) + u" " + number(r.bottom) + u" " + fromUtf8(owner));
}
void FakePointer::release(std::string_view owner) {
  // A release by another window, or one made while nothing is confined, is ignored and not logged.
  if (owner_.empty() || owner_ != owner) return;
  releaseAll();
}
void FakePointer::releaseAll() {
  if (owner_.empty()) return;
  log_.record("pointer", u"release " + fromUtf8(owner_));
  owner_.clear();
}
void FakePointer::setBusy(bool busy) {
  log_.record("pointer", busy ? u"busy" : u"normal");
}

void FakeClipboard::setText(TextView text) {
  log_.record("clipboard", u"set " + Text(text));
  text_ = Text(text);
  // Setting text drops any picture the clipboard held.
  picture_.reset();
  changed();
}
void FakeClipboard::join(Notice notice) {
  log_.record("clipboard", u"join");
  // Each join bumps the generation, so a notice posted for an earlier join is dropped; the notice
  // then runs right away, once, for the current content.
  ++generation_;
  joined_ = true;
  notice_ = std::move(notice);
  if (notice_) notice_();
}
void FakeClipboard::leave() {
  if (!joined_) return;
  log_.record("clipboard", u"leave");
  ++generation_;
  joined_ = false;
  notice_ = nullptr;
}
void FakeClipboard::copy(std::optional<Text> text, std::optional<Bitmap> picture) {
  text_ = std::move(text);
  picture_ = std::move(picture);
  changed();
}
void FakeClipboard::changed() {
  if (!joined_) return;
  // Example: a copy posts at generation 1, then a leave and a new join raise it to 3; the posted
  // closure still holds 1 and does nothing.
  post_([this, generation = generation_] {
    if (joined_ && generation == generation_ && notice_) notice_();
  });
}

void FakeTray::add(TextView toolTip) {
  log_.record("tray", u"add " + Text(toolTip));
  present_ = true;
}
void FakeTray::remove() {
  log_.record("tray", u"remove");
  present_ = false;
}
void FakeTray::setMenu(std::vector<TrayMenuEntry> entries) {
  log_.record("tray", u"menu " + number(static_cast<long long>(entries.size())));
  menu = std::move(entries);
}

bool FakePrinter::print(TextView text, double) {
  log_.record("printer", u"print " + Text(text));
  // The job is logged even when it fails.
  return present && !jobsFail;
}

HttpRequest FakeHttp::get(const std::string& url, const std::string& userAgent, HttpVia how,
                          HttpSizeCap, Done done) {
  log_.record("http", fromUtf8("GET " + url + " " + userAgent));
  via[url] = how;
  return answer(url, std::move(done));
}
HttpRequest FakeHttp::postForm(const std::string& url, const std::string& userAgent,
                               const Fields& fields, HttpVia how, HttpSizeCap, Done done) {
  via[url] = how;
  std::string body;
  // Fields are joined as key=value pairs separated by &, in their iteration order and with no
  // escaping.
  for (const auto& [key, value] : fields) body += (body.empty() ? "" : "&") + key + "=" + value;
  log_.record("http", fromUtf8("POST " + url + " " + userAgent + " " + body));
  return answer(url, std::move(done));
}
HttpRequest FakeHttp::answer(const std::string& url, Done done) {
  const int number = ++requests_;
  open_[number] = url;
  // A silent URL posts nothing and stays in open_ until the handle's action erases it.
  if (!silent.contains(url)) {
    auto it = answers.find(url);
    HttpAnswer result =
        it == answers.end() ? HttpAnswer{.failure = HttpFailure::HostNotFound} : it->second;
    post_([this, alive = alive_, number, done = std::move(done), result] {
      // Erasing succeeds only once, so done runs at most once and never after the request was
      // cancelled or the fake destroyed.
      if (*alive && open_.erase(number)) done(result);
    });
  }
  return HttpRequest([this, alive = alive_, number] {
    if (*alive) open_.erase(number);
  });
}
FakeHttp::~FakeHttp() {
  *alive_ = false;
}
std::vector<std::string> FakeHttp::open() const {
  std::vector<std::string> urls;
  // The URLs come in request-number order, and a URL asked for twice appears twice.
  for (const auto& [number, url] : open_) urls.push_back(url);
  return urls;
}

std::optional<Text> FakeSaveDialog::ask(TextView defaultName) {
  log_.record("save-dialog", u"ask " + Text(defaultName));
  // A queued empty answer is also a cancel.
  if (answers.empty()) return std::nullopt;
  auto answer = answers.front();
  answers.pop_front();
  return answer;
}

void FakeWindowSystem::setTopMost(Form& form, TopMost mode) {
  log_.record("window",
              u"topmost " + fromUtf8(form.name()) + u" " + number(static_cast<int>(mode)));
}
void FakeWindowSystem::setShape(Form& form, const Region* region) {
  log_.record("window",
              u"shape " + fromUtf8(form.name()) + u" " +
                  (region ? number(static_cast<long long>(region->runs.size())) : u"none"));
}
void FakeWindowSystem::beginDrag(Form& form) {
  log_.record("window", u"drag " + fromUtf8(form.name()));
}
// Integer division truncates: a left of 100 and an x of 40 give 140 twips, which is pixel 9.
std::pair<int, int> FakeWindowSystem::clientToScreen(Form& form, int xTwips, int yTwips) {
  // The fake screen: 15 twips a pixel, the client area where the outer frame says.
  return {(form.left() + xTwips) / 15, (form.top() + yTwips) / 15};
}

bool FakeMailComposer::sendMessageInFront() {
  log_.record("mail", composerInFront ? u"send" : u"nothing in front");
  return composerInFront;
}

}  // namespace qkv
