#pragma once
// HTTP/1.1 on Qt's sockets, all of it on the event loop's own thread: straight to the server (no
// proxy, whatever the environment says), nothing cached, one connection per request, closed by
// the request's end. Each request is ended by an overall deadline and by its size cap while the
// body arrives; redirects are followed, never from https to http. Answers are handed to the
// runtime's loop through `post`; the caller never waits.
//
// Qt's network access manager is not used: it reads on a thread of its own, which a body that
// arrives faster than it is read keeps busy for good, so that an abort never reaches it and every
// later request waits. Here a request that ends early closes its socket at once, and a socket
// reads only as far ahead as the request has taken.

#include <QObject>
#include <chrono>
#include <functional>
#include <list>
#include <memory>

#include "platform/http.h"

namespace qkv {

class HttpTransfer;

class QtHttp : public Http {
 public:
  using Post = std::function<void(std::function<void()>)>;
  explicit QtHttp(Post post, std::chrono::milliseconds deadline = std::chrono::seconds(5));
  // Requests still on their way end unanswered.
  ~QtHttp() override;
  QtHttp(const QtHttp&) = delete;
  QtHttp& operator=(const QtHttp&) = delete;

  HttpRequest get(const std::string& url, const std::string& userAgent, HttpSizeCap cap,
                  Done done) override;
  HttpRequest postForm(const std::string& url, const std::string& userAgent, const Fields& fields,
                       HttpSizeCap cap, Done done) override;

 private:
  HttpRequest send(const std::string& method, const std::string& url, const std::string& userAgent,
                   std::string body, HttpSizeCap cap, Done done);

  Post post_;
  std::chrono::milliseconds deadline_;
  QObject sockets_;  // the parent of every request's socket and timer
  std::list<std::weak_ptr<HttpTransfer>> transfers_;
};

}  // namespace qkv
