#pragma once
// The stand-in chat server's program (tools/chat_server) in a process of its own, so that its
// work is not the benchmark's, its output in a file. The benchmark's CMakeLists names the
// program's path as QKV_CHAT_SERVER.

#include <QProcess>
#include <QStringList>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>

// The stand-in chat server's program in a process of its own, its output in a file.
class ServerProcess {
 public:
  ServerProcess(std::filesystem::path folder, int port)
      : folder_(std::move(folder)), port_(port), output_(folder_ / "server.log") {
    std::filesystem::create_directories(folder_ / "kv" / "k1");
  }
  ~ServerProcess() { stop(); }

  std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
  void writeFile(const std::string& path, const std::string& bytes) const {
    std::ofstream(folder_ / path.substr(1), std::ios::binary | std::ios::trunc) << bytes;
  }

  // Starts it anew with `manners` ("endless=/kv/k1/c1.txt"); true once it listens.
  bool start(const QStringList& manners) {
    stop();
    process_.setProgram(QKV_CHAT_SERVER);
    process_.setArguments(
        QStringList{QString::fromStdString(folder_.string()), QString::number(port_)} + manners);
    process_.setStandardOutputFile(QString::fromStdString(output_.string()), QIODevice::Truncate);
    process_.start();
    if (!process_.waitForStarted(5000)) return false;
    for (int i = 0; i < 250; ++i) {
      if (output().find("chat server on") != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }
  void stop() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.terminate();
    if (!process_.waitForFinished(3000)) process_.kill();
    process_.waitForFinished(3000);
  }
  // The requests for `path` it has read since its start.
  int requests(const std::string& path) const {
    std::istringstream lines(output());
    int count = 0;
    for (std::string line; std::getline(lines, line);)
      count += line.starts_with("request GET " + path + " ") ? 1 : 0;
    return count;
  }

 private:
  std::string output() const {
    std::ifstream in(output_);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::filesystem::path folder_;
  int port_;
  std::filesystem::path output_;
  QProcess process_;
};
