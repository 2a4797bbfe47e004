#include "chat/chat_page.h"

#include <algorithm>

#include "chat/chat_exchange.h"
#include "platform/platform.h"
#include "runtime/runtime.h"
#include "runtime/windows1252.h"

namespace qkv {

namespace {

// The first form when it is the chat's form with its field and send element.
std::optional<HtmlForm> chatForm(const std::string& html) {
  std::vector<HtmlForm> forms = parseHtmlForms(html);
  if (forms.empty() || forms[0].name != u"FormularPHP") return std::nullopt;
  bool field = false, send = false;
  for (const HtmlInput& input : forms[0].inputs) {
    field = field || input.name == u"textinhalt";
    send = send || input.name == u"send";
  }
  if (!field || !send) return std::nullopt;
  return forms[0];
}

// The action's full address: as it stands when it is one, from the page's origin when it starts
// with "/", the page itself when empty.
Text actionAddress(const Text& page, const Text& action) {
  if (action.empty()) return page;
  if (action.rfind(u"http://", 0) == 0 || action.rfind(u"https://", 0) == 0) return action;
  const std::size_t hostStart = page.find(u"://");
  const std::size_t pathStart = page.find(u'/', hostStart == Text::npos ? 0 : hostStart + 3);
  const Text origin = page.substr(0, pathStart);
  if (action.front() == u'/') return origin + action;
  const std::size_t lastSlash = page.rfind(u'/');
  return page.substr(0, lastSlash + 1) + action;
}

}  // namespace

void ChatPage::drop() {
  onTheWay_.cancel();
  if (ticket_) *ticket_ = false;
  ticket_.reset();
}

bool ChatPage::ready() const {
  return form_.has_value() && !ticket_;
}

void ChatPage::load(const Text& address) {
  address_ = address;
  request(
      [address, agent = userAgent_](Received whenDone) {
        return platform().http.get(
            toWindows1252(address), agent, HttpVia::Browser, kChatPageCap,
            [whenDone](const HttpAnswer& answer) { whenDone(answer.ok, answer.body); });
      },
      {});
}

void ChatPage::keepLoaded() {
  if (!form_ && !ticket_ && !address_.empty()) load(address_);
}

bool ChatPage::waitUntilReady() {
  // The wait looks this often whether the request has ended.
  constexpr double kLook = 0.05;
  keepLoaded();
  EventLoop& loop = Runtime::current().loop();
  const Micros until = loop.now() + toMicros(kSendWaits);
  while (!ready() && ticket_ && loop.now() < until)
    pause(std::min(kLook, static_cast<double>(until - loop.now()) / 1e6));
  return ready();
}

bool ChatPage::submit(Answered answered) {
  if (!ready()) {
    keepLoaded();
    return false;
  }
  Http::Fields fields;
  for (const HtmlInput& input : form_->inputs) {
    if (input.name.empty()) continue;
    const bool button = input.type == u"submit" || input.type == u"button" ||
                        input.type == u"image" || input.type == u"reset";
    if (button && input.name != u"send") continue;
    const Text& value = input.name == u"textinhalt" ? field_ : input.value;
    fields.emplace_back(toWindows1252(input.name), toWindows1252(value));
  }
  const Text target = actionAddress(address_, form_->action);
  const bool post = form_->method == u"post";
  // Without an answer that is the page again, the page is loaded anew for the next line.
  auto reloadIfNoPage = [this, answered = std::move(answered)](bool taken) {
    if (!form_) load(address_);
    if (answered) answered(taken);
  };
  request(
      [target, fields, post, agent = userAgent_](Received whenDone) {
        auto done = [whenDone](const HttpAnswer& answer) { whenDone(answer.ok, answer.body); };
        if (post)
          return platform().http.postForm(toWindows1252(target), agent, fields, HttpVia::Browser,
                                          kChatPageCap, done);
        return platform().http.get(toWindows1252(target) + "?" + urlEncodedForm(fields), agent,
                                   HttpVia::Browser, kChatPageCap, done);
      },
      std::move(reloadIfNoPage));
  return true;
}

// One load or submission: the page is gone until its answer comes, and the answer is the page.
void ChatPage::request(std::function<HttpRequest(Received)> send, Answered answered) {
  drop();
  form_.reset();
  auto ticket = std::make_shared<bool>(true);
  ticket_ = ticket;
  onTheWay_ =
      send([this, ticket, answered = std::move(answered)](bool ok, const std::string& body) {
        if (!*ticket) return;
        ticket_.reset();
        if (ok) form_ = chatForm(body);
        if (answered) answered(ok);
      });
}

}  // namespace qkv
