/*
 * Reads an HTTP/1.x response incrementally. feed() buffers bytes in pending_, readHead() waits for
 * the empty line, and parseHead() checks the status line, collects the headers and picks the body
 * framing. readBody() and readChunks() then move body bytes into the caller's string as they come,
 * while state_ runs from Head through Body to Done, or to Broken. end() must follow the
 * connection's close, since only then can a body framed by that close finish.
 */
#include "platform/http_response.h"

#include <algorithm>
#include <charconv>

#include "runtime/text.h"

namespace qkv {

namespace {

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// A whole number in `text` and nothing else, in the given base; false when it is none or too big.
bool number(std::string_view text, int base, std::size_t& value) {
  if (text.empty()) return false;
  // from_chars takes no sign or leading blank and reports overflow, so "+5", " 5" and a 25-digit
  // length all fail.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::string HttpResponseReader::header(std::string_view name) const {
  // Names are stored lowercase, so lowering the wanted name makes the lookup ignore case. The
  // first match wins.
  const std::string wanted = asciiLowerCase(name);
  for (const auto& [key, value] : headers_)
    if (key == wanted) return value;
  return {};
}

void HttpResponseReader::feed(std::string_view bytes, std::string& body) {
  if (state_ == State::Done || state_ == State::Broken) return;
  pending_.append(bytes);
  // Head and body are read in the same call, so body bytes that arrive with the head reach `body`
  // at once.
  if (state_ == State::Head) readHead();
  if (state_ == State::Body) readBody(body);
}

void HttpResponseReader::end() {
  if (state_ == State::Body && framing_ == Framing::UntilEnd) {
    state_ = State::Done;
  } else if (state_ != State::Done) {
    // A connection that closes during the head, or before a length or chunked body is complete,
    // leaves the response broken.
    broken();
  }
}

// The head ends with an empty line. An interim answer (1xx) is dropped with its head, and the
// real one follows.
void HttpResponseReader::readHead() {
  while (state_ == State::Head) {
    const std::size_t end = pending_.find("\r\n\r\n");
    if (end == std::string::npos) {
      // A head still without an end after 64 KiB is given up rather than buffered without limit.
      if (pending_.size() > kLongestHead) broken();
      return;
    }
    if (end > kLongestHead || !parseHead(std::string_view(pending_).substr(0, end))) {
      broken();
      return;
    }
    pending_.erase(0, end + 4);
    // After a 1xx head, the loop looks for the next head in the remaining bytes.
    if (status_ >= 100 && status_ < 200) {
      headers_.clear();
      continue;
    }
    state_ = State::Body;
  }
}

bool HttpResponseReader::parseHead(std::string_view head) {
  const std::size_t lineEnd = head.find("\r\n");
  const std::string_view statusLine = head.substr(0, lineEnd);
  // "HTTP/1.1 200 OK": the version, a blank, three digits, then a blank or the end.
  if (!statusLine.starts_with("HTTP/1.") || statusLine.size() < 12 || statusLine[8] != ' ' ||
      (statusLine.size() > 12 && statusLine[12] != ' '))
    return false;
  std::size_t code = 0;
  // "HTTP/1.1 2x0" fails because the number must span all three characters. Codes under 100 are
  // refused.
  if (!number(statusLine.substr(9, 3), 10, code) || code < 100) return false;

  headers_.clear();
  std::string_view rest = lineEnd == std::string_view::npos ? "" : head.substr(lineEnd + 2);
  while (!rest.empty()) {
    const std::size_t end = rest.find("\r\n");
    const std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? "" : rest.substr(end + 2);
    const std::size_t colon = line.find(':');
    // A header line without a colon, or with an empty name, makes the whole head malformed.
    if (colon == std::string_view::npos || colon == 0) return false;
    headers_.emplace_back(asciiLowerCase(line.substr(0, colon)),
                          std::string(trimmed(line.substr(colon + 1))));
  }

  if (code == 204 || code == 304) {
    framing_ = Framing::None;
  } else if (asciiLowerCase(header("transfer-encoding")).find("chunked") != std::string::npos) {
    framing_ = Framing::Chunked;
    chunkPart_ = ChunkPart::Size;
  } else if (const std::string length = header("content-length"); !length.empty()) {
    // A length that is not one plain number, such as "12, 12", fails the head.
    if (!number(length, 10, remaining_)) return false;
    framing_ = Framing::Length;
  } else {
    framing_ = Framing::UntilEnd;
  }
  status_ = static_cast<int>(code);  // a head that is read to its end
  return true;
}

void HttpResponseReader::readBody(std::string& body) {
  switch (framing_) {
    case Framing::None:
      state_ = State::Done;
      break;
    case Framing::UntilEnd:
      body += pending_;
      break;
    case Framing::Length: {
      // With 10 bytes left and 25 pending, 10 are taken and the response is done. The clear below
      // drops the other 15.
      const std::size_t taken = std::min(remaining_, pending_.size());
      body.append(pending_, 0, taken);
      remaining_ -= taken;
      // A Content-Length of 0 finishes here, in the same feed that read the head.
      if (remaining_ == 0) state_ = State::Done;
      break;
    }
    case Framing::Chunked:
      readChunks(body);
      // readChunks removes only what it has parsed, so pending_ must not be cleared here.
      return;
  }
  pending_.clear();
}

// Each chunk: its size in hexadecimal (extensions after ";" ignored), CR LF, the data, CR LF.
// A chunk of size 0 ends the body; the trailer lines after it end with an empty line.
void HttpResponseReader::readChunks(std::string& body) {
  std::string line;
  while (state_ == State::Body) {
    switch (chunkPart_) {
      case ChunkPart::Size: {
        if (!takeLine(line)) return;
        // "1a;x=y" gives 26. A size that is not hexadecimal breaks the response.
        if (!number(trimmed(std::string_view(line).substr(0, line.find(';'))), 16, remaining_))
          return broken();
        chunkPart_ = remaining_ == 0 ? ChunkPart::Trailer : ChunkPart::Data;
        break;
      }
      case ChunkPart::Data: {
        const std::size_t taken = std::min(remaining_, pending_.size());
        body.append(pending_, 0, taken);
        pending_.erase(0, taken);
        remaining_ -= taken;
        if (remaining_ > 0) return;
        chunkPart_ = ChunkPart::DataEnd;
        break;
      }
      case ChunkPart::DataEnd:
        if (!takeLine(line)) return;
        // The data must be followed directly by CR LF; anything else breaks the response.
        if (!line.empty()) return broken();
        chunkPart_ = ChunkPart::Size;
        break;
      case ChunkPart::Trailer:
        if (!takeLine(line)) return;
        if (line.empty()) {
          state_ = State::Done;
          pending_.clear();
        }
        break;
    }
  }
}

bool HttpResponseReader::takeLine(std::string& line) {
  const std::size_t end = pending_.find("\r\n");
  if (end == std::string::npos) {
    // This limit also bounds chunk-size and trailer lines, not only the head.
    if (pending_.size() > kLongestHead) broken();
    return false;
  }
  line.assign(pending_, 0, end);
  pending_.erase(0, end + 2);
  return true;
}

}  // namespace qkv
