#include "pages/page_bounds.h"

#include "pages/html_tree.h"
#include "pages/page_address.h"
#include "pages/page_writer.h"

namespace qkv {

bool mayLoadLocalFiles(TextView address) {
  return parsePageAddress(address).kind == PageAddress::Kind::LocalFile;
}

Text boundedPage(TextView html, TextView address) {
  const HtmlTree tree = parseHtml(html);
  if (!tree) return {};
  const PageMeasures measures = measure(*tree);
  Text bounded = fromUtf8(
      PageWriter(Text(address), mayLoadLocalFiles(address), measures).write(*tree, html.size()));
  // White space after a page's last tag, which libxml2 leaves out, Qt draws as a space at the end
  // of the page's last line.
  const std::size_t last = html.find_last_not_of(u" \t\r\n\f");
  if (last != TextView::npos && html[last] == u'>') bounded += html.substr(last + 1, 2);
  return bounded;
}

}  // namespace qkv
