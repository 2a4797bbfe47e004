#pragma once
// The elements Qt's rich text knows, by what each is to a bounded page (page_bounds.h). No other
// element reaches Qt: an element it does not know gives up its tags and keeps its words.

#include <string_view>

namespace qkv {

enum class QtElement {
  Unknown,
  Document,  // html, body
  Head,
  Title,
  Style,
  Link,    // a style sheet of the page's own computer
  Hidden,  // meta, script: never written, never text
  Inline,  // b, i, span, font, ...
  Anchor,  // a
  Block,   // p, div, h1, ul, li, pre, ...
  Break,   // br
  Rule,    // hr
  Image,   // img
  Table,
  Section,  // thead, tbody, tfoot
  Row,      // tr
  Cell,     // td, th
  Caption,
};

// By the element's name in lower case.
QtElement qtElement(std::string_view name);

}  // namespace qkv
