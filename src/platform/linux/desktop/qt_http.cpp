#include "platform/linux/desktop/qt_http.h"

#include <QNetworkProxy>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <vector>

#include "platform/http_response.h"

namespace qkv {

namespace {

// How far a socket reads ahead of the request: what a hostile server can make it hold.
constexpr qint64 kReadAhead = 64 * 1024;
constexpr int kMostRedirects = 5;

bool successful(int status) {
  return status >= 200 && status < 300;
}

bool redirection(int status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// The request's line and headers, and its body. One request a connection, uncached.
QByteArray requestBytes(const std::string& method, const QUrl& url, const std::string& userAgent,
                        const std::string& body) {
  QUrl server = url;
  server.setUserInfo({});
  QByteArray target = url.path(QUrl::FullyEncoded).toUtf8();
  if (target.isEmpty()) target = "/";
  if (url.hasQuery()) target += "?" + url.query(QUrl::FullyEncoded).toUtf8();
  QByteArray bytes = QByteArray::fromStdString(method) + " " + target + " HTTP/1.1\r\n" +
                     "Host: " + server.authority(QUrl::FullyEncoded).toUtf8() + "\r\n" +
                     "User-Agent: " + QByteArray::fromStdString(userAgent) + "\r\n" +
                     "Accept: */*\r\nAccept-Encoding: identity\r\n"
                     "Cache-Control: no-cache\r\nPragma: no-cache\r\nConnection: close\r\n";
  if (method == "POST")
    bytes += "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
             QByteArray::number(static_cast<qulonglong>(body.size())) + "\r\n";
  return bytes + "\r\n" + QByteArray::fromStdString(body);
}

}  // namespace

// One request from start to answer. Whatever ends it first (the end of the response, the cap,
// the deadline, an error, the caller letting it go) ends it once: its socket is aborted, which
// closes the connection, and nothing of it is heard again. The socket's and the timer's signals
// hold the transfer alive until then.
class HttpTransfer : public std::enable_shared_from_this<HttpTransfer> {
 public:
  HttpTransfer(std::string method, QUrl url, std::string userAgent, std::string body,
               HttpSizeCap cap, Http::Done done, QtHttp::Post post, QObject& parent)
      : method_(std::move(method)),
        url_(std::move(url)),
        userAgent_(std::move(userAgent)),
        body_(std::move(body)),
        cap_(cap),
        done_(std::move(done)),
        post_(std::move(post)),
        parent_(parent) {}

  void start(std::chrono::milliseconds deadline) {
    deadline_ = new QTimer(&parent_);
    deadline_->setSingleShot(true);
    timerConnection_ = QObject::connect(deadline_, &QTimer::timeout, deadline_,
                                        [self = shared_from_this()] { self->end(false); });
    deadline_->start(deadline);
    open();
  }

  // The caller's hold on the request: letting go closes it and drops an answer already posted.
  HttpRequest handle() {
    return HttpRequest([transfer = weak_from_this(), wanted = wanted_] {
      *wanted = false;
      if (auto self = transfer.lock()) self->close();
    });
  }

  // Ends it unanswered: its caller let it go, or its http service goes away.
  void close() {
    *wanted_ = false;
    stop();
  }

 private:
  void open() {
    const bool secure = url_.scheme() == "https";
    if (!url_.isValid() || (!secure && url_.scheme() != "http") || url_.host().isEmpty())
      return end(false);
    socket_ = secure ? new QSslSocket(&parent_) : new QTcpSocket(&parent_);
    socket_->setProxy(QNetworkProxy::NoProxy);
    socket_->setReadBufferSize(kReadAhead);
    auto self = shared_from_this();
    QTcpSocket* socket = socket_;
    auto send = [self, socket] {
      if (socket == self->socket_)
        socket->write(requestBytes(self->method_, self->url_, self->userAgent_, self->body_));
    };
    listening_ = {
        QObject::connect(socket, &QAbstractSocket::readyRead, socket, [self] { self->take(); }),
        QObject::connect(socket, &QAbstractSocket::disconnected, socket,
                         [self] { self->takeLast(); }),
        QObject::connect(socket, &QAbstractSocket::errorOccurred, socket,
                         [self](QAbstractSocket::SocketError error) {
                           if (error == QAbstractSocket::RemoteHostClosedError)
                             return self->takeLast();
                           self->end(false);
                         }),
    };
    const quint16 port = static_cast<quint16>(url_.port(secure ? 443 : 80));
    if (secure) {
      auto* tls = static_cast<QSslSocket*>(socket);
      listening_.push_back(QObject::connect(tls, &QSslSocket::encrypted, tls, send));
      tls->connectToHostEncrypted(url_.host(), port);
    } else {
      listening_.push_back(QObject::connect(socket, &QAbstractSocket::connected, socket, send));
      socket->connectToHost(url_.host(), port);
    }
  }

