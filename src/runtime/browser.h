#pragma once
// The browser control and the document it shows.
//
// A document holds forms (by index, the first being 0, and by name) with named elements, and a
// body with its text. Window code reaches them through the browser in one statement, such as
// `WebBrowser1.form(0).element(u"Hilfe").click()`. Such a statement looks its target up when it
// acts, in the document the browser shows at that moment; a missing document (still loading, or
// none), form or element makes the statement fail quietly: one quiet failure is recorded, reading
// a value gives "", and the next statement runs.
//
// Where a document comes from is the business of the installed `PageHost`; the runtime only knows
// that a document finishes loading at a later pass of the event loop, like a real page. The
// browser keeps the addresses it went to, for going back and forward.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/control.h"

namespace qkv {

class Browser;

// A named element of a page's form: a field with a value, or a button whose click runs the page's
// own code.
class PageElement {
 public:
  using Action = std::function<void()>;

  PageElement(TextView name, TextView value, Action onClick)
      : name_(name), value_(value), onClick_(std::move(onClick)) {}

  const Text& name() const { return name_; }
  const Text& value() const { return value_; }
  void setValue(TextView value) { value_ = Text(value); }
  void click() const {
    if (onClick_) onClick_();
  }

 private:
  Text name_;
  Text value_;
  Action onClick_;
};

// A form of a document with its elements; `field` and `button` declare elements and return the
// form, so that a page declares a whole form in one expression.
class PageForm {
 public:
  explicit PageForm(TextView name) : name_(name) {}

  const Text& name() const { return name_; }
  PageForm& field(TextView name, TextView value = {});
  PageForm& button(TextView name, PageElement::Action onClick, TextView value = {});
  // The first element of that name; nullptr when there is none.
  PageElement* element(TextView name);
  // The element at that place, the first declared being 0; nullptr when there is none.
  PageElement* element(int index);

 private:
  Text name_;
  std::deque<PageElement> elements_;  // a deque keeps elements in place while forms grow
};

class Document {
 public:
  Document() = default;
  virtual ~Document() = default;
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;

  // Declares the next form; the first declared is index 0.
  PageForm& addForm(TextView name = {});
  // nullptr when there is no such form.
  PageForm* form(int index);
  PageForm* formNamed(TextView name);

  // The body. Our pages hold plain text: the HTML written into the body is the text it shows, so a
  // text handed through a page reaches the clipboard as it was written.
  const Text& bodyText() const { return body_; }
  void setBodyHtml(TextView html);

  // The selection of the shown text, as select-all makes it; a new body clears it.
  void selectAll() { selected_ = body_; }
  const Text& selectedText() const { return selected_; }

  // A page that the view draws from its HTML source (a help page, a web page, an error page),
  // with the address its relative links are resolved against. Pages of our own have none.
  bool drawnFromHtml() const { return drawnFromHtml_; }
  const Text& htmlSource() const { return html_; }
  const Text& address() const { return address_; }
  void setHtmlSource(TextView html, TextView address);

 private:
  std::deque<PageForm> forms_;
  Text body_;
  Text selected_;
  bool drawnFromHtml_ = false;
  Text html_;
  Text address_;
};

// Where documents come from: the program installs one on the runtime.
class PageHost {
 public:
  using Deliver = std::function<void(std::unique_ptr<Document>)>;
  virtual ~PageHost() = default;
  // The document for that address, or nullptr when there is none (the host records why as a
  // quiet failure). Called when the navigation starts; the browser shows the document only when
  // it has finished loading.
  virtual std::unique_ptr<Document> open(TextView address, Browser& browser) = 0;
  // Starts loading and hands the document (or nullptr) to `deliver` from a later pass of the
  // event loop, never inside the call. By default the document opens at once and is delivered
  // at the next pass; a host that fetches over the network delivers when the answer is in.
  virtual void load(TextView address, Browser& browser, Deliver deliver);
};

class BrowserElement;

// A form of the browser's document as a statement names it: by index or by name.
class BrowserForm {
 public:
  BrowserElement element(TextView name) const;
  BrowserElement element(int index) const;

