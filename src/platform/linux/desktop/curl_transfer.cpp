#include "platform/linux/desktop/curl_transfer.h"

#include <openssl/ssl.h>

#include <cerrno>

#include "runtime/text.h"

namespace qkv {

namespace {

constexpr long kMostRedirects = 5;

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() &&
         (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
    text.remove_suffix(1);
  return text;
}

std::string schemeOf(const char* url) {
  const std::string_view address = url ? url : "";
  return asciiLowerCase(address.substr(0, address.find("://")));
}

bool successful(long status) {
  return status >= 200 && status < 300;
}

}  // namespace

CurlTransfer::CurlTransfer(const CurlRequest& request, const CurlTestHooks& hooks)
    : easy_(curl_easy_init()), cap_(request.cap) {
  curl_easy_setopt(easy_, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(easy_, CURLOPT_USERAGENT, request.userAgent.c_str());
  curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(request.deadline.count()));
  curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
  // Letting a request go while its name is looked up must not wait for the lookup to end.
  curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
  // One connection a request, closed at its end: no server holds one open for later.
  curl_easy_setopt(easy_, CURLOPT_FORBID_REUSE, 1L);
  curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy_, CURLOPT_SSL_CTX_FUNCTION, &CurlTransfer::watchTls);
  curl_easy_setopt(easy_, CURLOPT_SSL_CTX_DATA, this);
  secure_ = schemeOf(request.url.c_str()) == "https";
  curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMostRedirects);
  curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, secure_ ? "https" : "http,https");
  curl_easy_setopt(easy_, CURLOPT_PREREQFUNCTION, &CurlTransfer::beforeRequest);
  curl_easy_setopt(easy_, CURLOPT_PREREQDATA, this);
  curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &CurlTransfer::takeBody);
  curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &CurlTransfer::takeHeader);
  curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
  if (request.via == HttpVia::Direct) {
    // "" is no proxy, whatever the environment says; the bytes stand as the server sent them.
    curl_easy_setopt(easy_, CURLOPT_PROXY, "");
    curl_easy_setopt(easy_, CURLOPT_HTTP_CONTENT_DECODING, 0L);
  } else {
    // Every compression this libcurl decodes; the proxy is left to the environment.
    curl_easy_setopt(easy_, CURLOPT_ACCEPT_ENCODING, "");
  }
  if (request.method == "POST") {
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.form.size()));
    curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, request.form.c_str());
    // A form goes at once, not after a wait for "100 Continue" that some servers never send.
    headers_ = curl_slist_append(headers_, "Expect:");
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
  }
  if (!hooks.resolve.empty()) {
    for (const std::string& entry : hooks.resolve)
      resolve_ = curl_slist_append(resolve_, entry.c_str());
    curl_easy_setopt(easy_, CURLOPT_RESOLVE, resolve_);
  }
  if (!hooks.trustedCertificates.empty())
    curl_easy_setopt(easy_, CURLOPT_CAINFO, hooks.trustedCertificates.c_str());
}

CurlTransfer::~CurlTransfer() {
  curl_easy_cleanup(easy_);
  curl_slist_free_all(headers_);
  curl_slist_free_all(resolve_);
}

size_t CurlTransfer::takeBody(char* data, size_t size, size_t count, void* self) {
  auto& transfer = *static_cast<CurlTransfer*>(self);
  const size_t bytes = size * count;
  const size_t room = transfer.cap_.bytes - transfer.body_.size();
  if (bytes > room) {
    // Fewer bytes taken than given ends the transfer, and its connection with it.
    transfer.body_.append(data, room);
    transfer.overCap_ = true;
    return 0;
  }
  transfer.body_.append(data, bytes);
  return bytes;
}

size_t CurlTransfer::takeHeader(char* data, size_t size, size_t count, void* self) {
  auto& transfer = *static_cast<CurlTransfer*>(self);
  const size_t bytes = size * count;
  transfer.headBytes_ += bytes;
  if (transfer.headBytes_ > kLongestHeads || !transfer.headerLine(std::string_view(data, bytes))) {
    transfer.malformedHead_ = true;
    return 0;
  }
  return bytes;
}

// curl takes the last of several lengths; two that differ make the body's end unknown, so such
// an answer is refused. Each response (an interim one, each redirection) has its own head; what
// ends its body is noted for `endsByClosing_`.
bool CurlTransfer::headerLine(std::string_view line) {
  if (line.starts_with("HTTP/")) {
    contentLength_.clear();
    endsByClosing_ = line.starts_with("HTTP/1.");
    return true;
  }
  const size_t colon = line.find(':');
  if (colon == std::string_view::npos) return true;
  const std::string name = asciiLowerCase(line.substr(0, colon));
  if (name == "transfer-encoding" &&
      asciiLowerCase(line.substr(colon + 1)).find("chunked") != std::string::npos)
    endsByClosing_ = false;
  if (name != "content-length") return true;
  endsByClosing_ = false;
  const std::string_view length = trimmed(line.substr(colon + 1));
  if (contentLength_.empty()) {
    contentLength_ = length;
    return true;
  }
  return contentLength_ == length;
}

