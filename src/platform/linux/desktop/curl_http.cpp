/*
 * Runs HTTP requests on a libcurl multi handle, with Qt socket notifiers and one single-shot timer
 * doing curl's waiting. curl names the sockets to watch through watchSocket and its next time-out
 * through setTimer. Each notifier or timer event goes to act, which lets curl advance and then has
 * answerFinished collect finished transfers. Each request gets a number that is both its key in
 * running_ and its easy handle's private pointer. Answers go out through post_ and reach their
 * callback only while the request's wanted flag is still true.
 */
#include "platform/linux/desktop/curl_http.h"

#include <QSocketNotifier>
#include <mutex>

namespace qkv {

namespace {

// A notifier may be told to go inside its own signal: it falls silent at once and goes later.
void retire(QSocketNotifier*& notifier) {
  if (!notifier) return;
  notifier->setEnabled(false);
  notifier->deleteLater();
  notifier = nullptr;
}

}  // namespace

CurlHttp::CurlHttp(Post post, std::chrono::milliseconds deadline, CurlTestHooks hooks)
    : post_(std::move(post)), deadline_(deadline), hooks_(std::move(hooks)) {
  static std::once_flag initialised;
  // curl_global_init runs once per process, however many instances are built.
  std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  multi_ = curl_multi_init();
  curl_multi_setopt(multi_, CURLMOPT_SOCKETFUNCTION, &CurlHttp::watchSocket);
  curl_multi_setopt(multi_, CURLMOPT_SOCKETDATA, this);
  curl_multi_setopt(multi_, CURLMOPT_TIMERFUNCTION, &CurlHttp::setTimer);
  curl_multi_setopt(multi_, CURLMOPT_TIMERDATA, this);
  timer_.setSingleShot(true);
  // A timer tick tells curl that its time-out has passed, not that a socket is ready.
  QObject::connect(&timer_, &QTimer::timeout, [this] { act(CURL_SOCKET_TIMEOUT, 0); });
}

CurlHttp::~CurlHttp() {
  *alive_ = false;
  while (!running_.empty()) drop(running_.begin()->first);
  // The callbacks are cleared first so that the cleanup cannot call into watches_ or timer_ while
  // this object is being torn down.
  curl_multi_setopt(multi_, CURLMOPT_SOCKETFUNCTION, nullptr);
  curl_multi_setopt(multi_, CURLMOPT_TIMERFUNCTION, nullptr);
  curl_multi_cleanup(multi_);
  // Notifiers still here are deleted at once, not through deleteLater, since no signal of theirs
  // is running now.
  for (auto& [socket, watch] : watches_) {
    delete watch.read;
    delete watch.write;
  }
}

HttpRequest CurlHttp::get(const std::string& url, const std::string& userAgent, HttpVia via,
                          HttpSizeCap cap, Done done) {
  return send({"GET", url, userAgent, {}, via, cap, deadline_}, std::move(done));
}

HttpRequest CurlHttp::postForm(const std::string& url, const std::string& userAgent,
                               const Fields& fields, HttpVia via, HttpSizeCap cap, Done done) {
  return send({"POST", url, userAgent, urlEncodedForm(fields), via, cap, deadline_},
              std::move(done));
}

// curl starts the transfer at the timer's next tick, in the loop, never inside this call.
HttpRequest CurlHttp::send(CurlRequest request, Done done) {
  // Numbers start at 1 and only grow, so no two requests of one instance share a key.
  const std::uint64_t number = ++lastNumber_;
  auto transfer = std::make_unique<CurlTransfer>(request, hooks_);
  // The number travels as curl's private pointer and comes back in answerFinished to find the
  // request.
  curl_easy_setopt(transfer->handle(), CURLOPT_PRIVATE, reinterpret_cast<void*>(number));
  auto wanted = std::make_shared<bool>(true);
  CURL* easy = transfer->handle();
  running_[number] = {std::move(transfer), std::move(done), wanted};
  curl_multi_add_handle(multi_, easy);
  // The handle's closure keeps alive_, so a handle let go after this object is gone only clears
  // wanted and does not call drop.
  return HttpRequest([this, alive = alive_, number, wanted] {
    *wanted = false;
    if (*alive) drop(number);
  });
}

// Taking a transfer out of curl before its end closes its connection.
void CurlHttp::drop(std::uint64_t number) {
  const auto found = running_.find(number);
  if (found == running_.end()) return;
  // The transfer is moved out and erased first; it is destroyed at scope end, after its easy
  // handle has left the multi handle.
  const std::unique_ptr<CurlTransfer> transfer = std::move(found->second.transfer);
  running_.erase(found);
  curl_multi_remove_handle(multi_, transfer->handle());
}

int CurlHttp::watchSocket(CURL*, curl_socket_t socket, int what, void* self, void*) {
  auto& http = *static_cast<CurlHttp*>(self);
  if (what == CURL_POLL_REMOVE)
    http.unwatch(socket);
  else
    http.watch(socket, what);
  return 0;
}

void CurlHttp::watch(curl_socket_t socket, int what) {
  Watch& watch = watches_[socket];
  // Each notifier is the context of its own connection, so the connection ends when the notifier
  // is deleted.
  auto notify = [this, socket](QSocketNotifier::Type type, int events) {
    auto* notifier = new QSocketNotifier(socket, type);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier,
                     [this, socket, events] { act(socket, events); });
    return notifier;
  };
  // CURL_POLL_INOUT sets both flags; CURL_POLL_IN alone keeps or creates the read notifier and
  // retires any write notifier.
  const bool read = what == CURL_POLL_IN || what == CURL_POLL_INOUT;
  const bool write = what == CURL_POLL_OUT || what == CURL_POLL_INOUT;
  if (read && !watch.read) watch.read = notify(QSocketNotifier::Read, CURL_CSELECT_IN);
  if (!read) retire(watch.read);
  if (write && !watch.write) watch.write = notify(QSocketNotifier::Write, CURL_CSELECT_OUT);
  if (!write) retire(watch.write);
}

void CurlHttp::unwatch(curl_socket_t socket) {
  const auto found = watches_.find(socket);
  if (found == watches_.end()) return;
  retire(found->second.read);
  retire(found->second.write);
  watches_.erase(found);
}

int CurlHttp::setTimer(CURLM*, long milliseconds, void* self) {
  QTimer& timer = static_cast<CurlHttp*>(self)->timer_;
  if (milliseconds < 0)
    timer.stop();
  else
    timer.start(static_cast<int>(milliseconds));
  return 0;
}

void CurlHttp::act(curl_socket_t socket, int events) {
  int running = 0;
  curl_multi_socket_action(multi_, socket, events, &running);
  answerFinished();
}

void CurlHttp::answerFinished() {
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    CURL* easy = message->easy_handle;
    const CURLcode result = message->data.result;
    char* number = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &number);
    const auto found = running_.find(reinterpret_cast<std::uint64_t>(number));
    if (found == running_.end()) continue;
    // The entry is moved out and erased before anything else runs, so a later drop of the same
    // number finds nothing.
    Running finished = std::move(found->second);
    running_.erase(found);
    curl_multi_remove_handle(multi_, easy);
    HttpAnswer answer = finished.transfer->finish(result);
    finished.transfer.reset();
    // done runs later on the runtime's loop, never inside curl's processing; wanted is checked
    // then, so a request let go after its answer was posted gets no call.
    post_([wanted = finished.wanted, done = std::move(finished.done), answer = std::move(answer)] {
      if (*wanted) done(answer);
    });
  }
}

}  // namespace qkv
