/*
 * Holds the page model and the browser control that shows it. Forms and elements live in deques,
 * so pointers to them stay valid while a page is declared. BrowserForm and BrowserElement hold
 * only a browser and a name or index, and look their target up in the current document each time
 * they act. A navigation records a Visit in the history and drops the shown document. It then
 * hands a weak delivery to the page host, whose answer is shown only if no newer navigation
 * replaced it. resolveLink turns a page's links into addresses on local paths and on web
 * addresses.
 */
#include "runtime/browser.h"

#include <algorithm>

#include "runtime/runtime.h"

namespace qkv {

// ---- The document model ----

PageForm& PageForm::field(TextView name, TextView value) {
  // A field carries an empty action, so clicking it does nothing, as PageElement::click checks for
  // one.
  elements_.emplace_back(name, value, PageElement::Action{});
  return *this;
}

PageForm& PageForm::button(TextView name, PageElement::Action onClick, TextView value) {
  elements_.emplace_back(name, value, std::move(onClick));
  return *this;
}

// Linear search with exact, case-sensitive comparison; the first of duplicate names wins.
PageElement* PageForm::element(TextView name) {
  for (PageElement& e : elements_)
    if (e.name() == name) return &e;
  return nullptr;
}

PageElement* PageForm::element(int index) {
  if (index < 0 || index >= static_cast<int>(elements_.size())) return nullptr;
  return &elements_[static_cast<size_t>(index)];
}

PageForm& Document::addForm(TextView name) {
  // The returned reference stays valid as more forms are added, because a deque's emplace_back
  // keeps existing elements in place.
  return forms_.emplace_back(name);
}

PageForm* Document::form(int index) {
  if (index < 0 || index >= static_cast<int>(forms_.size())) return nullptr;
  return &forms_[static_cast<size_t>(index)];
}

PageForm* Document::formNamed(TextView name) {
  for (PageForm& f : forms_)
    if (f.name() == name) return &f;
  return nullptr;
}

void Document::setBodyHtml(TextView html) {
  // Clearing the selection here keeps a later Ctrl+C from copying text the page no longer shows.
  body_ = Text(html);
  selected_.clear();
}

void Document::setHtmlSource(TextView html, TextView address) {
  drawnFromHtml_ = true;
  html_ = Text(html);
  address_ = Text(address);
}

// open() runs now, inside this call, but deliver only runs from the posted task, so the browser
// never receives a document before load returns.
void PageHost::load(TextView address, Browser& browser, Deliver deliver) {
  // Held in a shared slot: the loop's tasks are copyable, the document is not.
  auto held = std::make_shared<std::unique_ptr<Document>>(open(address, browser));
  browser.runtime().loop().post(
      [deliver = std::move(deliver), held] { deliver(std::move(*held)); });
}

// ---- Statements on the browser's document ----

namespace {

void documentMissing(Browser& browser) {
  browser.runtime().quietFailure("no document in " + browser.fullName());
}

}  // namespace

std::string BrowserForm::describe() const {
  // Used only to name the form in quiet-failure messages.
  return byName_ ? "form " + toUtf8(name_) : "form " + std::to_string(index_);
}

PageForm* BrowserForm::find() const {
  Document* document = browser_->document();
  if (!document) {
    documentMissing(*browser_);
    return nullptr;
  }
  // Looked up afresh each time, so a statement acts on whatever document is shown when it runs.
  PageForm* found = byName_ ? document->formNamed(name_) : document->form(index_);
  if (!found)
    browser_->runtime().quietFailure("no " + describe() + " in the document of " +
                                     browser_->fullName());
  return found;
}

BrowserElement BrowserForm::element(TextView name) const {
  return BrowserElement(*this, name);
}

BrowserElement BrowserForm::element(int index) const {
  return BrowserElement(*this, index);
}

std::string BrowserElement::describe() const {
  return index_ < 0 ? toUtf8(name_) : std::to_string(index_);
}

// A negative index_ means the element was named, not numbered.
PageElement* BrowserElement::lookUp(PageForm& form) const {
  return index_ < 0 ? form.element(name_) : form.element(index_);
}

PageElement* BrowserElement::find() const {
  PageForm* form = form_.find();
  if (!form) return nullptr;
  PageElement* found = lookUp(*form);
  if (!found)
    form_.browser_->runtime().quietFailure("no element " + describe() + " in " + form_.describe() +
                                           " of " + form_.browser_->fullName());
  return found;
}

bool BrowserElement::present() const {
  Document* document = form_.browser_->document();
  // This repeats BrowserForm::find's lookup without calling it, so a missing document or form
  // yields false without recording a quiet failure.
  PageForm* form = !document       ? nullptr
                   : form_.byName_ ? document->formNamed(form_.name_)
                                   : document->form(form_.index_);
  return form && lookUp(*form);
}

Text BrowserElement::value() const {
  PageElement* e = find();
  return e ? e->value() : Text();
}

void BrowserElement::setValue(TextView value) const {
  if (PageElement* e = find()) e->setValue(value);
}

void BrowserElement::click() const {
  PageElement* e = find();
  // The raw pointer e stays usable while the click runs: a navigation started by the click retires
  // the old document until the next loop pass instead of destroying it.
  if (!e) return;
  // The page's code runs as an event: a failure in it is recorded and the window's statement
  // after the click still runs.
  form_.browser_->runtime().fire(Control::Handler([e] { e->click(); }));
}

// ---- The control ----

Browser::~Browser() = default;

void Browser::navigate(TextView address) {
  // An address given by the program has no linking page, so linkedFrom stays empty.
  live<Browser>().visit({Text(address), {}});
}

void Browser::visit(Visit next) {
  runtime().fire(BeforeNavigate, TextView(next.address));
  // This drops the entries ahead of the current one. For example, with history [A,B,C] after going
  // back twice (at 0), navigating to D gives [A,D] at 1. The check skips resize on an empty
  // history, where historyAt_ has no meaning.
  if (!history_.empty()) history_.resize(historyAt_ + 1);
  history_.push_back(std::move(next));
  historyAt_ = history_.size() - 1;
  go(history_.back());
}

void Browser::goBack() {
  auto& self = live<Browser>();
  // At entry 0 there is nothing earlier, so this records a failure and leaves the current page as
  // it is.
  if (self.history_.empty() || self.historyAt_ == 0) {
    self.runtime().quietFailure("no page to go back to in " + self.fullName());
    return;
  }
  --self.historyAt_;
  self.go(self.history_[self.historyAt_]);
}

void Browser::goForward() {
  auto& self = live<Browser>();
  if (self.history_.empty() || self.historyAt_ + 1 >= self.history_.size()) {
    self.runtime().quietFailure("no page to go forward to in " + self.fullName());
    return;
  }
  ++self.historyAt_;
  self.go(self.history_[self.historyAt_]);
}

void Browser::followLink(TextView href) {
  auto& self = live<Browser>();
  // A page drawn from HTML resolves against its own address, which may differ from the one
  // navigated to. Our own pages resolve against location_. The base becomes the new entry's
  // linkedFrom.
  const Text base = self.document_ && self.document_->drawnFromHtml() ? self.document_->address()
                                                                      : self.location_;
  self.visit({resolveLink(base, href), base});
}

void Browser::go(const Visit& entry) {
  Runtime& rt = runtime();
  location_ = entry.address;
  linkedFrom_ = entry.linkedFrom;
  // The anchor is the browser's to find in the page; no server and no file is asked for it.
  const size_t hash = location_.find(u'#');
  // For example, "help.html#top" gives anchor "top" and page "help.html". With no "#", substr(0,
  // npos) keeps the whole address.
  anchor_ = hash == Text::npos ? Text() : location_.substr(hash + 1);
  const Text page = location_.substr(0, hash);
  // Until delivery, document() returns nullptr, so statements in the meantime fail quietly instead
  // of acting on the old page.
  retire(std::move(document_));
  changed(Property::Value);

  // Replacing loading_ frees the previous Loading, its only strong owner, so an earlier
  // navigation's delivery finds its weak pointer expired and is ignored.
  auto loading = std::make_shared<Loading>(Loading{location_});
  loading_ = loading;
  // The delivery holds the navigation weakly: a newer navigation or the end of this browser
  // drops it.
  PageHost::Deliver deliver = [browser = this, pending = std::weak_ptr<Loading>(loading)](
                                  std::unique_ptr<Document> document) {
    // The address passed on is the one this navigation started with, not whatever location_ is
    // when the answer arrives.
    if (auto current = pending.lock())
      browser->finishLoading(current->address, std::move(document));
  };
  if (PageHost* host = rt.pageHost()) {
    host->load(page, *this, std::move(deliver));
  } else {
    rt.quietFailure("no page host to open " + toUtf8(page));
    // Even without a host, nullptr is still delivered on a later pass, so finishLoading clears
    // loading_ just as a host's delivery would.
    rt.loop().post([deliver] { deliver(nullptr); });
  }
}

void Browser::finishLoading(const Text& address, std::unique_ptr<Document> document) {
  document_ = std::move(document);
  loading_.reset();
  changed(Property::Value);
  // A null document leaves the browser empty and fires no NavigateComplete, but the value change
  // is still announced.
  if (document_) runtime().fire(NavigateComplete, TextView(address));
}

void Browser::retire(std::unique_ptr<Document> document) {
  if (!document) return;
  // The document lives as long as the posted task. It is turned into a shared_ptr because loop
  // tasks must be copyable.
  runtime().loop().post([kept = std::shared_ptr<Document>(std::move(document))] {});
}

Text Browser::locationUrl() {
  return live<Browser>().location_;
}

Text Browser::linkedFrom() {
  return live<Browser>().linkedFrom_;
}

Text Browser::anchor() {
  return live<Browser>().anchor_;
}

Document* Browser::document() {
  return live<Browser>().document_.get();
}

BrowserForm Browser::form(int index) {
  return BrowserForm(*this, index);
}

BrowserForm Browser::formNamed(TextView name) {
  return BrowserForm(*this, name);
}

void Browser::setBodyHtml(TextView html) {
  auto& self = live<Browser>();
  if (!self.document_) {
    documentMissing(self);
    return;
  }
  self.document_->setBodyHtml(html);
  self.changed(Property::Value);
}

bool Browser::applyKey(const KeyStroke& key) {
  auto& self = live<Browser>();
  // shift must be exactly Ctrl, so Ctrl+Shift+C is not taken. Ctrl+A and Ctrl+C count as handled
  // even with no document shown.
  if (key.shift != shift::Ctrl || (key.code != 'A' && key.code != 'C')) return false;
  Document* shown = self.document_.get();
  if (!shown) return true;
  if (key.code == 'A') {
    shown->selectAll();
  } else if (!shown->selectedText().empty()) {
    self.runtime().clipboard().setText(shown->selectedText());
  }
  return true;
}

// ---- Links ----

namespace {

bool isSchemeChar(char16_t c, bool first) {
  const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
  if (first) return letter;
  return letter || (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.';
}

// The scheme of an address ("http", "file", "mailto"), lower case; empty when it has none.
Text schemeOf(TextView address) {
  size_t i = 0;
  while (i < address.size() && isSchemeChar(address[i], i == 0)) ++i;
  // Fewer than two scheme characters is no scheme, so "C:\help\a.html" is a drive path rather than
  // the scheme "c". An address with no ":" after the run also has none.
  if (i < 2 || i >= address.size() || address[i] != u':') return {};
  Text scheme(address.substr(0, i));
  for (char16_t& c : scheme)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  return scheme;
}

int hexValue(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// "%C3%BC" becomes "ü": the escaped bytes are UTF-8.
Text percentDecoded(TextView text) {
  // Decoding works on UTF-8 bytes so that a multi-byte character's escapes join up. A "%" without
  // two hex digits after it is kept as written.
  std::string bytes = toUtf8(text);
  std::string out;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '%' && i + 2 < bytes.size() && hexValue(bytes[i + 1]) >= 0 &&
        hexValue(bytes[i + 2]) >= 0) {
      out += static_cast<char>(hexValue(bytes[i + 1]) * 16 + hexValue(bytes[i + 2]));
      i += 2;
    } else {
      out += bytes[i];
    }
  }
  return fromUtf8(out);
}

// "/a/b/../c/./d" becomes "/a/c/d"; ".." above the root stays at the root.
Text withoutDotSegments(TextView path) {
  // Tracing "/a/b/../c/./d": parts are "", a, b; ".." pops b; then c; "." is skipped; then d. That
  // gives "/a/c/d". The leading "" is the root, which ".." never pops. Empty parts in the middle
  // ("a//b") are dropped, but a trailing one keeps "a/" as "a/".
  std::vector<Text> parts;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find(u'/', start);
    if (end == TextView::npos) end = path.size();
    const Text part(path.substr(start, end - start));
    if (part == u"..") {
      if (parts.size() > 1) parts.pop_back();
    } else if (part != u"." && !(part.empty() && !parts.empty() && end < path.size())) {
      parts.push_back(part);
    }
    start = end + 1;
  }
  // "/a/b/.." ends as the folder "/a/", not the file "/a".
  const bool endsInFolder = path.ends_with(u"/.") || path.ends_with(u"/..");
  Text joined;
  for (size_t i = 0; i < parts.size(); ++i) joined += (i ? u"/" : u"") + parts[i];
  if (endsInFolder) joined += u"/";
  return joined;
}

TextView beforeAny(TextView text, TextView stops) {
  const size_t at = text.find_first_of(stops);
  return at == TextView::npos ? text : text.substr(0, at);
}

// "#name" of an address, the "#" included; empty when it has none.
Text fragmentOf(TextView address) {
  const size_t hash = address.find(u'#');
  return hash == TextView::npos ? Text() : Text(address.substr(hash));
}

// The path of a file: URL, without host, query and fragment.
Text fileUrlPath(TextView url) {
  // Only called on addresses whose scheme is file, so the first five characters are "file:". With
  // "//", everything up to the next "/" is the host and is dropped.
  TextView rest = url.substr(5);  // "file:"
  if (rest.starts_with(u"//")) {
    rest.remove_prefix(2);
    const size_t slash = rest.find(u'/');
    rest = slash == TextView::npos ? TextView() : rest.substr(slash);
  }
  return percentDecoded(beforeAny(rest, u"?#"));
}

}  // namespace

