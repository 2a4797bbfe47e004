#pragma once
// Services that the running program does not offer yet: no printer is found and no web server is
// reached. Each answers the way the program handles a missing printer or an unreachable server.

#include <functional>

#include "platform/http.h"
#include "platform/printer.h"

namespace qkv {

class NoPrinter : public Printer {
 public:
  bool available() override { return false; }
  bool print(TextView, const Font&) override { return false; }
};

// Every request fails; the answer comes through the event loop like a real one.
class OfflineHttp : public Http {
 public:
  explicit OfflineHttp(std::function<void(std::function<void()>)> post) : post_(std::move(post)) {}
  void get(const std::string&, const std::string&, Done done) override { fail(std::move(done)); }
  void postForm(const std::string&, const std::string&, const Fields&, Done done) override {
    fail(std::move(done));
  }

 private:
  void fail(Done done) {
    post_([done = std::move(done)] { done(HttpAnswer{}); });
  }
  std::function<void(std::function<void()>)> post_;
};

}  // namespace qkv
