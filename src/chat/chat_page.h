#pragma once
// The chat page that a chat window keeps loaded for sending: the server's page with the form
// "FormularPHP", its field "textinhalt" and its send element "send". The page is loaded through
// the loop; a newer load cancels an older one; a failed, non-2xx or oversized answer is no page,
// and neither is an answer without the chat's form (a maintenance page). A page that is lost (a
// submission without an answer, a load that brought no page) is loaded again, and a send waits a
// while for a page on its way, so that a passing fault of the server never leaves the chat unable
// to send.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "chat/chat_exchange.h"
#include "pages/html_forms.h"
#include "runtime/text.h"

namespace qkv {

class ChatPage {
 public:
  using Answered = std::function<void(bool sent)>;
  // Requests go out with the user agent of the window that sends through the page.
  explicit ChatPage(const char* userAgent = kSpeakingChatAgent) : userAgent_(userAgent) {}
  ~ChatPage() { drop(); }

  // A send waits this long for a page that is lost or on its way.
  static constexpr double kSendWaits = 5.0;

  void load(const Text& address);
  // Loads the page again when it is lost and nothing is on its way: the chat's polls call it, so
  // the page is back as soon as the server is.
  void keepLoaded();
  // Whether a page with the chat's form is there (not while it loads).
  bool ready() const;
  // Waits, with the loop running, until the page is there: a lost page is asked for first; the
  // wait ends when the request on its way ends, at the latest after `kSendWaits`. Whether the page
  // is there. A request still on its way then goes on, and only fills the page.
  bool waitUntilReady();
  // The text that the next submission carries in "textinhalt".
  void writeField(const Text& text) { field_ = text; }
  // Submits the form as its "send" element does: false (nothing sent) without a ready page (which
  // `keepLoaded` then asks for). `answered` learns whether the server took it; its answer becomes
  // the page, and when that is no chat page the page is loaded again.
  bool submit(Answered answered);
  void drop();

 private:
  using Received = std::function<void(bool ok, const std::string& body)>;
  void request(std::function<HttpRequest(Received)> send, Answered answered);
  const char* userAgent_;
  Text address_;
  std::optional<HtmlForm> form_;
  Text field_;
  std::shared_ptr<bool> ticket_;  // the pending load's or submission's
  HttpRequest onTheWay_;
};

}  // namespace qkv
