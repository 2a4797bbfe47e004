#pragma once
// HTTP for the chat pages, the chat channel files and the help browser's web pages, with a user
// agent, a deadline and a size cap. Answers arrive through the event loop, never inside the call.
// A request that ends early closes its connection at once, so no server can hold the program's
// connections. A failed request says why.

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/text.h"

namespace qkv {

// Why a request brought no answer. `None`: an answer came, whatever its status.
enum class HttpFailure {
  None,
  HostNotFound,      // the name has no address
  Refused,           // the server refused the connection
  Unreachable,       // no connection came about: no route, no network
  Proxy,             // the proxy could not be reached or would not connect
  Certificate,       // the server's certificate was not accepted
  SecureConnection,  // the secure connection failed otherwise
  Timeout,           // the deadline passed first
  TooLarge,          // the body is larger than the request's cap allows
  TooManyRedirects,  // more than five redirections
  RedirectRefused,   // a redirection to another scheme, or from https down to http
  CutOff,            // the answer broke off before its end
  Malformed,         // bytes that are no HTTP answer, a head too large, conflicting lengths
  Other,
};

struct HttpAnswer {
  bool ok = false;   // a complete answer with a 2xx status arrived in time and within the cap
  int status = 0;    // 0 when no answer came
  std::string body;  // the bytes as sent (a page's decoded from its transfer compression)
  std::string contentType;  // the server's Content-Type, such as "text/html; charset=utf-8"
  HttpFailure failure = HttpFailure::None;
};

// The two ways a request goes, as the program's two kinds of client went. A chat channel's poll
// goes straight to the server, never through a proxy, with no header beyond its user agent, and
// its cap counts the bytes as they come. A page (the help browser's, and the chat page its hidden
// browser loads and posts) goes as the desktop's browser goes: through the proxy the environment
// names (http_proxy, https_proxy, no_proxy), asking for a compressed answer, whose cap counts the
// decoded bytes.
enum class HttpVia { Direct, Browser };

// How many bytes of a body a request takes, and what reaching that many means: a chat channel is
// read up to its cap and the rest ignored; a page larger than its cap is no page.
struct HttpSizeCap {
  enum class AtCap { Cut, Fail };
  std::size_t bytes = 256 * 1024;
  AtCap atCap = AtCap::Fail;
};

// A request on its way, as its caller holds it. Cancelling it, or letting it go, ends the request
// at once: its connection closes and its answer never comes, also when the answer was already
// waiting in the loop. After the answer, cancelling does nothing.
class [[nodiscard]] HttpRequest {
 public:
  HttpRequest() = default;
  explicit HttpRequest(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
  HttpRequest(HttpRequest&& other) noexcept : cancel_(std::exchange(other.cancel_, {})) {}
  HttpRequest& operator=(HttpRequest&& other) noexcept {
    if (this != &other) {
      cancel();
      cancel_ = std::exchange(other.cancel_, {});
    }
    return *this;
  }
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;
  ~HttpRequest() { cancel(); }

  void cancel() {
    if (auto cancel = std::exchange(cancel_, {})) cancel();
  }

 private:
  std::function<void()> cancel_;
};

class Http {
 public:
  using Done = std::function<void(const HttpAnswer&)>;
  using Fields = std::vector<std::pair<std::string, std::string>>;
  virtual ~Http() = default;
  // `done` runs once, from the loop, unless the returned request is cancelled or let go first.
  virtual HttpRequest get(const std::string& url, const std::string& userAgent, HttpVia via,
                          HttpSizeCap cap, Done done) = 0;
  // `fields` go URL-encoded as they stand (the caller chose their bytes).
  virtual HttpRequest postForm(const std::string& url, const std::string& userAgent,
                               const Fields& fields, HttpVia via, HttpSizeCap cap, Done done) = 0;
};

// The body of a form submission: each name and value percent-encoded byte by byte, joined by
// "=" and "&".
std::string urlEncodedForm(const Http::Fields& fields);

}  // namespace qkv