  // Takes what has arrived, as far as the response goes; the cap and the response's end finish it.
  void take() {
    while (!over_ && socket_ && socket_->bytesAvailable() > 0) {
      const QByteArray bytes = socket_->read(kReadAhead);
      reader_.feed(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                   answer_.body);
      answered();
    }
  }

  // The server closed the connection: what it sent before counts.
  void takeLast() {
    take();
    if (over_) return;
    reader_.end();
    answered();
  }

  void answered() {
    if (over_) return;
    answer_.status = reader_.status();
    if (reader_.state() == HttpResponseReader::State::Broken) return end(false);
    if (answer_.body.size() > cap_.bytes) {
      if (cap_.atCap == HttpSizeCap::AtCap::Fail) return end(false);
      answer_.body.resize(cap_.bytes);
      return end(successful(answer_.status));
    }
    if (reader_.state() != HttpResponseReader::State::Done) return;
    if (redirection(answer_.status) && follow()) return;
    end(successful(answer_.status));
  }

  // Goes on to the address a redirection names, on a new connection; false when it may not:
  // too many, to another scheme than http or https, or from https down to http.
  bool follow() {
    const QUrl next = url_.resolved(QUrl(QString::fromStdString(reader_.header("location"))));
    const bool allowed =
        !reader_.header("location").empty() && ++redirects_ <= kMostRedirects &&
        (next.scheme() == "https" || (next.scheme() == "http" && url_.scheme() == "http"));
    if (!allowed) return false;
    // A form posted on is posted again only where the status says so.
    if (answer_.status == 303 ||
        ((answer_.status == 301 || answer_.status == 302) && method_ == "POST")) {
      method_ = "GET";
      body_.clear();
    }
    url_ = next;
    dropSocket();
    reader_ = HttpResponseReader();
    answer_ = HttpAnswer();
    open();
    return true;
  }

  void end(bool ok) {
    if (over_) return;
    stop();
    answer_.ok = ok;
    answer_.status = reader_.status();
    answer_.contentType = reader_.header("content-type");
    if (!ok) answer_.body.clear();
    post_([wanted = wanted_, done = std::move(done_), answer = std::move(answer_)] {
      if (*wanted) done(answer);
    });
  }

  void stop() {
    if (over_) return;
    over_ = true;
    dropSocket();
    QObject::disconnect(timerConnection_);
    deadline_->stop();
    deadline_->deleteLater();
  }

  // Only our own connections are cut; the abort closes the connection at once.
  void dropSocket() {
    if (!socket_) return;
    for (const QMetaObject::Connection& connection : listening_) QObject::disconnect(connection);
    listening_.clear();
    socket_->abort();
    socket_->deleteLater();
    socket_ = nullptr;
  }

  std::string method_;
  QUrl url_;
  std::string userAgent_;
  std::string body_;
  HttpSizeCap cap_;
  Http::Done done_;
  QtHttp::Post post_;
  QObject& parent_;
  QTcpSocket* socket_ = nullptr;
  QTimer* deadline_ = nullptr;
  QMetaObject::Connection timerConnection_;
  std::vector<QMetaObject::Connection> listening_;
  HttpResponseReader reader_;
  HttpAnswer answer_;
  int redirects_ = 0;
  std::shared_ptr<bool> wanted_ = std::make_shared<bool>(true);
  bool over_ = false;
};

QtHttp::QtHttp(Post post, std::chrono::milliseconds deadline)
    : post_(std::move(post)), deadline_(deadline) {}

QtHttp::~QtHttp() {
  for (const auto& transfer : transfers_)
    if (auto alive = transfer.lock()) alive->close();
}

HttpRequest QtHttp::get(const std::string& url, const std::string& userAgent, HttpSizeCap cap,
                        Done done) {
  return send("GET", url, userAgent, {}, cap, std::move(done));
}

HttpRequest QtHttp::postForm(const std::string& url, const std::string& userAgent,
                             const Fields& fields, HttpSizeCap cap, Done done) {
  return send("POST", url, userAgent, urlEncodedForm(fields), cap, std::move(done));
}

HttpRequest QtHttp::send(const std::string& method, const std::string& url,
                         const std::string& userAgent, std::string body, HttpSizeCap cap,
                         Done done) {
  transfers_.remove_if([](const std::weak_ptr<HttpTransfer>& t) { return t.expired(); });
  auto transfer =
      std::make_shared<HttpTransfer>(method, QUrl(QString::fromStdString(url)), userAgent,
                                     std::move(body), cap, std::move(done), post_, sockets_);
  transfers_.push_back(transfer);
  transfer->start(deadline_);
  return transfer->handle();
}

}  // namespace qkv
