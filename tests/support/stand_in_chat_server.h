#pragma once
// A chat server of our own on 127.0.0.1 for tests and trials: the three chat pages with their
// form, the channel files they write, 404 with an HTML page for anything else. It can misbehave
// on request (refuse, delay, drip, send too much or without end, break off, reset, send garbage,
// an endless head, an error status, a page without its form), answer as odd but sound servers do
// (compressed unasked, bare LF line ends), for every path or for chosen ones; it can speak TLS
// with a certificate that nobody trusts unless told to, and leave an IPv6 address of its port that
// swallows every connection attempt. It keeps a log of every request it read and counts the
// connections that its clients hold open. Asked for a full address, as a proxy is, it serves the
// file stored under that address.

#include <QByteArray>
#include <QObject>
#include <QTcpServer>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QTcpSocket;

namespace qkv::testing {

struct ServedRequest {
  std::string method;
  std::string path;
  std::string userAgent;
  std::string head;  // the request line and headers as they came
  std::string body;
};

class StandInChatServer : public QObject {
 public:
  enum class Manner {
    Normal,
    Silent,       // reads the request and never answers
    Delayed,      // answers normally after `delayMs`
    Drip,         // a 200 whose body comes one byte every `delayMs`, without end
    Endless,      // a 200 whose body never ends, sent as fast as the client takes it
    Huge,         // a 200 of `hugeBytes` bytes ('x'), then the end
    Truncated,    // announces more body than it sends, then closes
    Garbage,      // bytes that are no HTTP answer, then closes
    ServerError,  // 500 with an HTML page
    Maintenance,  // 200 with an HTML page that holds no form, as a server under maintenance
    Reset,        // a 200 without a length, part of its body, then a reset of the connection
    Unnotified,   // a 200 without a length, its body, then the end without TLS's close notice
    Gzip,         // answers normally, its body compressed with gzip, asked for or not
    BareLf,       // answers normally with bare LF line ends and a folded header line
    TwoLengths,   // a 200 with two different Content-Length headers
    EndlessHead,  // a 200 whose head never ends
    Continues,    // "100 Continue" without end
    TinyChunks,   // a 200 of `hugeBytes` bytes ('x'), chunked, each byte a chunk of its own
  };
  enum class Security { Plain, Tls };

  // Listens on 127.0.0.1 at `port` (0: any free port), with TLS on a self-signed certificate
  // for "localhost" and 127.0.0.1 (`certificateFile()`) if asked.
  explicit StandInChatServer(quint16 port = 0, Security security = Security::Plain);
  ~StandInChatServer() override;
  quint16 port() const { return port_; }
  std::string base() const;  // "http://127.0.0.1:<port>", "https://" with TLS
  bool listening() const { return server_->isListening(); }
  static std::string certificateFile();

  // From now on [::1] at this port takes no connection and refuses none either: a connection
  // attempt there is never answered, as on a network whose IPv6 is broken. False if it cannot.
  bool swallowIpv6();

  // Connections are refused until `listenAgain`.
  void refuse();
  bool listenAgain();

  Manner manner = Manner::Normal;
  std::map<std::string, Manner> manners;  // by path, in place of `manner` for that path
  struct Redirect {
    int status;
    std::string location;
  };
  std::map<std::string, Redirect> redirects;  // by path: answered so, before any manner
  int delayMs = 0;
  std::size_t hugeBytes = 0;
  std::map<std::string, std::string> files;  // channel files by path, bytes as stored
  // When set, the channel files live below this folder instead (path "/kv/k1/c1.txt" is
  // <folder>/kv/k1/c1.txt), read at each request and written at each submission.
  std::filesystem::path folder;
  std::vector<ServedRequest> log;

  // The connections open now (accepted, and not yet closed by either side), all of them or those
  // whose request asked for `path`.
  std::size_t openConnections() const { return open_.size(); }
  std::size_t openConnections(const std::string& path) const;
  // Told each time a connection opens, names its path or closes.
  std::function<void()> connectionsChanged;
  // By name as the command line writes it ("drip", "endless", ...); nothing for an unknown name.
  static std::optional<Manner> mannerNamed(const std::string& name);

  // The address of the channel file that a chat page writes, "" for no chat page.
  static std::string channelFileOf(const std::string& pagePath);
  static std::string pageHtml(const std::string& pagePath);

 private:
  void serve(QTcpSocket* socket);
  void answer(QTcpSocket* socket, const ServedRequest& request);
  void answerNormally(QTcpSocket* socket, const ServedRequest& request);
  void store(const std::string& path, const std::string& bytes);
  std::optional<std::string> stored(const std::string& path) const;

  void answerOddly(QTcpSocket* socket, const ServedRequest& request, Manner manner);

  // Before the listener: its sockets still report their end while it goes.
  std::map<const QTcpSocket*, std::string> open_;  // each open connection's path, "" until read
  std::unique_ptr<QTcpServer> server_;
  Security security_;
  quint16 port_ = 0;
  std::vector<int> swallowing_;  // the IPv6 listener and the connections that fill its queue
};

// Decodes an application/x-www-form-urlencoded body into its fields, bytes as they were sent.
std::map<std::string, std::string> decodeForm(const std::string& body);

}  // namespace qkv::testing
