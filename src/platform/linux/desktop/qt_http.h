#pragma once
// HTTP on Qt Network: straight to the server (no proxy, whatever the environment says), nothing
// cached, each request ended by an overall deadline and by its size cap while the body arrives.
// Answers are handed to the runtime's loop through `post`; the caller never waits. A request
// that ends early is aborted through Qt's own path, which closes its connection at once.

#include <QNetworkAccessManager>
#include <chrono>
#include <functional>

#include "platform/http.h"

class QNetworkReply;
class QNetworkRequest;

namespace qkv {

class QtHttp : public Http {
 public:
  using Post = std::function<void(std::function<void()>)>;
  explicit QtHttp(Post post, std::chrono::milliseconds deadline = std::chrono::seconds(5));
  HttpRequest get(const std::string& url, const std::string& userAgent, HttpSizeCap cap,
                  Done done) override;
  HttpRequest postForm(const std::string& url, const std::string& userAgent, const Fields& fields,
                       HttpSizeCap cap, Done done) override;

 private:
  QNetworkRequest request(const std::string& url, const std::string& userAgent) const;
  HttpRequest follow(QNetworkReply* reply, HttpSizeCap cap, Done done);

  Post post_;
  std::chrono::milliseconds deadline_;
  QNetworkAccessManager manager_;
};

}  // namespace qkv
