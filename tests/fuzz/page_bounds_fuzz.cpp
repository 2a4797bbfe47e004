// Feeds arbitrary bytes to the step that bounds a page before Qt draws it, as a page from the net
// and as a page of this computer. Whatever the page holds, the step ends, writes only elements Qt
// knows, each closed, and keeps its bounds (support/bounded_page_rules.h); a page from the net
// names no file of this computer. Any broken rule aborts, which the fuzzer reports as a crash.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "pages/page_bounds.h"
#include "pages/page_text.h"
#include "support/bounded_page_rules.h"

namespace {

void require(const std::string& broken, const char* page) {
  if (broken.empty()) return;
  std::fprintf(stderr, "page bounds rule broken (%s): %s\n", page, broken.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const qkv::Text page = qkv::decodePage(bytes);
  const qkv::Text web = qkv::boundedPage(page, u"http://example.org/seite.html");
  require(qkv::testing::brokenPageRule(qkv::toUtf8(web)), "from the net");
  const qkv::Text local = qkv::boundedPage(page, u"/opt/quillet/hilfe1/seite.html");
  require(qkv::testing::brokenPageRule(qkv::toUtf8(local), {.localFiles = true}), "local");
  // The same page is bounded the same way.
  if (qkv::boundedPage(page, u"http://example.org/seite.html") != web) {
    std::fprintf(stderr, "page bounds rule broken: the same page bounded differently\n");
    std::abort();
  }
  return 0;
}
