// A stand-in chat server for trying the chat windows by hand: the three chat pages and their
// channel files on 127.0.0.1, port 8080 unless another is given, the files kept in a folder
// (the current one unless another is given).
//   qkv_chat_server [folder] [port]
#include <QCoreApplication>
#include <iostream>

#include "support/stand_in_chat_server.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const std::filesystem::path folder = argc > 1 ? argv[1] : ".";
  const int port = argc > 2 ? std::atoi(argv[2]) : 8080;
  if (port <= 0 || port > 65535) {
    std::cerr << "usage: " << argv[0] << " [folder] [port]\n";
    return 2;
  }
  qkv::testing::StandInChatServer server(static_cast<quint16>(port));
  if (!server.listening()) {
    std::cerr << "cannot listen on 127.0.0.1:" << port << "\n";
    return 1;
  }
  server.folder = folder;
  std::cout << "chat server on " << server.base() << ", files in " << folder << std::endl;
  return app.exec();
}
