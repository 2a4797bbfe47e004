/*
 * Builds the error page as HTML with the address and reason escaped, using a placeholder when the
 * address is empty, and gives that HTML and the address to a new Document.
 */
#include "pages/error_page.h"

#include "pages/page_text.h"

namespace qkv {

std::unique_ptr<Document> errorPage(TextView address, TextView reason) {
  const Text shown = address.empty() ? Text(u"(keine Adresse)") : htmlEscaped(address);
  const Text html =
      u"<html><head><meta charset=\"utf-8\"><title>Seite nicht erreichbar</title>"
      u"</head><body><h1>Die Seite kann nicht angezeigt werden</h1>"
      u"<p>Adresse: <b>" +
      shown + u"</b></p><p>" + htmlEscaped(reason) +
      u"</p><p>Prüfen Sie die Adresse, oder gehen Sie mit "
      u"„&lt;&lt;  zurück“ eine Seite zurück.</p></body></html>";
  auto page = std::make_unique<Document>();
  page->setHtmlSource(html, address);
  return page;
}

}  // namespace qkv
