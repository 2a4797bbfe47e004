#pragma once
// A page's HTML read into libxml2's tree by libxml2's HTML parser, which recovers from any
// markup as browsers do. The parser is fed the page as UTF-8, with that encoding forced, and a
// tag at a time, behind a guard that keeps it out of its own slow cases without parsing the page
// itself:
// - a character the parser takes for the end of its input (NUL) or refuses as no character (the
//   other C0 controls but tab and line breaks, U+FFFE, U+FFFF) comes as U+FFFD;
// - an end tag reaches the parser only when it closes an open element by the parser's own rule;
//   one that matches nothing would cost it a search through all open elements, and an error (one
//   of an element that makes a block leaves a line break, as a browser's does);
// - a tag keeps its first 64 attributes and no name twice: the parser compares each new name with
//   all before it;
// - comments, declarations (<!DOCTYPE ...>) and processing instructions never reach the parser:
//   they show nothing, as in a browser, and the parser would keep a node of each;
// - "&" that starts no reference reaches the parser as "&amp;", and "&#128;" to "&#159;" as the
//   Windows-1252 characters they name in pages (as Qt reads them), instead of an error each;
// - a start tag beyond 128 open elements, or beyond 100,000 start tags, and every tag once the
//   parser has reported 20,000 errors, is dropped with its words kept (a line break in its place
//   where it makes a block or a row, a space for a cell), so that the parser's depth, tree and
//   errors stay bounded; a repeated <html>, <head> or <body> is dropped, as the parser would drop
//   it after a search of its own.

#include <libxml/tree.h>

#include <memory>

#include "runtime/text.h"

namespace qkv {

struct HtmlTreeFree {
  void operator()(xmlDoc* document) const { xmlFreeDoc(document); }
};
using HtmlTree = std::unique_ptr<xmlDoc, HtmlTreeFree>;

// The tree of the page; null for a page without any content.
HtmlTree parseHtml(TextView html);

}  // namespace qkv