 private:
  friend class Browser;
  friend class BrowserElement;
  BrowserForm(Browser& browser, int index) : browser_(&browser), index_(index) {}
  BrowserForm(Browser& browser, TextView name) : browser_(&browser), name_(name), byName_(true) {}

  // The form in the document shown now; nullptr after recording a quiet failure.
  PageForm* find() const;
  std::string describe() const;

  Browser* browser_;
  int index_ = 0;
  Text name_;
  bool byName_ = false;
};

// An element of a form of the browser's document as a statement names it.
class BrowserElement {
 public:
  Text value() const;  // "" when the element is missing
  void setValue(TextView value) const;
  void click() const;
  // Whether the shown document has this element now; looking records no failure.
  bool present() const;

 private:
  friend class BrowserForm;
  BrowserElement(BrowserForm form, TextView name) : form_(std::move(form)), name_(name) {}
  BrowserElement(BrowserForm form, int index) : form_(std::move(form)), index_(index) {}

  // The element in the document shown now; nullptr after recording a quiet failure.
  PageElement* find() const;
  PageElement* lookUp(PageForm& form) const;
  std::string describe() const;

  BrowserForm form_;
  Text name_;
  int index_ = -1;  // by name when negative
};

class Browser : public Control {
 public:
  Browser(Form* owner, std::string name, const Design& design = {}, int index = -1)
      : Control(owner, ControlKind::Browser, std::move(name), index, design) {}
  ~Browser() override;

  // Leaves the shown document and asks the page host for the new one, which the browser shows
  // once it has loaded. Runs BeforeNavigate first; the address joins the history, and the
  // addresses ahead of the current one are dropped.
  void navigate(TextView address);
  // One step through the history, loading that address again without changing the history;
  // fails quietly where there is no step to go.
  void goBack();
  void goForward();
  // Follows a link of the shown page: a relative link is resolved against the page's address
  // (see resolveLink).
  void followLink(TextView href);
  // The address of the last navigation.
  Text locationUrl();
  // The address of the page whose link led to the last navigation; empty where the program or the
  // user gave the address. A step through the history keeps what its entry was linked from. The
  // page host asks, to hold a page to what its links may open.
  Text linkedFrom();
  // The place in the page that the last navigation's address names after its "#" (an anchor's
  // name), where the page opens; empty for its top. The page itself is loaded without it.
  Text anchor();
  // The shown document; nullptr while loading or when the address gave none.
  Document* document();

  using Control::form;  // the window, as for every control
  BrowserForm form(int index);
  BrowserForm formNamed(TextView name);
  void setBodyHtml(TextView html);

  // Ctrl+A selects the document's text and Ctrl+C copies the selection to the clipboard; a
  // browser has no use for other keys.
  bool applyKey(const KeyStroke& key) override;

  // Before each navigation, with its address; it cannot stop the navigation.
  std::function<void(TextView address)> BeforeNavigate;
  // Once for each document that finished loading, an error page as well, with its address.
  std::function<void(TextView address)> NavigateComplete;

 private:
  struct Loading {
    Text address;
  };
  struct Visit {
    Text address;
    Text linkedFrom;
  };
  void visit(Visit next);
  void go(const Visit& entry);
  void finishLoading(const Text& address, std::unique_ptr<Document> document);
  // Keeps a left document alive until the next pass: its own click may be what navigated.
  void retire(std::unique_ptr<Document> document);

  Text location_;
  Text linkedFrom_;
  Text anchor_;
  std::unique_ptr<Document> document_;
  std::shared_ptr<Loading> loading_;  // the navigation under way; a newer one replaces it
  std::vector<Visit> history_;
  size_t historyAt_ = 0;  // the entry shown; meaningless while the history is empty
};

// The address a link of a page at `base` leads to. A link with a scheme, or "\\" or "/" on a
// local page, stands as written (a file: URL becomes its path); "/x" on a web page keeps the
// page's scheme and host; any other link replaces the last part of the page's path, with "." and
// ".." worked out. The fragment ("#anchor") stays on every address; the query stays on web
// addresses and leaves local paths.
Text resolveLink(TextView base, TextView href);

}  // namespace qkv
