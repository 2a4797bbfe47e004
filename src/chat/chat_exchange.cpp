/*
 * Finds the chat server's base address and runs one channel's HTTP fetches. ChatServerBase rereads
 * a settings line on each call. ChatFetch allows one GET at a time, holds the busy pointer until
 * its answer or `stop`, and guards the answer with a shared ticket so a dropped fetch reaches no
 * one.
 */
#include "chat/chat_exchange.h"

#include "chat/chat_settings.h"
#include "pages/page_address.h"
#include "platform/platform.h"
#include "runtime/windows1252.h"

namespace qkv {

Text ChatServerBase() {
  const Text address = SettingsFileLine("chatserver.txt");
  if (parsePageAddress(address).kind != PageAddress::Kind::Remote) return kDefaultChatServer;
  Text base = address;
  while (!base.empty() && base.back() == u'/') base.pop_back();
  return base;
}

bool ChatFetch::fetch(const Text& address, const char* userAgent, Received received) {
  if (onTheWay_) return false;
  // The callback shares this ticket. `drop` sets it to false, and the callback then returns before
  // it touches `this`.
  auto ticket = std::make_shared<bool>(true);
  onTheWay_ = ticket;
  platform().pointer.holdBusy();
  request_ =
      platform().http.get(toWindows1252(address), userAgent, HttpVia::Direct, kChannelFileCap,
                          [this, ticket, received = std::move(received)](const HttpAnswer& answer) {
                            if (!*ticket) return;
                            onTheWay_.reset();
                            platform().pointer.releaseBusy();
                            if (!answer.ok) return received(std::nullopt);
                            received(fromWindows1252(answer.body));
                          });
  return true;
}

void ChatFetch::stop() {
  // The pointer is released only while a fetch is pending, because `drop` clears `onTheWay_`.
  if (onTheWay_) platform().pointer.releaseBusy();
  drop();
}

void ChatFetch::drop() {
  request_.cancel();
  if (onTheWay_) *onTheWay_ = false;
  onTheWay_.reset();
}

}  // namespace qkv
