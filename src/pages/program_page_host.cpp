/*
 * Opens a page by its parsed address: local files go to the program folder's pages, while remote
 * addresses and unknown kinds are quiet failures with no document.
 */
#include "pages/program_page_host.h"

#include "pages/page_address.h"
#include "runtime/runtime.h"

namespace qkv {

std::unique_ptr<Document> ProgramPageHost::open(TextView address, Browser& browser) {
  Runtime& rt = browser.runtime();
  const PageAddress page = parsePageAddress(address);
  switch (page.kind) {
    case PageAddress::Kind::LocalFile:
      return local_.open(page.file, rt);
    case PageAddress::Kind::Remote:
      rt.quietFailure("remote page not served: " + toUtf8(address));
      return nullptr;
    case PageAddress::Kind::Unknown:
      // Unknown leaves the switch and reaches the general failure below.
      break;
  }
  rt.quietFailure("no page at address " + toUtf8(address));
  return nullptr;
}

}  // namespace qkv
