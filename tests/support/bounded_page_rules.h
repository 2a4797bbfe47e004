#pragma once
// The rules a bounded page (pages/page_bounds.h) keeps, checked on the HTML the step writes, for
// the tests and the fuzz target. The step writes its HTML in one form only (names in lower case,
// attribute values in double quotes with "<", ">" and "&" escaped, text with "<" escaped), so a
// plain scan reads it. The names Qt knows come from Qt's own table, not from the step's.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace qkv::testing {

struct PageRules {
  bool localFiles = false;  // the page may name this computer's files
};

// What a rule broke first; empty when the page keeps them all.
inline std::string brokenPageRule(std::string_view html, PageRules rules = {}) {
  static const std::vector<std::string_view> kQtElements = {
      "a",    "address", "b",     "big",    "blockquote", "body", "br",     "caption", "center",
      "cite", "code",    "dd",    "dfn",    "div",        "dl",   "dt",     "em",      "font",
      "h1",   "h2",      "h3",    "h4",     "h5",         "h6",   "head",   "hr",      "html",
      "i",    "img",     "kbd",   "li",     "link",       "meta", "nobr",   "ol",      "p",
      "pre",  "s",       "samp",  "script", "small",      "span", "strong", "style",   "sub",
      "sup",  "table",   "tbody", "td",     "tfoot",      "th",   "thead",  "title",   "tr",
      "tt",   "u",       "ul",    "var"};
  static const std::vector<std::string_view> kEmpty = {"br", "hr", "img", "link", "meta"};
  static const std::vector<std::string_view> kBlocks = {
      "p",  "div", "h1", "h2",      "h3", "h4",   "h5",         "h6",     "li",
      "ul", "ol",  "dl", "dt",      "dd", "pre",  "blockquote", "center", "table",
      "tr", "td",  "th", "caption", "hr", "body", "thead",      "tbody",  "tfoot"};
  const auto among = [](const std::vector<std::string_view>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  };
  struct Table {
    int rows = 0, extent = 0, columns = 0, next = 0;
    std::vector<int> spannedTo;
  };
  std::vector<std::string> open;
  std::vector<Table> tables;
  int elements = 0, others = 0, run = 0, block = 0;
  std::size_t at = 0;
  // The value of the tag's attribute; the step writes each as name="value".
  const auto attribute = [](std::string_view tag, std::string_view name) -> std::string {
    std::size_t from = tag.find(' ');
    while (from != std::string_view::npos && from < tag.size()) {
      const std::size_t equals = tag.find("=\"", from);
      if (equals == std::string_view::npos) return {};
      const std::size_t end = tag.find('"', equals + 2);
      if (tag.substr(from + 1, equals - from - 1) == name)
        return std::string(tag.substr(equals + 2, end - equals - 2));
      from = end + 1;
    }
    return {};
  };
  while (at < html.size()) {
    if (html[at] != '<') {
      // Text: a character of UTF-8 at a time, entities as one.
      std::size_t length = 1;
      const auto byte = static_cast<unsigned char>(html[at]);
      if (byte == '&')
        length = std::min(html.find(';', at), html.size() - 1) - at + 1;
      else if (byte >= 0xF0)
        length = 4;
      else if (byte >= 0xE0)
        length = 3;
      else if (byte >= 0xC0)
        length = 2;
      const std::string_view character = html.substr(at, length);
      at += length;
      // Where Unicode lets a line break: the spaces but the figure space, a hyphen, a soft
      // hyphen, a zero-width space, a line separator.
      static const std::vector<std::string_view> kBreaks = {
          " ",      "\n",     "\t",     "\r",     "\f",     "-",      "\xC2\xAD", "\u1680",
          "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006",   "\u2008",
          "\u2009", "\u200A", "\u200B", "\u2010", "\u2028", "\u205F", "\u3000"};
      const bool breaks = among(kBreaks, character);
      if (character == "\u2029" || (character == "\n" && !open.empty() &&
                                    std::find(open.begin(), open.end(), "pre") != open.end())) {
        block = 0;
        run = 0;
        continue;
      }
      ++block;
      // A break comes before the next letter: a run may end in up to 30 combining marks.
      run = breaks ? 0 : run + 1;
      if (run > 200 + 30) return "a run of more than 200 characters without a break";
      if (block > 20000 + 200 + 30) return "a block of more than 20,000 characters";
      continue;
    }
    const std::size_t end = html.find('>', at);
    if (end == std::string_view::npos) return "a tag without its end";
    const std::string_view tag = html.substr(at + 1, end - at - 1);
    at = end + 1;
    const bool closing = !tag.empty() && tag.front() == '/';
    const std::string_view name = tag.substr(closing ? 1 : 0, tag.find(' ') - (closing ? 1 : 0));
    if (!among(kQtElements, name)) return "an element Qt does not know: " + std::string(name);
    if (among(kBlocks, name)) {
      block = 0;
      run = 0;
    }
    if (closing) {
      if (open.empty() || open.back() != name) return "</" + std::string(name) + "> out of order";
      open.pop_back();
      if (name == "table") tables.pop_back();
      continue;
    }
    if (++elements > 100000) return "more than 100,000 elements";
    if (name != "a") ++others;
    if (others > 50000) return "more than 50,000 elements other than links and anchors";
    if (!rules.localFiles) {
      if (!attribute(tag, "background").empty()) return "a background of this computer";
      if (name == "link") return "a style sheet of this computer";
      if (name == "img") {
        const std::string source = attribute(tag, "src");
        if (!source.empty() && source.rfind("http://", 0) != 0 && source.rfind("https://", 0) != 0)
          return "a picture of this computer: " + source;
      }
      if (attribute(tag, "style").find("url(") != std::string::npos) return "a url() in a style";
    }
    const std::string_view parent = open.empty() ? std::string_view() : open.back();
    if ((name == "td" || name == "th") && parent != "tr") return "a cell outside a row";
    if (name == "tr" && parent != "table" && parent != "tbody" && parent != "thead" &&
        parent != "tfoot")
      return "a row outside a table";
    if ((name == "tbody" || name == "thead" || name == "tfoot") && parent != "table")
      return "a table section outside a table";
    if (name == "table") {
      tables.push_back({});
      if (tables.size() > 4) return "tables nested more than 4 deep";
    }
    if (name == "tr") {
      Table& table = tables.back();
      ++table.rows;
      table.extent = std::max(table.extent, table.rows);
      table.next = 0;
      if (table.rows > 2000) return "a table of more than 2,000 rows";
    }
    if (name == "td" || name == "th") {
      Table& table = tables.back();
      const std::string columns = attribute(tag, "colspan"), rows = attribute(tag, "rowspan");
      const int spanColumns = columns.empty() ? 1 : std::stoi(columns);
      const int spanRows = rows.empty() ? 1 : std::stoi(rows);
      int column = table.next;
      while (column < static_cast<int>(table.spannedTo.size()) &&
             table.spannedTo[column] >= table.rows)
        ++column;
      if (static_cast<int>(table.spannedTo.size()) < column + spanColumns)
        table.spannedTo.resize(column + spanColumns, 0);
      for (int c = column; c < column + spanColumns; ++c)
        table.spannedTo[c] = std::max(table.spannedTo[c], table.rows + spanRows - 1);
      table.next = column + spanColumns;
      table.columns = std::max(table.columns, table.next);
      table.extent = std::max(table.extent, table.rows + spanRows - 1);
      if (table.extent > 2000) return "a cell spanning beyond 2,000 rows";
      if (static_cast<long long>(table.extent) * table.columns > 20000)
        return "a table grid of more than 20,000 cells";
    }
    if (among(kEmpty, name)) continue;
    open.emplace_back(name);
    if (open.size() > 64) return "elements nested more than 64 deep";
    if (name == "style" || name == "script" || name == "title") {
      // Their text is no page text: up to their end tag.
      const std::size_t close = html.find("</" + std::string(name) + ">", at);
      if (close == std::string_view::npos) return "<" + std::string(name) + "> not closed";
      if (!rules.localFiles && name == "style") {
        // An @import counts where a rule may stand: outside every block.
        const std::string_view sheet = html.substr(at, close - at);
        int depth = 0;
        for (std::size_t i = 0; i < sheet.size(); ++i) {
          depth += sheet[i] == '{' ? 1 : sheet[i] == '}' ? -1 : 0;
          if (depth == 0 && sheet.substr(i).starts_with("@import"))
            return "an @import of this computer";
        }
      }
      at = close;
    }
  }
  if (!open.empty()) return "<" + open.back() + "> not closed";
  return {};
}

}  // namespace qkv::testing
