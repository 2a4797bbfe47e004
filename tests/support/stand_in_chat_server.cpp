/*
 * Runs a local HTTP or, with Security::Tls, HTTPS server on the Qt event loop, reading one request
 * per connection. serve() gathers the request whole, records it in log and open_, and hands it to
 * answer(). answer() follows a redirect set for the path first, then the path's own manner or the
 * default one. The replies range from normal ones through stalls, endless and huge bodies to
 * malformed responses. Normal replies serve three chat pages whose posted field "textinhalt" is
 * stored into a channel file, kept in files or under folder, and serve stored files on GET.
 * swallowIpv6 adds raw IPv6 sockets that leave connections unanswered.
 */
#include "stand_in_chat_server.h"

#include <QFile>
#include <QHostAddress>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>
#include <fstream>
#include <iterator>
#include <memory>

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

namespace qkv::testing {

namespace {

// Lowers ASCII letters only; every other byte, UTF-8 included, passes through unchanged.
std::string lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// Finds a header by its lower-case name in a head whose lines end in CRLF. Matching runs on a
// lowered copy, but the value is taken from the original. For "Content-Length:  12" the two blanks
// are skipped and "12" comes back. An absent header gives an empty string, and of repeated headers
// the first wins.
std::string header(const std::string& head, const std::string& name) {
  const std::string lowered = lower(head);
  const std::size_t at = lowered.find("\r\n" + name + ":");
  if (at == std::string::npos) return {};
  // Steps past the CRLF, the name and the colon: 2 + name.size() + 1 bytes.
  std::size_t start = at + 3 + name.size();
  while (start < head.size() && head[start] == ' ') ++start;
  const std::size_t end = head.find("\r\n", start);
  return head.substr(start, end - start);
}

// The length is taken from the body and the reply carries Connection: close, so the client reads
// exactly the body and then expects the end of the connection.
std::string response(int status, const char* reason, const char* type, const std::string& body) {
  return "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\nContent-Type: " + type +
         "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" +
         body;
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// A plus becomes a blank, and a percent sign with two hex digits becomes that byte, so "a%2Bb+c"
// gives "a+b c". A percent sign without two valid digits after it stays as it is.
std::string percentDecoded(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
               hexValue(text[i + 2]) >= 0) {
      out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// disconnectFromHost waits until the written bytes have gone out, so the reply arrives whole
// before the connection ends.
void closeAfterWriting(QTcpSocket* socket, const std::string& bytes) {
  socket->write(bytes.data(), static_cast<qint64>(bytes.size()));
  socket->disconnectFromHost();
}

// Adding 16 to the 15 window bits makes zlib write the gzip wrapper. deflateBound leaves room for
// all the output, so a single deflate with Z_FINISH completes it, and total_out gives the real
// length.
std::string gzipped(const std::string& bytes) {
  z_stream stream{};
  deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
  std::string out(deflateBound(&stream, bytes.size()), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

// Writes what keeps coming as fast as the client reads it, for as long as the connection lasts.
void sendWithoutEnd(QTcpSocket* socket, const std::string& start, const std::string& piece) {
  // The chunk repeats piece until it holds at least 64 KiB. refill adds another whole chunk only
  // when fewer bytes than that wait to be written, so the queue stays bounded while the client
  // keeps reading.
  constexpr qint64 kChunk = 64 * 1024;
  // Shared so the connected lambda, which outlives this call, keeps the chunk alive.
  auto chunk = std::make_shared<std::string>();
  while (static_cast<qint64>(chunk->size()) < kChunk) *chunk += piece;
  socket->write(start.data(), static_cast<qint64>(start.size()));
  auto refill = [socket, chunk] {
    if (socket->bytesToWrite() < kChunk)
      socket->write(chunk->data(), static_cast<qint64>(chunk->size()));
  };
  QObject::connect(socket, &QTcpSocket::bytesWritten, socket, refill);
  refill();
}

// As fast as the client reads them: `bytes` chunks of one byte each, the last chunk, the end.
void sendTinyChunks(QTcpSocket* socket, std::size_t bytes) {
  constexpr qint64 kAhead = 64 * 1024;
  // Each "1\r\nx\r\n" is one chunk carrying one byte, six bytes on the wire, so writing chunks * 6
  // bytes of the batch sends that many chunks.
  static const std::string batch = [] {
    std::string chunks;
    for (int i = 0; i < 1000; ++i) chunks += "1\r\nx\r\n";
    return chunks;
  }();
  socket->write(
      "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nTransfer-Encoding: chunked\r\n\r\n");
  auto left = std::make_shared<std::size_t>(bytes);
  auto refill = [socket, left] {
    // For bytes 2500, the loop sends 1000, 1000 and 500 chunks, then the last chunk, then closes.
    // It pauses whenever 64 KiB are queued and resumes on bytesWritten.
    while (*left > 0 && socket->bytesToWrite() < kAhead) {
      const std::size_t chunks = std::min<std::size_t>(*left, 1000);
      socket->write(batch.data(), static_cast<qint64>(chunks * 6));
      *left -= chunks;
      if (*left == 0) {
        socket->write("0\r\n\r\n");
        socket->disconnectFromHost();
      }
    }
  };
  QObject::connect(socket, &QTcpSocket::bytesWritten, socket, refill);
  refill();
}

// The key's path is the certificate's path with "certificate" replaced by "key". VerifyNone means
// clients are never asked for a certificate.
QSslConfiguration tlsConfiguration() {
  QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
  QFile certificate(QString::fromStdString(qkv::testing::StandInChatServer::certificateFile()));
  QFile key(QString::fromStdString(qkv::testing::StandInChatServer::certificateFile())
                .replace("certificate", "key"));
  certificate.open(QIODevice::ReadOnly);
  key.open(QIODevice::ReadOnly);
  configuration.setLocalCertificate(QSslCertificate(&certificate, QSsl::Pem));
  configuration.setPrivateKey(QSslKey(&key, QSsl::Rsa, QSsl::Pem));
  configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
  return configuration;
}

}  // namespace

// Splits at each "&", then each pair at its first "=". A pair without "=" gets an empty value,
// empty pairs are skipped, and a later duplicate overwrites an earlier one. For "a=1&b&&a=x%20y"
// the result is a: "x y" and b: "". An empty body gives no fields.
std::map<std::string, std::string> decodeForm(const std::string& body) {
  std::map<std::string, std::string> fields;
  std::size_t start = 0;
  while (start <= body.size()) {
    std::size_t end = body.find('&', start);
    if (end == std::string::npos) end = body.size();
    const std::string pair = body.substr(start, end - start);
    const std::size_t equals = pair.find('=');
    if (!pair.empty())
      fields[percentDecoded(pair.substr(0, equals))] =
          equals == std::string::npos ? "" : percentDecoded(pair.substr(equals + 1));
    start = end + 1;
  }
  return fields;
}

// With TLS, each connection first passes a handshake with the configuration above. Reading
// serverPort back after listen means port 0 takes the one the system chose, which base() and
// swallowIpv6 then use.
StandInChatServer::StandInChatServer(quint16 port, Security security) : security_(security) {
  if (security == Security::Tls) {
    auto tls = std::make_unique<QSslServer>();
    tls->setSslConfiguration(tlsConfiguration());
    server_ = std::move(tls);
  } else {
    server_ = std::make_unique<QTcpServer>();
  }
  server_->listen(QHostAddress::LocalHost, port);
  port_ = server_->serverPort();
  // A TLS connection is pending once its handshake is done.
  QObject::connect(server_.get(), &QTcpServer::pendingConnectionAvailable, this, [this] {
    while (QTcpSocket* socket = server_->nextPendingConnection()) serve(socket);
  });
}

// Closes only the raw descriptors from swallowIpv6; the Qt server goes with server_.
StandInChatServer::~StandInChatServer() {
  for (const int descriptor : swallowing_) ::close(descriptor);
}

std::string StandInChatServer::certificateFile() {
  return QKV_TEST_SUPPORT_DIR "/tls/stand_in_certificate.pem";
}

// A listener whose queue of connections is full and never taken drops each new attempt unanswered.
bool StandInChatServer::swallowIpv6() {
  // Each descriptor enters swallowing_ as soon as it exists. The destructor therefore closes it
  // even when a later step fails and false comes back.
  const int listener = ::socket(AF_INET6, SOCK_STREAM, 0);
  if (listener < 0) return false;
  swallowing_.push_back(listener);
  const int one = 1;
  ::setsockopt(listener, IPPROTO_IPV6, IPV6_V6ONLY, &one, sizeof one);
  sockaddr_in6 address{};
  address.sin6_family = AF_INET6;
  address.sin6_addr = in6addr_loopback;
  address.sin6_port = htons(port_);
  if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener, 0) != 0)
    return false;
  // With a backlog of 0 and two connections that nobody ever accepts, the queue is full, so later
  // attempts on ::1 at this port get no answer.
  for (int i = 0; i < 2; ++i) {
    const int filler = ::socket(AF_INET6, SOCK_STREAM | SOCK_NONBLOCK, 0);
    if (filler < 0) return false;
    swallowing_.push_back(filler);
    ::connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof address);
  }
  return true;
}

// A connection whose request has not fully arrived counts under the empty path.
std::size_t StandInChatServer::openConnections(const std::string& path) const {
  std::size_t count = 0;
  for (const auto& [socket, asked] : open_) count += asked == path ? 1 : 0;
  return count;
}

// Lookup needs the exact lower-case name; any other spelling gives nothing.
std::optional<StandInChatServer::Manner> StandInChatServer::mannerNamed(const std::string& name) {
  static const std::map<std::string, Manner> kNames = {{"normal", Manner::Normal},
                                                       {"silent", Manner::Silent},
                                                       {"delayed", Manner::Delayed},
                                                       {"drip", Manner::Drip},
                                                       {"endless", Manner::Endless},
                                                       {"huge", Manner::Huge},
                                                       {"truncated", Manner::Truncated},
                                                       {"garbage", Manner::Garbage},
                                                       {"error", Manner::ServerError},
                                                       {"maintenance", Manner::Maintenance},
                                                       {"reset", Manner::Reset},
                                                       {"gzip", Manner::Gzip},
                                                       {"barelf", Manner::BareLf},
                                                       {"twolengths", Manner::TwoLengths},
                                                       {"endlesshead", Manner::EndlessHead},
                                                       {"continues", Manner::Continues},
                                                       {"unnotified", Manner::Unnotified},
                                                       {"tinychunks", Manner::TinyChunks}};
  const auto found = kNames.find(name);
  if (found == kNames.end()) return std::nullopt;
  return found->second;
}

std::string StandInChatServer::base() const {
  return (security_ == Security::Tls ? "https://127.0.0.1:" : "http://127.0.0.1:") +
         std::to_string(port_);
}

// Closing the listener refuses new connections, while those already open go on. listenAgain binds
// the same port again and reports whether that worked.
void StandInChatServer::refuse() {
  server_->close();
}
bool StandInChatServer::listenAgain() {
  return server_->listen(QHostAddress::LocalHost, port_);
}

// Any other path gives an empty string, which answerNormally takes to mean no chat page.
std::string StandInChatServer::channelFileOf(const std::string& pagePath) {
  if (pagePath == "/kv/chat1.php") return "/kv/k1/c1.txt";
  if (pagePath == "/kv/chat2.php") return "/kv/k1/c2.txt";
  if (pagePath == "/kv/chat3.php") return "/kv/k1/chat3.txt";
  return {};
}

// The form posts back to the same page, and its field "textinhalt" is the one answerNormally
// stores.
std::string StandInChatServer::pageHtml(const std::string& pagePath) {
  return "<html><head><title>KV-Chat</title></head><body>\n"
         "<form name=\"FormularPHP\" method=\"post\" action=\"" +
         pagePath +
         "\">\n"
         "<input type=\"text\" name=\"textinhalt\" value=\"\">\n"
         "<input type=\"submit\" name=\"send\" value=\"Senden\">\n"
         "</form>\n</body></html>\n";
}

// Reads one request (head and, by its Content-Length, body) and answers it.
void StandInChatServer::serve(QTcpSocket* socket) {
  // A new connection counts as open with no path until its request is whole. connectionsChanged,
  // when set, hears of every change.
  open_[socket] = "";
  if (connectionsChanged) connectionsChanged();
  // deleteLater defers deletion to the event loop, since the socket is still emitting this signal.
  QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
    open_.erase(socket);
    socket->deleteLater();
    if (connectionsChanged) connectionsChanged();
  });
  // Bytes may arrive in pieces, so they gather in a buffer shared with the handler until both head
  // and body are there.
  auto buffer = std::make_shared<std::string>();
  QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
    const QByteArray bytes = socket->readAll();
    buffer->append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    const std::size_t headEnd = buffer->find("\r\n\r\n");
    if (headEnd == std::string::npos) return;
    ServedRequest request;
    // The head keeps the CRLF of its last header, so header() finds that line's end.
    request.head = buffer->substr(0, headEnd + 2);
    const std::string length = header(request.head, "content-length");
    const std::size_t bodyLength = length.empty() ? 0 : std::stoul(length);
    // For "Content-Length: 5" with the blank line found at 40, 49 bytes must be buffered.
    if (buffer->size() < headEnd + 4 + bodyLength) return;
    request.body = buffer->substr(headEnd + 4, bodyLength);
    // The request line splits at blanks into method, path and version, as in "POST /kv/chat1.php
    // HTTP/1.1".
    const std::size_t firstBlank = request.head.find(' ');
    const std::size_t secondBlank = request.head.find(' ', firstBlank + 1);
    request.method = request.head.substr(0, firstBlank);
    request.path = request.head.substr(firstBlank + 1, secondBlank - firstBlank - 1);
    request.userAgent = header(request.head, "user-agent");
    // One request per connection: later bytes on this socket are ignored.
    QObject::disconnect(socket, &QTcpSocket::readyRead, nullptr, nullptr);
    open_[socket] = request.path;
    if (connectionsChanged) connectionsChanged();
    log.push_back(request);
    answer(socket, request);
  });
}

