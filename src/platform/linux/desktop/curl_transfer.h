#pragma once
// One request on a libcurl easy handle: its options (user agent, deadline, proxy or none,
// compression, TLS verified, redirects only within http and https, never down to http, five at
// most), the body it takes up to its cap, and what its end means: an answer, or a failure with
// its reason. It knows no loop: CurlHttp drives it.

#include <curl/curl.h>
#include <openssl/ssl.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/http.h"

namespace qkv {

// What a test may set besides: names resolved to chosen addresses ("host:port:address,address",
// as curl's CURLOPT_RESOLVE takes them), and a file of certificates trusted in place of the
// system's.
struct CurlTestHooks {
  std::vector<std::string> resolve;
  std::string trustedCertificates;
};

struct CurlRequest {
  std::string method;  // "GET" or "POST"
  std::string url;
  std::string userAgent;
  std::string form;  // a POST's fields, URL-encoded
  HttpVia via = HttpVia::Direct;
  HttpSizeCap cap;
  std::chrono::milliseconds deadline{5000};
};

class CurlTransfer {
 public:
  CurlTransfer(const CurlRequest& request, const CurlTestHooks& hooks);
  ~CurlTransfer();
  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;

  CURL* handle() const { return easy_; }
  // The answer, once curl has reported the transfer done with `result`.
  HttpAnswer finish(CURLcode result);

  // The heads of one request together (interim answers and redirections included) may hold
  // this many bytes; a server that sends more is no server to read.
  static constexpr std::size_t kLongestHeads = 256 * 1024;

 private:
  static size_t takeBody(char* data, size_t size, size_t count, void* self);
  static size_t takeHeader(char* data, size_t size, size_t count, void* self);
  static int beforeRequest(void* self, char* serverAddress, char* ownAddress, int serverPort,
                           int ownPort);
  static CURLcode watchTls(CURL* easy, void* context, void* self);
  static void tlsMessage(int written, int version, int type, const void* bytes, size_t length,
                         SSL* connection, void* self);
  bool headerLine(std::string_view line);
  HttpFailure reason(CURLcode result, long status) const;

  CURL* easy_ = nullptr;
  curl_slist* headers_ = nullptr;
  curl_slist* resolve_ = nullptr;
  HttpSizeCap cap_;
  std::string body_;
  bool overCap_ = false;
  bool secure_ = false;  // the request went over https: no redirection may lead down to http
  bool downgraded_ = false;
  std::size_t headBytes_ = 0;
  std::string contentLength_;   // of the response whose head is being read
  bool endsByClosing_ = false;  // its body ends with the connection: neither length nor chunks
  bool closeNoticed_ = false;   // the TLS connection's close notice came
  bool malformedHead_ = false;
};

}  // namespace qkv
