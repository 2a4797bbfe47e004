#include "runtime/browser.h"

#include "runtime/runtime.h"

namespace qkv {

// ---- The document model ----

PageForm& PageForm::field(TextView name, TextView value) {
  elements_.emplace_back(name, value, PageElement::Action{});
  return *this;
}

PageForm& PageForm::button(TextView name, PageElement::Action onClick, TextView value) {
  elements_.emplace_back(name, value, std::move(onClick));
  return *this;
}

PageElement* PageForm::element(TextView name) {
  for (PageElement& e : elements_)
    if (e.name() == name) return &e;
  return nullptr;
}

PageForm& Document::addForm(TextView name) {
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
  body_ = Text(html);
  selected_.clear();
}

// ---- Statements on the browser's document ----

namespace {

void documentMissing(Browser& browser) {
  browser.runtime().quietFailure("no document in " + browser.fullName());
}

}  // namespace

std::string BrowserForm::describe() const {
  return byName_ ? "form " + toUtf8(name_) : "form " + std::to_string(index_);
}

PageForm* BrowserForm::find() const {
  Document* document = browser_->document();
  if (!document) {
    documentMissing(*browser_);
    return nullptr;
  }
  PageForm* found = byName_ ? document->formNamed(name_) : document->form(index_);
  if (!found)
    browser_->runtime().quietFailure("no " + describe() + " in the document of " +
                                     browser_->fullName());
  return found;
}

BrowserElement BrowserForm::element(TextView name) const {
  return BrowserElement(*this, name);
}

PageElement* BrowserElement::find() const {
  PageForm* form = form_.find();
  if (!form) return nullptr;
  PageElement* found = form->element(name_);
  if (!found)
    form_.browser_->runtime().quietFailure("no element " + toUtf8(name_) + " in " +
                                           form_.describe() + " of " + form_.browser_->fullName());
  return found;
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
  if (!e) return;
  // The page's code runs as an event: a failure in it is recorded and the window's statement
  // after the click still runs.
  form_.browser_->runtime().fire(Control::Handler([e] { e->click(); }));
}

// ---- The control ----

Browser::~Browser() = default;

void Browser::navigate(TextView address) {
  auto& self = live<Browser>();
  Runtime& rt = self.runtime();
  self.location_ = Text(address);
  self.retire(std::move(self.document_));
  self.changed(Property::Value);

  auto loading = std::make_shared<Loading>();
  if (PageHost* host = rt.pageHost())
    loading->document = host->open(address, self);
  else
    rt.quietFailure("no page host to open " + toUtf8(address));
  self.loading_ = loading;
  // The task holds the navigation weakly: a newer navigation or the end of this browser drops it.
  rt.loop().post([browser = &self, pending = std::weak_ptr<Loading>(loading)] {
    if (auto current = pending.lock()) browser->finishLoading(*current);
  });
}

void Browser::finishLoading(Loading& loading) {
  document_ = std::move(loading.document);
  loading_.reset();
  changed(Property::Value);
}

void Browser::retire(std::unique_ptr<Document> document) {
  if (!document) return;
  runtime().loop().post([kept = std::shared_ptr<Document>(std::move(document))] {});
}

Text Browser::locationUrl() {
  return live<Browser>().location_;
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

}  // namespace qkv
