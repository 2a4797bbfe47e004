// Feeds arbitrary bytes to the form reader of server pages. Whatever a server sends, reading ends,
// and every element read belongs to a form that was read; any broken rule aborts, which the
// fuzzer reports as a crash.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "pages/html_forms.h"

namespace {

void require(bool condition, const char* rule) {
  if (condition) return;
  std::fprintf(stderr, "form reader rule broken: %s\n", rule);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const auto forms = qkv::parseHtmlForms(bytes);
  std::size_t elements = 0;
  for (const qkv::HtmlForm& form : forms) {
    require(!form.method.empty(), "every form has a method");
    for (const qkv::HtmlInput& input : form.inputs) {
      require(!input.type.empty(), "every element has a type");
      ++elements;
    }
  }
  // Each form and element stands for a "<" of its own in the bytes.
  std::size_t openings = 0;
  for (const char c : bytes) openings += c == '<';
  require(forms.size() + elements <= openings, "no more forms and elements than tags");
  // The same bytes read the same.
  require(qkv::parseHtmlForms(bytes).size() == forms.size(), "reading is repeatable");
  return 0;
}
