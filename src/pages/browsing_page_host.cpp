/*
 * Serves a browser's pages. Each address is sorted into a web page, a local file or nothing. open
 * answers at once with a local page or an error page. load starts an HTTP fetch for web addresses
 * and delivers the document later, and it passes every other address to the base PageHost. Pending
 * fetches are kept per browser in fetching_, and a new load erases that browser's earlier entry. A
 * fetched body becomes an HTML document, plain text is wrapped in a pre block, and any other
 * content type gives an error page.
 */
#include "pages/browsing_page_host.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include "pages/error_page.h"
#include "pages/http_failure_text.h"
#include "pages/page_address.h"
#include "pages/page_text.h"
#include "platform/platform.h"
#include "runtime/runtime.h"

namespace qkv {

namespace {

// Where an address leads; the default kind, Nothing, means it cannot be opened here, and only the
// field for the chosen kind is set.
struct Destination {
  enum class Kind { Web, File, Nothing };
  Kind kind = Kind::Nothing;
  Text url;                    // a web page's address
  std::filesystem::path file;  // a local file's path
};

// The scheme before ":" in lower case, when the address has one: "mailto:x" and "ftp://x" have
// one, "localhost:8080" and "example.org:81/x" have none (a port, or a dot in the host).
Text schemeOf(TextView address) {
  size_t i = 0;
  auto letter = [](char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); };
  while (i < address.size() &&
         (letter(address[i]) || (i > 0 && (address[i] == u'+' || address[i] == u'-' ||
                                           (address[i] >= u'0' && address[i] <= u'9')))))
    ++i;
  // A one-letter run is no scheme, so a drive path such as C:\x is not read as a scheme named c.
  if (i < 2 || i >= address.size() || address[i] != u':') return {};
  const TextView rest = address.substr(i + 1);
  if (!rest.starts_with(u"//") && !rest.empty() && rest[0] >= u'0' && rest[0] <= u'9') return {};
  Text scheme(address.substr(0, i));
  for (char16_t& c : scheme)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  return scheme;
}

Destination destinationOf(TextView address) {
  if (address.empty()) return {};
  const Text scheme = schemeOf(address);
  if (scheme == u"http" || scheme == u"https") return {Destination::Kind::Web, Text(address), {}};
  if (scheme == u"file") return {Destination::Kind::File, {}, toUtf8(resolveLink(Text(), address))};
  // Any other scheme, such as mailto or ftp, leads nowhere.
  if (!scheme.empty()) return {};
  const PageAddress local = parsePageAddress(address);
  if (local.kind == PageAddress::Kind::LocalFile) return {Destination::Kind::File, {}, local.file};
  std::error_code error;
  // An address without a scheme that is not a local file address is tried as a path under the
  // current folder. With the error_code overload, a filesystem error counts as no file.
  const std::filesystem::path relative =
      std::filesystem::path(platform().folders.currentFolder()) / toUtf8(address);
  if (std::filesystem::is_regular_file(relative, error))
    return {Destination::Kind::File, {}, relative.lexically_normal()};
  return {Destination::Kind::Web, u"http://" + Text(address), {}};
}

// Whether the navigation follows a link of a page fetched over the network. Such a page never
// leads to a file of this computer, whatever its link names: it could show the user's files to
// whoever wrote the page, or open what the page wants opened.
bool linkedFromTheWeb(Browser& browser) {
  const Text from = schemeOf(browser.linkedFrom());
  return from == u"http" || from == u"https";
}

bool isHtmlFile(const std::filesystem::path& file) {
  const std::string extension = asciiLowerCase(file.extension().string());
  return extension == ".htm" || extension == ".html";
}

std::unique_ptr<Document> htmlDocument(TextView html, TextView address) {
  auto page = std::make_unique<Document>();
  page->setHtmlSource(html, address);
  return page;
}

// What a server's content type lets us show: HTML, or plain text shown as it stands.
enum class Shown { Html, PlainText, Nothing };
Shown shownAs(const std::string& contentType) {
  // Parameters after ';' and all blanks are dropped, so "Text/HTML; charset=utf-8" compares as
  // text/html; a missing type is shown as HTML.
  std::string type = asciiLowerCase(contentType.substr(0, contentType.find(';')));
  type.erase(std::remove(type.begin(), type.end(), ' '), type.end());
  if (type.empty() || type == "text/html" || type == "application/xhtml+xml") return Shown::Html;
  if (type.starts_with("text/")) return Shown::PlainText;
  return Shown::Nothing;
}

}  // namespace