void StandInChatServer::answer(QTcpSocket* socket, const ServedRequest& request) {
  // A redirect wins over every manner and sends only a status and Location, with no body.
  if (const auto redirect = redirects.find(request.path); redirect != redirects.end())
    return closeAfterWriting(socket, "HTTP/1.1 " + std::to_string(redirect->second.status) +
                                         " Weiter\r\nLocation: " + redirect->second.location +
                                         "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
  // A manner set for this exact path wins over the default manner.
  const auto chosen = manners.find(request.path);
  const Manner chosenManner = chosen == manners.end() ? manner : chosen->second;
  switch (chosenManner) {
    case Manner::Normal:
      return answerNormally(socket, request);
    // The connection stays open and nothing is written.
    case Manner::Silent:
      return;
    case Manner::Delayed:
      // The timer is tied to the socket, so the answer is dropped if the socket is gone first.
      QTimer::singleShot(delayMs, socket,
                         [this, socket, request] { answerNormally(socket, request); });
      return;
    case Manner::Drip: {
      // Promises 100000000 bytes, then writes one byte every delayMs. The timer is the socket's
      // child, so it runs for as long as the socket lives.
      socket->write(
          "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 100000000\r\n\r\n");
      auto* drip = new QTimer(socket);
      QObject::connect(drip, &QTimer::timeout, socket, [socket] { socket->write("d"); });
      drip->start(delayMs);
      return;
    }
    case Manner::Endless:
      return sendWithoutEnd(socket, "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\n",
                            "ohne Ende ");
    case Manner::EndlessHead:
      // A status line followed by header lines that never end.
      return sendWithoutEnd(socket, "HTTP/1.1 200 OK\r\n", "X-Immer-Mehr: ohne Ende\r\n");
    case Manner::Continues:
      // With no start, only interim 100 Continue responses go out, never a final one.
      return sendWithoutEnd(socket, "", "HTTP/1.1 100 Continue\r\n\r\n");
    case Manner::TinyChunks:
      return sendTinyChunks(socket, hugeBytes);
    case Manner::Huge:
      return closeAfterWriting(socket,
                               response(200, "OK", "text/plain", std::string(hugeBytes, 'x')));
    case Manner::Truncated:
      // Claims 1000 bytes of body, sends four and closes.
      return closeAfterWriting(
          socket,
          "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 1000\r\n\r\nkurz");
    case Manner::Garbage:
      // Bytes without an HTTP status line, then the close.
      return closeAfterWriting(socket, std::string("\x01\x02 kein HTTP \xff\xfe\r\n\r\n"));
    case Manner::ServerError:
      return closeAfterWriting(socket,
                               response(500, "Internal Server Error", "text/html",
                                        "<html><body>500 Internal Server Error</body></html>"));
    case Manner::Maintenance:
      return closeAfterWriting(
          socket, response(200, "OK", "text/html",
                           "<html><body><h1>Wartungsarbeiten</h1>Bald sind wir wieder da.</body>"
                           "</html>"));
    case Manner::Reset:
    case Manner::Unnotified:
    case Manner::Gzip:
    case Manner::BareLf:
    case Manner::TwoLengths:
      return answerOddly(socket, request, chosenManner);
  }
}

void StandInChatServer::answerOddly(QTcpSocket* socket, const ServedRequest& request,
                                    Manner chosen) {
  // Each odd answer carries the file stored for the path, or an empty body when none is stored;
  // Reset sends its own fixed text instead.
  const std::string file = stored(request.path).value_or("");
  switch (chosen) {
    case Manner::Reset: {
      // No Content-Length, so only the end of the connection can mark the end of the body.
      socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\nnur die H\xE4lfte");
      socket->flush();
      // Without lingering, closing sends a reset in place of the orderly end.
      const linger abrupt{1, 0};
      ::setsockopt(static_cast<int>(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &abrupt,
                   sizeof abrupt);
      // abort comes 100 ms later, after the flushed bytes have had time to go out.
      QTimer::singleShot(100, socket, [socket] { socket->abort(); });
      return;
    }
    case Manner::Unnotified:
      // Like Reset but with the default lingering, so abort ends the connection without a reset.
      socket->write(("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\n" + file).c_str());
      socket->flush();
      QTimer::singleShot(100, socket, [socket] { socket->abort(); });
      return;
    case Manner::Gzip: {
      // The length counts the compressed bytes, since that is what the body holds.
      const std::string body = gzipped(file);
      return closeAfterWriting(socket,
                               "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n"
                               "Content-Encoding: gzip\r\nContent-Length: " +
                                   std::to_string(body.size()) + "\r\n\r\n" + body);
    }
    case Manner::BareLf:
      // Every line ends in a bare LF, and X-Gefaltet continues on a line that begins with a blank.
      return closeAfterWriting(socket,
                               "HTTP/1.1 200 OK\nContent-Type: text/plain\n"
                               "X-Gefaltet: eins\n zwei\nContent-Length: " +
                                   std::to_string(file.size()) + "\n\n" + file);
    case Manner::TwoLengths:
      // Two Content-Length headers that disagree, 4 and 7, while the body keeps the file's own
      // length.
      return closeAfterWriting(socket,
                               "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n"
                               "Content-Length: 4\r\nContent-Length: 7\r\n\r\n" +
                                   file);
    default:
      return;
  }
}

void StandInChatServer::answerNormally(QTcpSocket* socket, const ServedRequest& request) {
  const std::string channelFile = channelFileOf(request.path);
  if (!channelFile.empty()) {
    // A POST stores the field "textinhalt", or an empty string when the form lacks it. Every
    // request to a chat page gets the form back.
    if (request.method == "POST") store(channelFile, decodeForm(request.body)["textinhalt"]);
    return closeAfterWriting(socket, response(200, "OK", "text/html", pageHtml(request.path)));
  }
  // Only a GET reads files; anything else and any missing file gets 404.
  const auto file = request.method == "GET" ? stored(request.path) : std::nullopt;
  if (file) return closeAfterWriting(socket, response(200, "OK", "text/plain", *file));
  closeAfterWriting(socket, response(404, "Not Found", "text/html",
                                     "<html><body><h1>404 Not Found</h1></body></html>"));
}

// Without a folder, the bytes stay in files under the path. Otherwise the path minus its leading
// slash lies under folder, and each store replaces the whole file.
void StandInChatServer::store(const std::string& path, const std::string& bytes) {
  if (folder.empty()) {
    files[path] = bytes;
    return;
  }
  const std::filesystem::path file = folder / path.substr(1);
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

std::optional<std::string> StandInChatServer::stored(const std::string& path) const {
  if (folder.empty()) {
    const auto file = files.find(path);
    if (file == files.end()) return std::nullopt;
    return file->second;
  }
  // Only the channel files are served from the folder, never a path of the request's choosing.
  if (path != "/kv/k1/c1.txt" && path != "/kv/k1/c2.txt" && path != "/kv/k1/chat3.txt")
    return std::nullopt;
  std::ifstream in(folder / path.substr(1), std::ios::binary);
  // A channel file not yet written gives nothing, as a missing entry in memory does.
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace qkv::testing
