#pragma once
// Plain HTTP for the chat pages, with a user agent, a time-out and a size cap. Answers arrive
// through the event loop, never inside the call.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/text.h"

namespace qkv {

struct HttpAnswer {
  bool ok = false;   // a complete answer with a 2xx status arrived in time and within the cap
  int status = 0;    // 0 when no answer came
  std::string body;  // the bytes as sent
};

class Http {
 public:
  using Done = std::function<void(const HttpAnswer&)>;
  using Fields = std::vector<std::pair<std::string, std::string>>;
  virtual ~Http() = default;
  virtual void get(const std::string& url, const std::string& userAgent, Done done) = 0;
  virtual void postForm(const std::string& url, const std::string& userAgent, const Fields& fields,
                        Done done) = 0;
};

}  // namespace qkv