// A TLS connection that ends without the server's close notice may have been cut by anyone on
// the way; where the connection's end is what ends the body, the body is then cut off, not
// complete. libcurl takes such an end for an orderly one, so the notice is watched for here, on
// each TLS connection as it is set up.
CURLcode CurlTransfer::watchTls(CURL*, void* context, void* self) {
  static_cast<CurlTransfer*>(self)->closeNoticed_ = false;
  SSL_CTX_set_msg_callback(static_cast<SSL_CTX*>(context), &CurlTransfer::tlsMessage);
  SSL_CTX_set_msg_callback_arg(static_cast<SSL_CTX*>(context), self);
  return CURLE_OK;
}

void CurlTransfer::tlsMessage(int written, int, int type, const void* bytes, size_t length, SSL*,
                              void* self) {
  const auto* message = static_cast<const unsigned char*>(bytes);
  if (!written && type == SSL3_RT_ALERT && length >= 2 && message[1] == SSL_AD_CLOSE_NOTIFY)
    static_cast<CurlTransfer*>(self)->closeNoticed_ = true;
}

// Runs before each request is sent, the first and each redirection's, on its connection: a
// redirection from https down to http stops here, before a byte of the request goes out.
int CurlTransfer::beforeRequest(void* self, char*, char*, int, int) {
  auto& transfer = *static_cast<CurlTransfer*>(self);
  char* url = nullptr;
  curl_easy_getinfo(transfer.easy_, CURLINFO_EFFECTIVE_URL, &url);
  if (schemeOf(url) == "https") {
    transfer.secure_ = true;
  } else if (transfer.secure_) {
    transfer.downgraded_ = true;
    return CURL_PREREQFUNC_ABORT;
  }
  return CURL_PREREQFUNC_OK;
}

HttpAnswer CurlTransfer::finish(CURLcode result) {
  HttpAnswer answer;
  char* url = nullptr;
  curl_easy_getinfo(easy_, CURLINFO_EFFECTIVE_URL, &url);
  long status = 0;
  curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
  answer.status = static_cast<int>(status);
  char* type = nullptr;
  if (curl_easy_getinfo(easy_, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type)
    answer.contentType = type;
  // A channel read to its cap is an answer; the rest of it is not wanted.
  const bool cut = result == CURLE_WRITE_ERROR && overCap_ && cap_.atCap == HttpSizeCap::AtCap::Cut;
  if (result == CURLE_OK && endsByClosing_ && schemeOf(url) == "https" && !closeNoticed_ &&
      status != 204 && status != 304)
    result = CURLE_PARTIAL_FILE;
  answer.failure = cut ? HttpFailure::None : reason(result, status);
  answer.ok = answer.failure == HttpFailure::None && successful(status);
  if (answer.ok) answer.body = std::move(body_);
  return answer;
}

HttpFailure CurlTransfer::reason(CURLcode result, long status) const {
  switch (result) {
    case CURLE_OK:
      return HttpFailure::None;
    case CURLE_COULDNT_RESOLVE_HOST:
      return HttpFailure::HostNotFound;
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_PROXY:
      return HttpFailure::Proxy;
    case CURLE_COULDNT_CONNECT: {
      long error = 0;
      curl_easy_getinfo(easy_, CURLINFO_OS_ERRNO, &error);
      return error == ECONNREFUSED ? HttpFailure::Refused : HttpFailure::Unreachable;
    }
    case CURLE_OPERATION_TIMEDOUT:
      return HttpFailure::Timeout;
    case CURLE_PEER_FAILED_VERIFICATION:
      return HttpFailure::Certificate;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CLIENTCERT:
      return HttpFailure::SecureConnection;
    case CURLE_TOO_MANY_REDIRECTS:
      return HttpFailure::TooManyRedirects;
    case CURLE_UNSUPPORTED_PROTOCOL:
      // After a redirection: its address has another scheme. Else: no HTTP answer at all.
      return status >= 300 && status < 400 ? HttpFailure::RedirectRefused : HttpFailure::Malformed;
    case CURLE_ABORTED_BY_CALLBACK:
      return downgraded_ ? HttpFailure::RedirectRefused : HttpFailure::Other;
    case CURLE_WRITE_ERROR:
      if (overCap_) return HttpFailure::TooLarge;
      return malformedHead_ ? HttpFailure::Malformed : HttpFailure::Other;
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
      return HttpFailure::CutOff;
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_BAD_CONTENT_ENCODING:
    case CURLE_RANGE_ERROR:
      return HttpFailure::Malformed;
    default:
      return HttpFailure::Other;
  }
}

}  // namespace qkv