std::unique_ptr<Document> BrowsingPageHost::open(TextView address, Browser& browser) {
  const Destination destination = destinationOf(address);
  switch (destination.kind) {
    case Destination::Kind::File:
      // A refused file link writes a quiet failure note and then falls through to the general
      // error page below.
      if (linkedFromTheWeb(browser)) {
        browser.runtime().quietFailure("a web page's link to the file " + toUtf8(address));
        break;
      }
      return openFile(destination.file, address, browser);
    case Destination::Kind::Web:
      // open serves only local pages; web addresses are fetched only through load.
      return errorPage(address, u"Webseiten werden nur beim Laden im Browser geholt.");
    case Destination::Kind::Nothing:
      break;
  }
  return errorPage(address, u"Diese Adresse kann hier nicht geöffnet werden.");
}

void BrowsingPageHost::load(TextView address, Browser& browser, Deliver deliver) {
  // Any earlier fetch entry of this browser is erased first, so fetching_ holds at most one entry
  // per browser.
  fetching_.erase(&browser);
  const Destination destination = destinationOf(address);
  if (destination.kind == Destination::Kind::Web) {
    const Browser* fetcher = &browser;
    fetching_[fetcher] = fetch(destination.url, address,
                               [this, fetcher, deliver = std::move(deliver)](auto document) {
                                 // The entry is removed before deliver runs, so fetching_ keeps
                                 // only fetches that have not yet answered.
                                 fetching_.erase(fetcher);
                                 deliver(std::move(document));
                               });
    return;
  }
  PageHost::load(address, browser, std::move(deliver));
}

std::unique_ptr<Document> BrowsingPageHost::openFile(const std::filesystem::path& file,
                                                     TextView address, Browser& browser) {
  Runtime& rt = browser.runtime();
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) {
    rt.quietFailure("no page file " + file.string());
    return errorPage(address, u"Die Datei wurde nicht gefunden.");
  }
  // Files that local_ implements are opened by it instead of being read as HTML; if it fails, an
  // error page is returned.
  if (local_.implements(file)) {
    if (auto page = local_.open(file, rt)) return page;
    return errorPage(address, u"Die Seite konnte nicht geöffnet werden.");
  }
  if (!isHtmlFile(file)) return errorPage(address, u"Diese Datei ist keine Webseite.");
  std::ifstream in(file, std::ios::binary);
  std::string bytes;
  if (in) {
    // The size is checked before reading, so a file over kPageCap is never read into memory.
    in.seekg(0, std::ios::end);
    const auto size = in.tellg();
    in.seekg(0);
    if (size > static_cast<std::streamoff>(kPageCap))
      return errorPage(address, u"Die Seite ist zu groß.");
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // A file that could not be opened leaves the stream failed without end-of-file, which gives the
  // unreadable page.
  if (!in && !in.eof()) {
    rt.quietFailure("page file " + file.string() + " cannot be read");
    return errorPage(address, u"Die Datei kann nicht gelesen werden.");
  }
  // The document's address is the file's path, not the address that was typed.
  return htmlDocument(decodePage(bytes), fromUtf8(file.string()));
}

HttpRequest BrowsingPageHost::fetch(const Text& url, TextView address, Deliver deliver) {
  const Text shownAddress(address);
  return platform().http.get(
      toUtf8(url), userAgent_, HttpVia::Browser, {kPageCap, HttpSizeCap::AtCap::Fail},
      [url, shownAddress, deliver = std::move(deliver)](const HttpAnswer& answer) {
        if (!answer.ok) {
          deliver(errorPage(shownAddress, httpFailureText(answer)));
          return;
        }
        switch (shownAs(answer.contentType)) {
          case Shown::Html:
            deliver(htmlDocument(decodePage(answer.body, answer.contentType), url));
            return;
          case Shown::PlainText:
            // Plain text is escaped and placed inside pre so that it shows as it stands, line
            // breaks kept.
            deliver(htmlDocument(
                u"<pre>" + htmlEscaped(decodePage(answer.body, answer.contentType)) + u"</pre>",
                url));
            return;
          case Shown::Nothing:
            deliver(errorPage(shownAddress, u"Diese Datei kann hier nicht angezeigt werden."));
            return;
        }
      });
}

}  // namespace qkv
