// A stand-in chat server for trying the chat windows by hand: the three chat pages and their
// channel files on 127.0.0.1, port 8080 unless another is given, the files kept in a folder
// (the current one unless another is given). It can play a hostile server, on every path or on
// chosen ones, and tells each request it reads and each change of the connections its clients
// hold open. With "tls" it speaks https, on a certificate that nobody trusts.
//   qkv_chat_server [folder] [port] [tls] [manner[=path] ...] [delay=milliseconds]
// manner: normal, silent, delayed, drip, endless, huge, truncated, garbage, error, maintenance,
// reset, unnotified, gzip, barelf, twolengths, endlesshead, continues, tinychunks. A drip sends one
// byte each delay (1000 ms unless given), a delayed answer comes after it; huge and tinychunks send
// bytes=N bytes. swallow6 makes [::1] at the port swallow every connection attempt.
//   qkv_chat_server srv 45001 drip=/kv/k1/c1.txt endless=/kv/k1/c2.txt
#include <QCoreApplication>
#include <cstdlib>
#include <iostream>
#include <string>

#include "support/stand_in_chat_server.h"

namespace {

using qkv::testing::StandInChatServer;

int usage(const char* program) {
  std::cerr << "usage: " << program
            << " [folder] [port] [tls] [manner[=path] ...] [delay=milliseconds] [bytes=N]"
               " [swallow6]\n"
               "  manner: normal silent delayed drip endless huge truncated garbage error\n"
               "          maintenance reset unnotified gzip barelf twolengths endlesshead\n"
               "          continues tinychunks\n";
  return 2;
}

// Applies one "manner", "manner=path", "delay=ms", "bytes=N" or "swallow6"; false when it is none
// of them.
bool apply(const std::string& word, StandInChatServer& server) {
  const std::size_t equals = word.find('=');
  const std::string name = word.substr(0, equals);
  const std::string value = equals == std::string::npos ? "" : word.substr(equals + 1);
  if (name == "bytes") {
    server.hugeBytes = std::strtoull(value.c_str(), nullptr, 10);
    return true;
  }
  if (name == "swallow6") return server.swallowIpv6();
  if (name == "delay") {
    const int milliseconds = std::atoi(value.c_str());
    if (milliseconds <= 0) return false;
    server.delayMs = milliseconds;
    return true;
  }
  const auto manner = StandInChatServer::mannerNamed(name);
  if (!manner) return false;
  if (value.empty())
    server.manner = *manner;
  else
    server.manners[value] = *manner;
  return true;
}

void tellConnections(const StandInChatServer& server, std::size_t& requestsTold) {
  for (; requestsTold < server.log.size(); ++requestsTold) {
    const auto& request = server.log[requestsTold];
    std::cout << "request " << request.method << " " << request.path << " (" << request.userAgent
              << ")\n";
  }
  std::cout << "open connections: " << server.openConnections();
  for (const char* path : {"/kv/k1/c1.txt", "/kv/k1/c2.txt", "/kv/k1/chat3.txt"})
    if (const std::size_t open = server.openConnections(path))
      std::cout << ", " << path << " " << open;
  std::cout << std::endl;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const std::filesystem::path folder = argc > 1 ? argv[1] : ".";
  const int port = argc > 2 ? std::atoi(argv[2]) : 8080;
  if (port <= 0 || port > 65535) return usage(argv[0]);
  const bool tls = argc > 3 && std::string(argv[3]) == "tls";
  StandInChatServer server(static_cast<quint16>(port), tls ? StandInChatServer::Security::Tls
                                                           : StandInChatServer::Security::Plain);
  if (!server.listening()) {
    std::cerr << "cannot listen on 127.0.0.1:" << port << "\n";
    return 1;
  }
  server.folder = folder;
  server.delayMs = 1000;
  for (int i = tls ? 4 : 3; i < argc; ++i)
    if (!apply(argv[i], server)) return usage(argv[0]);
  std::size_t requestsTold = 0;
  server.connectionsChanged = [&server, &requestsTold] { tellConnections(server, requestsTold); };
  std::cout << "chat server on " << server.base() << ", files in " << folder << std::endl;
  return app.exec();
}
