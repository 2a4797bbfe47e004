#pragma once
// An HTTP/1.x response read as its bytes arrive: the status line and headers, then the body as
// the response frames it (chunked coding, a length, or the end of the connection). Interim 1xx
// answers are passed over. Anything that is no such response breaks the reading for good.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qkv {

class HttpResponseReader {
 public:
  enum class State { Head, Body, Done, Broken };
  static constexpr std::size_t kLongestHead = 64 * 1024;

  // Takes the next bytes from the connection; the body bytes among them are appended to `body`.
  // Bytes after the end of the response are ignored.
  void feed(std::string_view bytes, std::string& body);
  // The connection has ended: a body that lasts until the end is complete now, any other
  // response that is not done is cut off.
  void end();

  State state() const { return state_; }
  int status() const { return status_; }  // 0 until the status line has been read
  // The first value of that header, its name in any case; "" when there is none.
  std::string header(std::string_view name) const;

 private:
  enum class Framing { Length, Chunked, UntilEnd, None };
  enum class ChunkPart { Size, Data, DataEnd, Trailer };

  void readHead();
  bool parseHead(std::string_view head);
  void readBody(std::string& body);
  void readChunks(std::string& body);
  // The next line of `pending_` without its CR LF, taken from it; false when none is complete.
  bool takeLine(std::string& line);
  void broken() {
    state_ = State::Broken;
    pending_.clear();
  }

  State state_ = State::Head;
  int status_ = 0;
  std::vector<std::pair<std::string, std::string>> headers_;
  Framing framing_ = Framing::None;
  std::size_t remaining_ = 0;  // of the body (Length) or of the chunk (Chunked)
  ChunkPart chunkPart_ = ChunkPart::Size;
  std::string pending_;  // bytes read and not yet taken apart
};

}  // namespace qkv
