#pragma once
// HTTP on libcurl's multi interface, driven by Qt's event loop on the loop's own thread: a socket
// notifier for each socket curl watches and one timer for curl's time-outs. No thread waits on
// the network and nothing waits inside a call; answers are handed to the runtime's loop through
// `post`. A request that ends early (its caller lets it go, its deadline passes, its cap is
// reached) is taken out of curl at once, which closes its connection, and connections are never
// kept for a later request: no server can hold the program's connections.

#include <QTimer>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "platform/http.h"
#include "platform/linux/desktop/curl_transfer.h"

class QSocketNotifier;

namespace qkv {

class CurlHttp : public Http {
 public:
  using Post = std::function<void(std::function<void()>)>;
  explicit CurlHttp(Post post, std::chrono::milliseconds deadline = std::chrono::seconds(5),
                    CurlTestHooks hooks = {});
  // Requests still on their way end unanswered.
  ~CurlHttp() override;
  CurlHttp(const CurlHttp&) = delete;
  CurlHttp& operator=(const CurlHttp&) = delete;

  HttpRequest get(const std::string& url, const std::string& userAgent, HttpVia via,
                  HttpSizeCap cap, Done done) override;
  HttpRequest postForm(const std::string& url, const std::string& userAgent, const Fields& fields,
                       HttpVia via, HttpSizeCap cap, Done done) override;

 private:
  struct Running {
    std::unique_ptr<CurlTransfer> transfer;
    Done done;
    std::shared_ptr<bool> wanted;  // false once its caller let it go
  };
  struct Watch {
    QSocketNotifier* read = nullptr;
    QSocketNotifier* write = nullptr;
  };

  HttpRequest send(CurlRequest request, Done done);
  static int watchSocket(CURL* easy, curl_socket_t socket, int what, void* self, void*);
  static int setTimer(CURLM* multi, long milliseconds, void* self);
  void watch(curl_socket_t socket, int what);
  void unwatch(curl_socket_t socket);
  void act(curl_socket_t socket, int events);
  void answerFinished();
  void drop(std::uint64_t number);

  Post post_;
  std::chrono::milliseconds deadline_;
  CurlTestHooks hooks_;
  CURLM* multi_ = nullptr;
  QTimer timer_;  // curl's one time-out
  std::map<curl_socket_t, Watch> watches_;
  std::map<std::uint64_t, Running> running_;  // by request number
  std::uint64_t lastNumber_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // for handles that outlive us
};

}  // namespace qkv
