#pragma once
// Every page the help browser draws passes this step on its way to Qt's text engine, whose
// layout is recursive and, for some structures, exponential or quadratic: a page well under the
// 4 MiB cap could end the program (a stack overflow in deeply nested tables), freeze its window
// for minutes or fill the memory. The step reads the page with libxml2 (html_tree.h) and writes
// HTML of its own that Qt draws as the page meant, within bounds that keep every page drawn in
// about a second (bench/wegweiser, "run.sh pages", measures them):
// - only elements Qt knows (qt_elements.h), each closed; cells only inside their row, rows only
//   inside their table; words a table holds outside its cells go into a cell of their own;
// - tables nest at most 4 deep, and a table's words, weighed by the tables it lies in (Qt lays
//   out each level at least twice, so text at depth d costs about 2^d), fit the page's budget;
// - a table's grid holds at most 2,000 rows and 20,000 cells, spans counted (table_grid.h);
// - elements nest at most 64 deep, and a page keeps at most 50,000 elements, and links and
//   anchors up to 100,000 in all;
// - style sheets hold at most 64 KB and as many rules (up to 1,000) as the page's elements
//   leave room for; numbers in attributes and CSS are clamped (css_bounds.h);
// - at most 100 tables and pictures float;
// - long runs of text, long blocks and piles of combining marks are broken up (page_words.h).
// What lies beyond a bound is flattened: its tags go, its words stay in order, with a space
// between cells and a line break between rows and blocks; links and anchors (name, id) stay
// where the depth and their number allow, and so do line breaks. <style>, <script>,
// <title> and <head> never become text.
//
// A page of this computer (its address a path) keeps its pictures and style sheets. Any other
// page, one fetched over the network above all, loads nothing of this computer: its pictures are
// left only where they name a web address (which the view never fetches), and no background,
// url(), @import or <link> of a style sheet stays.

#include "runtime/text.h"

namespace qkv {

struct PageBounds {
  static constexpr int kDepth = 64;
  static constexpr int kTableNesting = 4;
  static constexpr int kTableRows = 2000;
  static constexpr int kTableCells = 20000;
  static constexpr int kElements = 50000;
  static constexpr int kElementsWithAnchors = 100000;  // links and anchors stay up to here
  static constexpr int kStyleRules = 1000;
  static constexpr int kStyleBytes = 64 * 1024;
  static constexpr int kFloats = 100;
};

// Whether the page at that address may show this computer's pictures and style sheets: only a
// page of this computer may.
bool mayLoadLocalFiles(TextView address);

// The page as Qt may draw it. `address` is where the page came from.
Text boundedPage(TextView html, TextView address);

}  // namespace qkv
