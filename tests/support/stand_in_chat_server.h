#pragma once
// A chat server of our own on 127.0.0.1 for tests and trials: the three chat pages with their
// form, the channel files they write, 404 with an HTML page for anything else. It can misbehave
// on request (refuse, delay, drip, send too much or without end, break off, send garbage or an
// error status), for every path or for chosen ones, keeps a log of every request it read and
// counts the connections that its clients hold open.

#include <QByteArray>
#include <QObject>
#include <QTcpServer>
#include <filesystem>
#include <functional>
#include <map>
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
  };

  // Listens on 127.0.0.1 at `port` (0: any free port).
  explicit StandInChatServer(quint16 port = 0);
  quint16 port() const { return port_; }
  std::string base() const;  // "http://127.0.0.1:<port>"
  bool listening() const { return server_.isListening(); }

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
  void sendWithoutEnd(QTcpSocket* socket);
  void answerNormally(QTcpSocket* socket, const ServedRequest& request);
  void store(const std::string& path, const std::string& bytes);
  std::optional<std::string> stored(const std::string& path) const;

  // Before the listener: its sockets still report their end while it goes.
  std::map<const QTcpSocket*, std::string> open_;  // each open connection's path, "" until read
  QTcpServer server_;
  quint16 port_ = 0;
};

// Decodes an application/x-www-form-urlencoded body into its fields, bytes as they were sent.
std::map<std::string, std::string> decodeForm(const std::string& body);

}  // namespace qkv::testing
