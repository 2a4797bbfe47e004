#include "platform/linux/desktop/qt_http.h"

#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <memory>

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

void QtHttp::get(const std::string& url, const std::string& userAgent, HttpSizeCap cap, Done done) {
  follow(manager_.get(request(url, userAgent)), cap, std::move(done));
}

void QtHttp::postForm(const std::string& url, const std::string& userAgent, const Fields& fields,
                      HttpSizeCap cap, Done done) {
  QNetworkRequest form = request(url, userAgent);
  form.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
  follow(manager_.post(form, QByteArray::fromStdString(urlEncodedForm(fields))), cap,
         std::move(done));
}

// One request from start to answer. Whatever ends it first (the last byte, the cap, the deadline,
// an error) answers once; the reply is let go and nothing of it is heard again.
void QtHttp::follow(QNetworkReply* reply, HttpSizeCap cap, Done done) {
  struct Transfer {
    QNetworkReply* reply;
    HttpAnswer answer;
    Done done;
    QTimer* deadline;  // the reply's child: goes with it
    bool over = false;
  };
  auto transfer = std::make_shared<Transfer>();
  transfer->reply = reply;
  transfer->deadline = new QTimer(reply);
  transfer->done = std::move(done);
  std::weak_ptr<Transfer> weak = transfer;

  auto statusOf = [](QNetworkReply* r) {
    return r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  };
  // Keeps `transfer` alive until the reply is gone.
  auto finish = [this, transfer](bool ok) {
    if (transfer->over) return;
    transfer->over = true;
    transfer->deadline->stop();
    QNetworkReply* r = transfer->reply;
    QObject::disconnect(r, nullptr, nullptr, nullptr);
    if (r->isRunning()) r->abort();
    r->deleteLater();
    transfer->answer.ok = ok;
    if (!ok) transfer->answer.body.clear();
    HttpAnswer answer = std::move(transfer->answer);
    Done whenDone = std::move(transfer->done);
    post_([whenDone = std::move(whenDone), answer = std::move(answer)] { whenDone(answer); });
  };
  auto success = [statusOf](QNetworkReply* r) {
    const int status = statusOf(r);
    return status >= 200 && status < 300;
  };

  transfer->deadline->setSingleShot(true);
  QObject::connect(transfer->deadline, &QTimer::timeout, reply, [finish] { finish(false); });
  transfer->deadline->start(deadline_);

  // Takes what has arrived; true when the cap ended the transfer (and answered).
  auto takeArrived = [=](Transfer& t) {
    t.answer.status = statusOf(reply);
    t.answer.contentType =
        reply->header(QNetworkRequest::ContentTypeHeader).toString().toStdString();
    const QByteArray bytes = reply->readAll();
    t.answer.body.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (t.answer.body.size() <= cap.bytes) return false;
    if (cap.atCap == HttpSizeCap::AtCap::Fail) {
      finish(false);
    } else {
      t.answer.body.resize(cap.bytes);
      finish(success(reply));
    }
    return true;
  };
  QObject::connect(reply, &QNetworkReply::readyRead, reply, [=] {
    auto t = weak.lock();
    if (t && !t->over) takeArrived(*t);
  });
  QObject::connect(reply, &QNetworkReply::finished, reply, [=] {
    auto t = weak.lock();
    if (!t || t->over || takeArrived(*t)) return;
    finish(reply->error() == QNetworkReply::NoError && success(reply));
  });
}

}  // namespace qkv
