#include "platform/linux/desktop/qt_http.h"

#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <memory>
#include <vector>

namespace qkv {

QtHttp::QtHttp(Post post, std::chrono::milliseconds deadline)
    : post_(std::move(post)), deadline_(deadline) {
  manager_.setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
}

QNetworkRequest QtHttp::request(const std::string& url, const std::string& userAgent) const {
  QNetworkRequest request(QUrl(QString::fromStdString(url)));
  request.setHeader(QNetworkRequest::UserAgentHeader, QByteArray::fromStdString(userAgent));
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
  return request;
}

HttpRequest QtHttp::get(const std::string& url, const std::string& userAgent, HttpSizeCap cap,
                        Done done) {
  return follow(manager_.get(request(url, userAgent)), cap, std::move(done));
}

HttpRequest QtHttp::postForm(const std::string& url, const std::string& userAgent,
                             const Fields& fields, HttpSizeCap cap, Done done) {
  QNetworkRequest form = request(url, userAgent);
  form.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
  return follow(manager_.post(form, QByteArray::fromStdString(urlEncodedForm(fields))), cap,
                std::move(done));
}

namespace {

constexpr qint64 kReadAhead = 64 * 1024;

bool successful(int status) {
  return status >= 200 && status < 300;
}

// One request from start to answer. Whatever ends it first (the last byte, the cap, the deadline,
// an error, the caller letting it go) ends it once: the reply is aborted, which closes its
// connection, and let go, and nothing of it is heard again. The reply's signals hold the transfer
// alive until then.
class Transfer : public std::enable_shared_from_this<Transfer> {
 public:
  Transfer(QNetworkReply* reply, HttpSizeCap cap, Http::Done done, QtHttp::Post post)
      : reply_(reply), cap_(cap), done_(std::move(done)), post_(std::move(post)) {}

  void start(std::chrono::milliseconds deadline) {
    auto self = shared_from_this();
    deadline_ = new QTimer(reply_);  // the reply's child: goes with it
    deadline_->setSingleShot(true);
    listening_ = {
        QObject::connect(deadline_, &QTimer::timeout, reply_, [self] { self->end(false); }),
        QObject::connect(reply_, &QNetworkReply::readyRead, reply_, [self] { self->take(); }),
        QObject::connect(reply_, &QNetworkReply::finished, reply_, [self] { self->takeLast(); }),
    };
    deadline_->start(deadline);
  }

  // The caller's hold on the request: letting go closes it and drops an answer already posted.
  HttpRequest handle() {
    return HttpRequest([transfer = weak_from_this(), wanted = wanted_] {
      *wanted = false;
      if (auto self = transfer.lock()) self->close();
    });
  }

 private:
  // Takes what has arrived; the cap ends the transfer.
  void take() {
    if (over_) return;
    answer_.status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer_.contentType =
        reply_->header(QNetworkRequest::ContentTypeHeader).toString().toStdString();
    const QByteArray bytes = reply_->readAll();
    answer_.body.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (answer_.body.size() <= cap_.bytes) return;
    if (cap_.atCap == HttpSizeCap::AtCap::Fail) return end(false);
    answer_.body.resize(cap_.bytes);
    end(successful(answer_.status));
  }

  void takeLast() {
    take();
    end(reply_->error() == QNetworkReply::NoError && successful(answer_.status));
  }

  void end(bool ok) {
    if (over_) return;
    close();
    answer_.ok = ok;
    if (!ok) answer_.body.clear();
    post_([wanted = wanted_, done = std::move(done_), answer = std::move(answer_)] {
      if (*wanted) done(answer);
    });
  }

  // Only our own connections are cut: Qt's reply reaches its network thread through its own, and
  // its abort needs them to close the connection.
  void close() {
    if (over_) return;
    over_ = true;
    deadline_->stop();
    for (const QMetaObject::Connection& connection : listening_) QObject::disconnect(connection);
    if (reply_->isRunning()) reply_->abort();
    reply_->deleteLater();
  }

  QNetworkReply* reply_;
  HttpSizeCap cap_;
  Http::Done done_;
  QtHttp::Post post_;
  QTimer* deadline_ = nullptr;
  std::vector<QMetaObject::Connection> listening_;
  std::shared_ptr<bool> wanted_ = std::make_shared<bool>(true);
  HttpAnswer answer_;
  bool over_ = false;
};

}  // namespace

HttpRequest QtHttp::follow(QNetworkReply* reply, HttpSizeCap cap, Done done) {
  // Without a bound, Qt's network thread reads a body that arrives faster than it is taken in
  // one unending pass and never gets to an abort: a fast endless body would keep downloading.
  // Bounded, it reads only as far ahead as we have taken.
  reply->setReadBufferSize(kReadAhead);
  auto transfer = std::make_shared<Transfer>(reply, cap, std::move(done), post_);
  transfer->start(deadline_);
  return transfer->handle();
}

}  // namespace qkv
