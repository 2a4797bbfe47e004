#pragma once
// The forms of an HTML page from a web server: each form's name, method and action with its
// named input elements, in document order. Anything else of the page is ignored.

#include <string_view>
#include <vector>

#include "runtime/text.h"

namespace qkv {

struct HtmlInput {
  Text type;  // lower case; "text" when none is given
  Text name;
  Text value;
};

struct HtmlForm {
  Text name;
  Text method;  // lower case; "get" when none is given
  Text action;
  std::vector<HtmlInput> inputs;
};

// The page's bytes are read as Windows-1252.
std::vector<HtmlForm> parseHtmlForms(std::string_view html);

}  // namespace qkv
