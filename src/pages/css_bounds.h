#pragma once
// A page's style sheets and style attributes as Qt's CSS engine may take them. Qt matches every
// rule against every element and each of its ancestors, so the number of rules a page keeps is
// weighed against its elements (page_bounds.cpp); here:
// - declarations keep their order; Qt's own properties ("-qt-...") go, numbers are clamped to
//   sane sizes (lengths to 2,000 pixels' worth, font sizes to 200, percentages to 1,000);
// - a page that may not load this computer's files loses every url() and @import;
// - rules whose selectors compare siblings ("+", "~") go: Qt finds a sibling by a search through
//   all its siblings; at-rules other than @media and @import go, as Qt ignores them anyway;
// - a style sheet ends before the rule that would pass the page's allowance of rules or bytes.
// Comments go. Nothing here reads the page's CSS beyond where its blocks, strings, declarations
// and numbers begin and end.

#include <cstddef>
#include <string>
#include <string_view>

namespace qkv {

struct CssPolicy {
  bool localFiles = false;  // url() and @import may name files of this computer
  bool floats = true;       // float may stay
};

// What the kept CSS asks for that the page's bounds watch.
struct CssNotes {
  bool floated = false;    // a float
  bool unwrapped = false;  // lines that do not wrap (white-space: pre or nowrap)
};

// What the style sheets of one page may still hold.
struct StyleSheetAllowance {
  std::size_t rules = 0;
  std::size_t bytes = 0;
};

// A number as the step writes one: at most two decimals, no trailing zeros.
std::string decimal(double value);

// The declarations of a style attribute (or of a rule); `notes` learns what they keep.
std::string boundedDeclarations(std::string_view css, const CssPolicy& policy, CssNotes& notes);

// A style sheet; what it keeps is taken from `allowance`, and `notes` learns what it keeps.
std::string boundedStyleSheet(std::string_view css, const CssPolicy& policy,
                              StyleSheetAllowance& allowance, CssNotes& notes);

}  // namespace qkv
