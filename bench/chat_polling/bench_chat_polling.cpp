// Two channels fetched every 2 seconds from the stand-in chat server over real HTTP, as the
// speaking chat polls while the program otherwise idles. Prints the processor time used against
// the target of under 1 % of one core.
//   bench_chat_polling [seconds]   (60 unless given)
#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "platform/linux/desktop/curl_http.h"
#include "processor_time.h"
#include "support/stand_in_chat_server.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 60;
  qkv::testing::StandInChatServer server;
  server.files["/kv/k1/c1.txt"] = "Nick :#voice=name:lgx.de.silke# : Hallo";
  server.files["/kv/k1/c2.txt"] = "Zwei :: eine zweite Zeile";
  qkv::CurlHttp http([](std::function<void()> task) { QTimer::singleShot(0, std::move(task)); });

  int answers = 0, failures = 0;
  qkv::HttpRequest requests[2];
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    int channel = 0;
    for (const char* file : {"/kv/k1/c1.txt", "/kv/k1/c2.txt"})
      requests[channel++] =
          http.get(server.base() + file, "Quillet-KV", qkv::HttpVia::Direct,
                   {50000, qkv::HttpSizeCap::AtCap::Cut},
                   [&](const qkv::HttpAnswer& answer) { ++(answer.ok ? answers : failures); });
  });
  poll.start(2000);
  QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);

  const double before = processorSeconds();
  app.exec();
  const double used = processorSeconds() - before;
  const double percent = 100.0 * used / seconds;
  std::printf("chat polling: %d answers, %d failures in %d s\n", answers, failures, seconds);
  std::printf("processor: %.3f s = %.3f %% of one core (target: under 1 %%) %s\n", used, percent,
              percent < 1.0 ? "ok" : "OVER");
  return percent < 1.0 ? 0 : 1;
}
