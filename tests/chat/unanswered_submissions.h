#pragma once
// A chat server that takes its time over submissions: the HTTP layer gives up at its deadline and
// reports no answer, and the server may still store the line a while later. Every request goes to
// the recording fake as well, so the log shows it; only the submissions' answers are this one's.

#include <memory>
#include <optional>
#include <string>

#include "chat/http_in_front.h"

namespace qkv::testing {

class UnansweredSubmissions : public HttpInFront {
 public:
  static constexpr double kDeadline = 5.0;  // the HTTP layer's, in seconds

  using HttpInFront::HttpInFront;

  // With a value the server stores the submitted line as its channel's file that many seconds
  // after the submission; without one the line is lost.
  std::optional<double> storesAfter;

  HttpRequest postForm(const std::string& url, const std::string& userAgent, const Fields& fields,
                       HttpVia via, HttpSizeCap cap, Done done) override {
    fakes_.http.postForm(url, userAgent, fields, via, cap, [](const HttpAnswer&) {}).cancel();
    auto cancelled = std::make_shared<bool>(false);
    loop_.schedule(loop_.now() + toMicros(kDeadline), [done, cancelled] {
      if (!*cancelled) done(HttpAnswer{.failure = HttpFailure::Timeout});
    });
    HttpRequest request([cancelled] { *cancelled = true; });
    if (!storesAfter) return request;
    std::string line;
    for (const auto& [name, value] : fields)
      if (name == "textinhalt") line = value;
    // The server outlives this stand-in: the store may come after the test took it away.
    loop_.schedule(loop_.now() + toMicros(*storesAfter), [&http = fakes_.http, url, line] {
      http.answers[channelFileOf(url)] = {true, 200, line};
    });
    return request;
  }

  // The channel file that a chat page writes: ".../kv/chat1.php" writes ".../kv/k1/c1.txt".
  static std::string channelFileOf(const std::string& page) {
    const std::size_t at = page.rfind("/kv/");
    const std::string base = page.substr(0, at);
    const std::string name = page.substr(at + 4);
    if (name == "chat1.php") return base + "/kv/k1/c1.txt";
    if (name == "chat2.php") return base + "/kv/k1/c2.txt";
    return base + "/kv/k1/chat3.txt";
  }
};

}  // namespace qkv::testing
