#pragma once
// An HTTP service put in front of the recording fake while it lives: it answers what it chooses to
// in its own manner and hands every other request to the fake. Every request reaches the fake, so
// the log shows it.

#include "platform/fakes/fake_platform.h"
#include "runtime/event_loop.h"

namespace qkv::testing {

class HttpInFront : public Http {
 public:
  HttpInFront(FakePlatform& fakes, EventLoop& loop)
      : fakes_(fakes),
        loop_(loop),
        services_{fakes.sound,      fakes.speech,    fakes.shell,   fakes.display,  fakes.desktop,
                  fakes.pointer,    fakes.clipboard, fakes.tray,    fakes.printer,  *this,
                  fakes.saveDialog, fakes.folders,   fakes.windows, fakes.pictures, fakes.mail},
        previous_(installPlatform(&services_)) {}
  ~HttpInFront() override { installPlatform(previous_); }

  HttpRequest get(const std::string& url, const std::string& userAgent, HttpVia via,
                  HttpSizeCap cap, Done done) override {
    return fakes_.http.get(url, userAgent, via, cap, std::move(done));
  }
  HttpRequest postForm(const std::string& url, const std::string& userAgent, const Fields& fields,
                       HttpVia via, HttpSizeCap cap, Done done) override {
    return fakes_.http.postForm(url, userAgent, fields, via, cap, std::move(done));
  }

 protected:
  FakePlatform& fakes_;
  EventLoop& loop_;

 private:
  Platform services_;
  Platform* previous_;
};

}  // namespace qkv::testing
