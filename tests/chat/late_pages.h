#pragma once
// A chat server whose pages come late: each load of a chat page is answered that many seconds after
// it was asked for, as the recording fake answers it then. Channel files and submissions come as
// the fake has them.

#include <memory>
#include <string>

#include "chat/http_in_front.h"

namespace qkv::testing {

class LatePages : public HttpInFront {
 public:
  LatePages(FakePlatform& fakes, EventLoop& loop, double late)
      : HttpInFront(fakes, loop), late_(late) {}

  HttpRequest get(const std::string& url, const std::string& userAgent, HttpVia via,
                  HttpSizeCap cap, Done done) override {
    if (url.find(".php") == std::string::npos)
      return HttpInFront::get(url, userAgent, via, cap, std::move(done));
    auto cancelled = std::make_shared<bool>(false);
    const Micros due = loop_.now() + toMicros(late_);
    auto asked = std::make_shared<HttpRequest>(HttpInFront::get(
        url, userAgent, via, cap, [&loop = loop_, due, done, cancelled](const HttpAnswer& answer) {
          loop.schedule(due, [done, cancelled, answer] {
            if (!*cancelled) done(answer);
          });
        }));
    return HttpRequest([cancelled, asked] {
      *cancelled = true;
      asked->cancel();
    });
  }

 private:
  double late_;
};

}  // namespace qkv::testing
