/*
 * Maps an element name to its role by a binary search in a table kept sorted by name, and a
 * compile-time check rejects any entry added out of order. The match is exact and case-sensitive,
 * so a name not in lower case, or any name absent from the table, gives Unknown.
 */
#include "pages/qt_elements.h"

#include <algorithm>
#include <iterator>

namespace qkv {

namespace {

// One row of the lookup table: a lower-case element name and its role.
struct Entry {
  std::string_view name;
  QtElement element;
};

// Sorted by name. Qt's "qt" element, which would make the page Qt's own kind of document, is
// left out on purpose.
constexpr Entry kElements[] = {
    {"a", QtElement::Anchor},      {"address", QtElement::Inline},   {"b", QtElement::Inline},
    {"big", QtElement::Inline},    {"blockquote", QtElement::Block}, {"body", QtElement::Document},
    {"br", QtElement::Break},      {"caption", QtElement::Caption},  {"center", QtElement::Block},
    {"cite", QtElement::Inline},   {"code", QtElement::Inline},      {"dd", QtElement::Block},
    {"dfn", QtElement::Inline},    {"div", QtElement::Block},        {"dl", QtElement::Block},
    {"dt", QtElement::Block},      {"em", QtElement::Inline},        {"font", QtElement::Inline},
    {"h1", QtElement::Block},      {"h2", QtElement::Block},         {"h3", QtElement::Block},
    {"h4", QtElement::Block},      {"h5", QtElement::Block},         {"h6", QtElement::Block},
    {"head", QtElement::Head},     {"hr", QtElement::Rule},          {"html", QtElement::Document},
    {"i", QtElement::Inline},      {"img", QtElement::Image},        {"kbd", QtElement::Inline},
    {"li", QtElement::Block},      {"link", QtElement::Link},        {"meta", QtElement::Hidden},
    {"nobr", QtElement::Inline},   {"ol", QtElement::Block},         {"p", QtElement::Block},
    {"pre", QtElement::Block},     {"s", QtElement::Inline},         {"samp", QtElement::Inline},
    {"script", QtElement::Hidden}, {"small", QtElement::Inline},     {"span", QtElement::Inline},
    {"strong", QtElement::Inline}, {"style", QtElement::Style},      {"sub", QtElement::Inline},
    {"sup", QtElement::Inline},    {"table", QtElement::Table},      {"tbody", QtElement::Section},
    {"td", QtElement::Cell},       {"tfoot", QtElement::Section},    {"th", QtElement::Cell},
    {"thead", QtElement::Section}, {"title", QtElement::Title},      {"tr", QtElement::Row},
    {"tt", QtElement::Inline},     {"u", QtElement::Inline},         {"ul", QtElement::Block},
    {"var", QtElement::Inline},
};

// Without this order lower_bound would miss entries, so a new name must be inserted where it sorts
// byte by byte.
static_assert(std::is_sorted(std::begin(kElements), std::end(kElements),
                             [](const Entry& a, const Entry& b) { return a.name < b.name; }));

}  // namespace

QtElement qtElement(std::string_view name) {
  // lower_bound finds the first entry not less than the name; for "h7" that is "head", since '7'
  // sorts before 'e', and the name check below then gives Unknown.
  const auto* found =
      std::lower_bound(std::begin(kElements), std::end(kElements), name,
                       [](const Entry& entry, std::string_view key) { return entry.name < key; });
  return found != std::end(kElements) && found->name == name ? found->element : QtElement::Unknown;
}

}  // namespace qkv
