#pragma once
// The chat windows' exchange with the chat server: where the server is, and fetching a channel
// file. A fetch answers later through the loop; a failed fetch is no chat text.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/http.h"
#include "runtime/text.h"

namespace qkv {

// The speaking chat's user agent.
inline constexpr const char* kSpeakingChatAgent = "Quillet-KV";
// The Morse chat's user agent.
inline constexpr const char* kMorseChatAgent = "Quillet-KVM";
// A channel file is read up to this many bytes; the rest is ignored.
inline constexpr HttpSizeCap kChannelFileCap{50000, HttpSizeCap::AtCap::Cut};
// A chat page larger than this is no page.
inline constexpr HttpSizeCap kChatPageCap{256 * 1024, HttpSizeCap::AtCap::Fail};

// The chat server's base address: the first line of "einstellung/chatserver.txt" when it is an
// http or https address, else the local default. Read anew on each call.
Text ChatServerBase();
inline constexpr const char16_t* kDefaultChatServer = u"http://127.0.0.1:8080";

// One channel's fetches. At most one is on the way, with the busy pointer shown meanwhile; `stop`
// cancels the one on the way, closing its connection, so its answer reaches nobody (the channel
// stopped, or its window went away), and takes its busy pointer back.
class ChatFetch {
 public:
  using Received = std::function<void(std::optional<Text>)>;  // nothing: the fetch failed
  // Only the end of the program destroys a fetch on its way, when the pointer may be gone already:
  // the answer is dropped, the pointer left alone.
  ~ChatFetch() { drop(); }

  // False (and nothing sent) while another fetch of this channel is on the way.
  bool fetch(const Text& address, const char* userAgent, Received received);
  void stop();
  bool onTheWay() const { return onTheWay_ != nullptr; }

 private:
  void drop();
  std::shared_ptr<bool> onTheWay_;  // the pending fetch's ticket; false once it is dropped
  HttpRequest request_;
};

}  // namespace qkv
