// HTTP on libcurl, on Qt's loop, against the stand-in chat server in a process of its own:
//  - a host with two addresses, the first ([::1]) swallowing every connection attempt as a
//    broken IPv6 network does, the second (127.0.0.1) answering: the time to each answer,
//    against the target of the first within 1 s;
//  - a page of 4,000,000 bytes sent as 1-byte chunks: the main thread's processor time, the
//    wall time and the longest gap between two ticks of a 5 ms timer meanwhile.
//
//   bench_http_client [rounds=5]
//
// The servers listen on 127.0.0.1:45110 and :45111, or QKV_BENCH_PORT and the port after it.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

#include "../chat_server_process.h"
#include "platform/linux/desktop/curl_http.h"

namespace {

using namespace std::chrono_literals;

constexpr double kDualTarget = 1.0;  // seconds to the first answer
constexpr std::size_t kPageBytes = 4000000;
constexpr qkv::HttpSizeCap kPageCap{4 * 1024 * 1024, qkv::HttpSizeCap::AtCap::Fail};
constexpr qkv::HttpSizeCap kChannelCap{50000, qkv::HttpSizeCap::AtCap::Cut};

double threadProcessorSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec + t.tv_nsec / 1e9;
}

void printLoad() {
  double load[3] = {};
  if (getloadavg(load, 3) == 3)
    std::printf("load average: %.2f, %.2f, %.2f\n", load[0], load[1], load[2]);
}

struct Timed {
  std::optional<qkv::HttpAnswer> answer;
  double wall = 0;        // seconds
  double processor = 0;   // seconds of the main thread
  double longestGap = 0;  // seconds between two ticks of the 5 ms timer
};

// One GET through Qt's loop, timed, with a 5 ms timer ticking meanwhile.
Timed timedGet(qkv::CurlHttp& http, const std::string& url, qkv::HttpVia via,
               qkv::HttpSizeCap cap) {
  Timed timed;
  QEventLoop loop;
  QElapsedTimer clock, sinceTick;
  QTimer ticker;
  QObject::connect(&ticker, &QTimer::timeout, [&] {
    timed.longestGap = std::max(timed.longestGap, sinceTick.nsecsElapsed() / 1e9);
    sinceTick.restart();
  });
  const double processorBefore = threadProcessorSeconds();
  clock.start();
  sinceTick.start();
  ticker.start(5);
  const qkv::HttpRequest request =
      http.get(url, "Wegweiser", via, cap, [&](const qkv::HttpAnswer& answer) {
        timed.answer = answer;
        loop.quit();
      });
  QTimer::singleShot(60000, &loop, &QEventLoop::quit);
  loop.exec();
  timed.wall = clock.nsecsElapsed() / 1e9;
  timed.processor = threadProcessorSeconds() - processorBefore;
  return timed;
}

const char* verdict(bool ok) {
  return ok ? "ok" : "MISSED";
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  QCoreApplication app(argc, argv);
  const char* portGiven = std::getenv("QKV_BENCH_PORT");
  const int port = portGiven ? std::atoi(portGiven) : 45110;
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("quillet-bench-http-" + std::to_string(getpid()));
  bool ok = true;
  printLoad();

  {
    ServerProcess dual(folder / "dual", port);
    dual.writeFile("/kv/k1/c1.txt", "Gast :: zwei Adressen");
    if (!dual.start({"swallow6"})) {
      std::fprintf(stderr, "the chat server did not start on port %d\n", port);
      return 2;
    }
    const std::string host = "zwei.test:" + std::to_string(port);
    qkv::CurlHttp http([](std::function<void()> task) { QTimer::singleShot(0, std::move(task)); },
                       20s, {{host + ":[::1],127.0.0.1"}, {}});
    std::printf("\na host whose first address [::1] swallows the attempt, its second answers:\n");
    double slowest = 0;
    for (int round = 0; round < rounds; ++round) {
      const Timed timed =
          timedGet(http, "http://" + host + "/kv/k1/c1.txt", qkv::HttpVia::Direct, kChannelCap);
      const bool answered = timed.answer && timed.answer->ok;
      std::printf("  request %d: %s after %.3f s\n", round + 1, answered ? "answered" : "FAILED",
                  timed.wall);
      slowest = std::max(slowest, answered ? timed.wall : 1e9);
    }
    const bool soon = slowest <= kDualTarget;
    std::printf("  slowest answer %.3f s (target within %.0f s)   %s\n", slowest, kDualTarget,
                verdict(soon));
    ok = soon && ok;
  }

  {
    ServerProcess chunks(folder / "chunks", port + 1);
    if (!chunks.start({"tinychunks", "bytes=" + QString::number(kPageBytes)})) {
      std::fprintf(stderr, "the chat server did not start on port %d\n", port + 1);
      return 2;
    }
    qkv::CurlHttp http([](std::function<void()> task) { QTimer::singleShot(0, std::move(task)); },
                       60s);
    std::printf("\na page of %zu bytes in 1-byte chunks, as the help browser fetches it:\n",
                kPageBytes);
    for (int round = 0; round < rounds; ++round) {
      const Timed timed =
          timedGet(http, chunks.base() + "/seite.html", qkv::HttpVia::Browser, kPageCap);
      const bool whole =
          timed.answer && timed.answer->ok && timed.answer->body.size() == kPageBytes;
      std::printf(
          "  page %d: %s, main thread %.3f s of processor, %.3f s wall, longest loop gap %.1f ms\n",
          round + 1, whole ? "whole" : "NOT WHOLE", timed.processor, timed.wall,
          timed.longestGap * 1000);
      ok = whole && ok;
    }
  }

  printLoad();
  std::error_code error;
  std::filesystem::remove_all(folder, error);
  return ok ? 0 : 1;
}