Text resolveLink(TextView base, TextView href) {
  const Text scheme = schemeOf(href);
  // A file: link becomes a local path; its fragment stays and its query is dropped.
  if (scheme == u"file") return fileUrlPath(href) + fragmentOf(href);
  if (!scheme.empty()) return Text(href);
  if (href.empty()) return Text(base);

  Text baseText(base);
  if (schemeOf(baseText) == u"file") baseText = fileUrlPath(baseText);
  const bool local = schemeOf(baseText).empty();
  if (local) {
    // Example: base "C:\help\index.html" with href "../img/a.html#x". Backslashes become "/", and
    // the base folder "C:/help/" plus the path reduces to "C:/img/a.html#x".
    Text path = percentDecoded(beforeAny(href, u"?#"));
    const Text fragment = fragmentOf(href);
    baseText = Text(beforeAny(baseText, u"#"));
    std::replace(path.begin(), path.end(), u'\\', u'/');
    std::replace(baseText.begin(), baseText.end(), u'\\', u'/');
    if (path.empty()) return baseText + fragment;
    // A rooted path ignores the base folder.
    if (path.front() == u'/') return withoutDotSegments(path) + fragment;
    return withoutDotSegments(baseText.substr(0, baseText.rfind(u'/') + 1) + path) + fragment;
  }

  // A web address: scheme://host/path?query#fragment.
  const size_t hostStart = baseText.find(u"//") == TextView::npos ? 0 : baseText.find(u"//") + 2;
  size_t pathStart = baseText.find_first_of(u"/?#", hostStart);
  if (pathStart == Text::npos) pathStart = baseText.size();
  const Text origin = baseText.substr(0, pathStart);
  // A link starting with "//" names a new host under the page's scheme, e.g. "http:" + "//x.de/y".
  if (href.starts_with(u"//")) return schemeOf(baseText) + u":" + Text(href);
  // "#x" keeps the page and its query. "?q" keeps only the page, replacing both query and
  // fragment. href is not empty here, as the empty case returned above.
  if (href.front() == u'#' || href.front() == u'?') {
    const TextView page = beforeAny(baseText, href.front() == u'#' ? u"#" : u"?#");
    return Text(page) + Text(href);
  }
  const size_t refEnd = href.find_first_of(u"?#");
  const TextView refPath = refEnd == TextView::npos ? href : href.substr(0, refEnd);
  const Text refRest = refEnd == TextView::npos ? Text() : Text(href.substr(refEnd));
  if (refPath.front() == u'/') return origin + withoutDotSegments(refPath) + refRest;
  const Text basePath(beforeAny(TextView(baseText).substr(pathStart), u"?#"));
  // For base path "/a/b.html", the folder is "/a/", so "c/../d.html" becomes "/a/d.html". A base
  // with no path uses "/".
  const Text folder = basePath.empty() ? u"/" : basePath.substr(0, basePath.rfind(u'/') + 1);
  return origin + withoutDotSegments(folder + Text(refPath)) + refRest;
}

}  // namespace qkv
