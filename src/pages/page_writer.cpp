/*
 * Turns libxml2's tree of a page into HTML for Qt, within the bounds of page_bounds.h. measure()
 * walks the tree first and records, for each table node, a weight and its widest row, plus the sum
 * of element depths and a count of tables and pictures. PageWriter::write then walks the same tree
 * again: enter() keeps an element with filtered attributes or flattens it so only its words and
 * separators remain, and leave() closes whatever enter() pushed on open_. Tables are tracked in
 * tables_ with a grid, words outside cells get implicit rows and cells, and cutTable() ends a
 * table that outgrows a bound. The measures are looked up by node address and held by reference,
 * so they must come from the same tree and outlive the writer.
 */
#include "pages/page_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "pages/page_address.h"
#include "pages/page_bounds.h"
#include "runtime/browser.h"

namespace qkv {

namespace {

// A table's weight: its words, and this much for each of its rows and cells.
constexpr std::size_t kPartWeight = 50;
// The weight of the words the tables of a page may hold, each counted once for every table it
// lies in, doubled with each level: about a second of Qt's layout.
constexpr std::size_t kTableWork = 600000;
// Rules times the depths of the elements they are matched against (with their ancestors).
constexpr std::size_t kStyleWork = 2000000;
// Style attributes in all, and each.
constexpr std::size_t kStyleAttributeBytes = 1024 * 1024;
// Larger style attributes are dropped whole, and so is any that would take the page's total past
// kStyleAttributeBytes.
constexpr std::size_t kStyleAttribute = 4096;
constexpr std::size_t kShortValue = 256;
constexpr std::size_t kTitleValue = 1024;
constexpr std::size_t kAddressValue = 16384;
constexpr double kLength = 10000;  // pixels of a table, cell or rule
constexpr double kPicture = 2000;  // pixels of a picture
constexpr double kTableSpacing = 50;

std::string_view nameOf(const xmlNode& node) {
  return node.name ? reinterpret_cast<const char*>(node.name) : std::string_view();
}

std::string_view contentOf(const xmlNode& node) {
  return node.content ? reinterpret_cast<const char*>(node.content) : std::string_view();
}

// An attribute's value is spread over its text children, which are joined here.
std::string valueOf(const xmlAttr& attribute) {
  std::string value;
  for (const xmlNode* part = attribute.children; part; part = part->next) value += contentOf(*part);
  return value;
}

// Compares attribute names in ASCII lower case, so `name` must be given in lower case; the first
// match wins.
const xmlAttr* attributeOf(const xmlNode& element, std::string_view name) {
  for (const xmlAttr* a = element.properties; a; a = a->next)
    if (a->name && asciiLowerCase(reinterpret_cast<const char*>(a->name)) == name) return a;
  return nullptr;
}

// Only the element's direct text and CDATA children count; text inside nested elements is left
// out.
std::string textOf(const xmlNode& element) {
  std::string text;
  for (const xmlNode* child = element.children; child; child = child->next)
    if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE)
      text += contentOf(*child);
  return text;
}

bool whiteSpaceOnly(std::string_view text) {
  return text.find_first_not_of(" \t\r\n\f") == std::string_view::npos;
}

// Visits the nodes below `first` and its siblings in document order: `enter` says whether to go
// into a node's children, `leave` follows them.
template <typename Enter, typename Leave>
void walk(const xmlNode* first, Enter enter, Leave leave) {
  // Climbs through parent pointers instead of recursing, so depth costs no stack. `leave` is
  // called for every node visited, including those `enter` did not go into, and the walk ends on
  // reaching a document node or a node without a parent.
  const xmlNode* node = first;
  while (node) {
    if (enter(*node) && node->children) {
      node = node->children;
      continue;
    }
    for (;;) {
      leave(*node);
      if (node->next) {
        node = node->next;
        break;
      }
      node = node->parent;
      if (!node || node->type == XML_DOCUMENT_NODE || node->type == XML_HTML_DOCUMENT_NODE) return;
    }
  }
}

// A number as Qt reads one in an attribute: the whole value; nothing when it is none.
bool wholeNumber(std::string_view text, double& value) {
  // The copy supplies the terminating NUL that strtod needs. The whole value must be read: "12"
  // passes, "12px" and "" do not, and "inf" fails the finiteness test.
  const std::string copy(text);
  char* end = nullptr;
  value = std::strtod(copy.c_str(), &end);
  return !copy.empty() && end == copy.c_str() + copy.size() && std::isfinite(value);
}

// A length as Qt reads one: pixels or a percentage, clamped; empty when Qt would ignore it.
std::string clampedLength(std::string_view text, double limit) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // "150%" becomes 100%, "-5" becomes 0, and 20000 with a limit of 10000 becomes 10000; "12px"
  // gives an empty string, which the caller drops.
  double value = 0;
  if (wholeNumber(text, value)) return decimal(std::clamp(value, 0.0, limit));
  if (!text.empty() && text.back() == '%' && wholeNumber(text.substr(0, text.size() - 1), value))
    return decimal(std::clamp(value, 0.0, 100.0)) + "%";
  return {};
}

// The whole number a value begins with, clamped; `otherwise` when it begins with none.
int leadingNumber(std::string_view text, int low, int high, int otherwise) {
  // strtol skips leading white space and takes a sign, so "3abc" gives 3 and " -2" gives -2. An
  // out-of-range value is clamped with the rest.
  const std::string copy(text);
  char* end = nullptr;
  const long value = std::strtol(copy.c_str(), &end, 10);
  if (end == copy.c_str()) return otherwise;
  return static_cast<int>(std::clamp<long>(value, low, high));
}

// <font size>: 1 to 7, or a step up or down of at most 4.
std::string fontSize(std::string_view text) {
  // "+9" becomes "+4" and "-2" stays "-2"; "0", "9" and "x" become "1" and "7" and "1", since a
  // missing number is read as 0 and then clamped.
  if (text.empty()) return {};
  const bool relative = text.front() == '+' || text.front() == '-';
  const int size = leadingNumber(text.substr(relative ? 1 : 0), 0, 7, 0);
  if (relative) return std::string(1, text.front()) + std::to_string(std::clamp(size, 0, 4));
  return std::to_string(std::clamp(size, 1, 7));
}

// Text as it stands, in an element whose text Qt reads as its own (style, title).
std::string escaped(std::string_view text) {
  // Quotes stay as they are: the result goes into element content, never into an attribute.
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else
      out.push_back(c);
  }
  return out;
}

bool oneOf(std::string_view value, std::initializer_list<std::string_view> allowed) {
  return std::find(allowed.begin(), allowed.end(), value) != allowed.end();
}

// Elements that begin a block of their own: their tags, or the line breaks standing for them, end
// the words' block.
bool blockLike(QtElement element) {
  return element == QtElement::Block || element == QtElement::Rule || element == QtElement::Table ||
         element == QtElement::Section || element == QtElement::Row ||
         element == QtElement::Caption;
}

bool tableHolder(QtElement element) {
  return element == QtElement::Table || element == QtElement::Section;
}

}  // namespace

// First pass. Each open element has a slot in `weights` that collects its text bytes. On leaving,
// an element passes its weight, plus kPartWeight for a row or cell, on to its parent. A table
// therefore weighs all the text within it, nested tables included.
PageMeasures measure(const xmlDoc& tree) {
  PageMeasures measures;
  std::vector<std::size_t> weights;  // of the open elements
  struct Open {
    PageMeasures::Table* table;  // the innermost open table
    int cells;                   // of the open row
  };
  std::vector<Open> tables;
  int elements = 0;
  walk(
      tree.children,
      [&](const xmlNode& node) {
        if (node.type == XML_TEXT_NODE || node.type == XML_CDATA_SECTION_NODE) {
          // Text before any element has no element to count toward.
          if (!weights.empty()) weights.back() += contentOf(node).size();
          return false;
        }
        if (node.type != XML_ELEMENT_NODE) return false;
        const QtElement element = qtElement(asciiLowerCase(nameOf(node)));
        if (element == QtElement::Table || element == QtElement::Image) ++measures.framedObjects;
        // operator[] adds an entry with the defaults (weight 0, widest 1), which the leave step
        // fills in.
        if (element == QtElement::Table) tables.push_back({&measures.tables[&node], 0});
        if (element == QtElement::Row && !tables.empty()) tables.back().cells = 0;
        // Cells count toward the innermost open table. A row resets the count, so cells outside
        // any row keep adding to the count of the last row.
        if (element == QtElement::Cell && !tables.empty()) {
          Open& table = tables.back();
          table.table->widest = std::max(table.table->widest, ++table.cells);
        }
        // Only the first PageBounds::kElements elements count, each at most PageBounds::kDepth,
        // matching what the writer may keep.
        if (++elements <= PageBounds::kElements)
          measures.depths += std::min<std::size_t>(weights.size() + 1, PageBounds::kDepth);
        weights.push_back(0);
        return true;
      },
      [&](const xmlNode& node) {
        // Non-element nodes got no slot in enter, so they must not pop one here.
        if (node.type != XML_ELEMENT_NODE) return;
        const QtElement element = qtElement(asciiLowerCase(nameOf(node)));
        std::size_t weight = weights.back();
        weights.pop_back();
        if (element == QtElement::Table) {
          tables.back().table->weight = weight;
          tables.pop_back();
        }
        if (element == QtElement::Row || element == QtElement::Cell) weight += kPartWeight;
        if (!weights.empty()) weights.back() += weight;
      });
  return measures;
}

// Style sheets share a rule allowance that shrinks as the measured depths grow, so that rules
// times depths stay near kStyleWork.
PageWriter::PageWriter(Text address, bool localFiles, const PageMeasures& measures)
    : address_(std::move(address)),
      localFiles_(localFiles),
      measures_(measures),
      tableWork_(kTableWork),
      styleSheets_{std::min<std::size_t>(PageBounds::kStyleRules,
                                         kStyleWork / std::max<std::size_t>(measures.depths, 1)),
                   PageBounds::kStyleBytes} {}

std::string PageWriter::write(const xmlDoc& tree, std::size_t sizeHint) {
  // Leaves about an eighth more room than the hint for added tags and escapes.
  out_.reserve(sizeHint + sizeHint / 8 + 1024);
  walk(
      tree.children, [this](const xmlNode& node) { return enter(node); },
      [this](const xmlNode& node) { leave(node); });
  // The output is moved out, so a writer writes one page only.
  return std::move(out_);
}

// Comments, processing instructions and other nodes are skipped along with their children.
bool PageWriter::enter(const xmlNode& node) {
  if (node.type == XML_TEXT_NODE || node.type == XML_CDATA_SECTION_NODE) {
    text(node);
    return false;
  }
  return node.type == XML_ELEMENT_NODE && element(node);
}

void PageWriter::text(const xmlNode& node) {
  // The holder is the innermost written element; flattened elements in between do not count.
  const std::string_view content = contentOf(node);
  const Open* open = holder();
  const bool betweenParts = open && !open->implicitCell &&
                            (tableHolder(open->element) || open->element == QtElement::Row);
  // White space directly in a written table, section or row, outside any cell, is dropped rather
  // than given a cell of its own.
  if (betweenParts && whiteSpaceOnly(content)) return;
  beforeContent();
  if (preformatted_ == 0 && flatPreformatted_ > 0) {
    // Preformatted text that lost its tags keeps its lines.
    std::size_t at = 0;
    // "a\nb" gives words("a"), lineBreak(), words("b"); the last piece gets no line break after
    // it.
    for (std::size_t end; (end = content.find('\n', at)) != std::string_view::npos; at = end + 1) {
      words_.words(content.substr(at, end - at));
      words_.lineBreak();
    }
    words_.words(content.substr(at));
    return;
  }
  // Preformatted takes precedence over unwrapped.
  words_.words(content, preformatted_ > 0                 ? PageWords::Lines::Preformatted
                        : unwrapped_ > 0 || sheetsUnwrap_ ? PageWords::Lines::Unwrapped
                                                          : PageWords::Lines::Wrapped);
}

// Returning false skips the children. Hidden, style, title and link push no Open entry, and
// leave() ignores them because the top of open_ is not their node.
bool PageWriter::element(const xmlNode& node) {
  const QtElement element = qtElement(asciiLowerCase(nameOf(node)));
  switch (element) {
    case QtElement::Hidden:
      return false;
    case QtElement::Style:
      style(node);
      return false;
    case QtElement::Title:
      title(node);
      return false;
    case QtElement::Link:
      link(node);
      return false;
    case QtElement::Table:
    case QtElement::Section:
    case QtElement::Row:
    case QtElement::Cell:
    case QtElement::Caption:
      tablePart(node, element);
      return true;
    case QtElement::Unknown:
      // Its tags go, as Qt would draw it anyway: inline, words in place.
      if (attributeOf(node, "id")) {
        beforeContent();
        anchorFor(node);
      }
      // Pushed unwritten and with no separator, so leave() pops it and writes nothing.
      open_.push_back({&node, element, false, {}});
      return true;
    default:
      break;
  }
  beforeContent();
  // A block or break that loses its tags still starts on a new line; only a Block also ends with
  // one.
  const bool block = blockLike(element) || element == QtElement::Break;
  // Links and anchors stay also where the page has more elements than others may.
  if (element == QtElement::Anchor ? roomForAnchor() : roomFor(1)) {
    keep(node, element);
  } else {
    flatten(node, element, block ? Separator::LineBreak : Separator::None,
            element == QtElement::Block ? Separator::LineBreak : Separator::None);
  }
  return true;
}

// The attributes are filtered before elements_ grows. Empty elements get no closing tag. kept_
// takes the index of the entry about to be pushed, so kept_.back() names it afterwards.
void PageWriter::keep(const xmlNode& node, QtElement element, const std::string& spans) {
  const std::string name = asciiLowerCase(nameOf(node));
  CssNotes notes;
  out_ += '<' + name + attributes(node, element, notes) + spans + '>';
  ++elements_;
  const bool empty =
      element == QtElement::Break || element == QtElement::Rule || element == QtElement::Image;
  Open open{&node, element, true, empty ? std::string() : "</" + name + ">"};
  open.preformatted = name == "pre";
  open.unwrapped = name == "nobr" || notes.unwrapped;
  if (open.preformatted) ++preformatted_;
  if (open.unwrapped) ++unwrapped_;
  if (blockLike(element) || element == QtElement::Cell) words_.blockBoundary();
  kept_.push_back(open_.size());
  open_.push_back(std::move(open));
}

// An anchor, or any element with an id, still leaves a named link target where its tags stood.
void PageWriter::flatten(const xmlNode& node, QtElement element, Separator before,
                         Separator after) {
  if (before == Separator::LineBreak) words_.lineBreak();
  if (before == Separator::Space) words_.space();
  if (element == QtElement::Anchor || attributeOf(node, "id")) anchorFor(node);
  Open open{&node, element, false, {}};
  open.separator = after;
  open.preformatted = asciiLowerCase(nameOf(node)) == "pre";
  if (open.preformatted) ++flatPreformatted_;
  open_.push_back(std::move(open));
}

void PageWriter::leave(const xmlNode& node) {
  // Only nodes that enter() pushed are closed; every other node passes unseen.
  if (open_.empty() || open_.back().node != &node) return;
  Open open = std::move(open_.back());
  open_.pop_back();
  if (!open.kept) {
    if (open.preformatted) --flatPreformatted_;
    if (open.separator == Separator::LineBreak) words_.lineBreak();
    if (open.separator == Separator::Space) words_.space();
    return;
  }
  // A written element closes any implicit row and cell it holds first, so </td></tr> come before
  // its own closing tag.
  closeImplicitRow(open);
  out_ += open.closing;
  kept_.pop_back();
  if (open.preformatted) --preformatted_;
  if (open.unwrapped) --unwrapped_;
  // Pops the table's grid entry only when it records this table's place in open_. A table that was
  // cut has already lost its entry and been marked unwritten.
  if (open.element == QtElement::Table && !tables_.empty() && tables_.back().open == open_.size())
    tables_.pop_back();
  if (blockLike(open.element) || open.element == QtElement::Cell) words_.blockBoundary();
}

PageWriter::Open* PageWriter::holder() {
  return kept_.empty() ? nullptr : &open_[kept_.back()];
}

// Implicit rows and cells count toward the nesting bound as well as written elements.
int PageWriter::depth() const {
  return static_cast<int>(kept_.size()) + implicit_;
}

bool PageWriter::roomForAnchor() const {
  // The strict < leaves room for the anchor itself at the deepest level.
  return depth() < PageBounds::kDepth && elements_ < PageBounds::kElementsWithAnchors;
}

bool PageWriter::roomFor(int elements) const {
  return depth() + elements <= PageBounds::kDepth && elements_ + elements <= PageBounds::kElements;
}

// In a written table or section this opens an implicit row and then a cell; in a row, only a cell.
// Text directly in <table> thus comes out as <tr><td>text. A cell that fits neither the grid nor
// the bounds cuts the table.
void PageWriter::beforeContent() {
  Open* open = holder();
  if (!open || open->implicitCell) return;
  if (tableHolder(open->element)) {
    // openImplicitRow may already have cut the table, in which case nothing more is written here.
    if (!openImplicitRow(*open)) return;
  } else if (open->element != QtElement::Row) {
    return;
  }
  if (!tables_.back().grid.place(1, 1) || !roomFor(1)) {
    cutTable();
    return;
  }
  out_ += "<td>";
  open->implicitCell = true;
  ++implicit_;
  ++elements_;
  words_.blockBoundary();
}

void PageWriter::closeImplicitCell(Open& open) {
  if (!open.implicitCell) return;
  out_ += "</td>";
  open.implicitCell = false;
  --implicit_;
  words_.blockBoundary();
}

void PageWriter::closeImplicitRow(Open& open) {
  closeImplicitCell(open);
  if (!open.implicitRow) return;
  out_ += "</tr>";
  open.implicitRow = false;
  --implicit_;
}

// Only one implicit row stays open per holder; the next explicit part closes it.
bool PageWriter::openImplicitRow(Open& holder) {
  if (holder.implicitRow) return true;
  if (!startRow(holder)) return false;
  out_ += "<tr>";
  holder.implicitRow = true;
  ++implicit_;
  ++elements_;
  return true;
}

// Closing the implicit row first makes an explicit <tr> after stray words end their wrapper row.
// Room for two leaves a cell possible inside the new row.
bool PageWriter::startRow(Open& holder) {
  closeImplicitRow(holder);
  if (roomFor(2) && tables_.back().grid.startRow()) return true;
  cutTable();
  return false;
}

// Closes every written element from the innermost open element down to the innermost table, that
// table included. Each becomes a flattened entry whose later leave() writes a line break instead
// of a closing tag. Their preformatted and unwrapped counts end here, so what follows is written
// as ordinary wrapped text.
void PageWriter::cutTable() {
  const std::size_t table = tables_.back().open;
  while (!kept_.empty() && kept_.back() >= table) {
    Open& open = open_[kept_.back()];
    closeImplicitRow(open);
    out_ += open.closing;
    open.closing.clear();
    open.kept = false;
    open.separator = Separator::LineBreak;
    if (open.preformatted) --preformatted_;
    if (open.unwrapped) --unwrapped_;
    open.preformatted = open.unwrapped = false;
    kept_.pop_back();
  }
  tables_.pop_back();
  words_.blockBoundary();
}

void PageWriter::tablePart(const xmlNode& node, QtElement element) {
  // The parts of a table written so far: a table or section wants rows, a row cells. Words of
  // its own that it holds in a cell of their own end where the next part begins.
  Open* open = holder();
  const bool inTable = open && tableHolder(open->element);
  const bool inRow = open && open->element == QtElement::Row;
  switch (element) {
    case QtElement::Table: {
      beforeContent();
      const auto measured = measures_.tables.find(&node);
      const PageMeasures::Table table =
          measured == measures_.tables.end() ? PageMeasures::Table() : measured->second;
      // Weight 10,000 inside one written table costs 20,000 of the remaining table work.
      const std::size_t cost = table.weight << tables_.size();
      // Room for four more elements is needed besides the nesting and work bounds; otherwise the
      // whole table is flattened with line breaks around it.
      if (static_cast<int>(tables_.size()) < PageBounds::kTableNesting && roomFor(4) &&
          cost <= tableWork_) {
        tableWork_ -= cost;
        keep(node, element);
        // Pushed after keep(), so the index is the table's own Open entry.
        tables_.push_back({open_.size() - 1, table.widest,
                           TableGrid(PageBounds::kTableRows, PageBounds::kTableCells)});
      } else {
        flatten(node, element, Separator::LineBreak, Separator::LineBreak);
      }
      return;
    }
    case QtElement::Section:
      // A section is written only directly inside a table, not inside another section.
      if (inTable && open->element == QtElement::Table && roomFor(1)) {
        closeImplicitRow(*open);
        keep(node, element);
        return;
      }
      break;
    case QtElement::Row:
      if (inTable && startRow(*open)) {
        keep(node, element);
        return;
      }
      break;
    case QtElement::Cell: {
      // A cell directly in a table or section first gets an implicit row. The holder is still the
      // table, so the closeImplicitCell below acts on the same entry.
      if (inTable) {
        closeImplicitCell(*open);
        if (!openImplicitRow(*open)) break;
      }
      if (!(inTable || inRow) || !roomFor(1)) break;
      closeImplicitCell(*open);
      const xmlAttr* columns = attributeOf(node, "colspan");
      const xmlAttr* rows = attributeOf(node, "rowspan");
      // A span reaches no further than the table's widest row of single cells would.
      const auto span = tables_.back().grid.place(
          columns ? leadingNumber(valueOf(*columns), 1, tables_.back().widest, 1) : 1,
          rows ? leadingNumber(valueOf(*rows), 1, PageBounds::kTableRows, 1) : 1);
      if (!span) {
        cutTable();
        break;
      }
      std::string spans;
      if (span->columns > 1) spans += " colspan=\"" + std::to_string(span->columns) + "\"";
      if (span->rows > 1) spans += " rowspan=\"" + std::to_string(span->rows) + "\"";
      keep(node, element, spans);
      return;
    }
    default:
      break;
  }
  // A part out of place, or beyond a bound: its words stay where they are.
  beforeContent();
  // A cell that loses its tags is set apart by spaces; any other table part is set apart by line
  // breaks.
  const Separator separator = element == QtElement::Cell ? Separator::Space : Separator::LineBreak;
  flatten(node, element, separator, separator);
}

void PageWriter::style(const xmlNode& node) {
  // The style sheet may float things only while the page has no more tables and pictures than
  // PageBounds::kFloats.
  const CssPolicy policy{localFiles_, measures_.framedObjects <= PageBounds::kFloats};
  CssNotes notes;
  const std::string sheet = boundedStyleSheet(textOf(node), policy, styleSheets_, notes);
  // Set even when the sheet itself is dropped, since notes are filled in either way.
  sheetsUnwrap_ = sheetsUnwrap_ || notes.unwrapped;
  if (sheet.empty() || !roomFor(1)) return;
  out_ += "<style>" + escaped(sheet) + "</style>";
  ++elements_;
}

void PageWriter::title(const xmlNode& node) {
  if (!roomFor(1)) return;
  std::string text = textOf(node);
  // Titles are cut at kTitleValue bytes.
  if (text.size() > kTitleValue) text.resize(kTitleValue);
  out_ += "<title>" + escaped(text) + "</title>";
  ++elements_;
}

void PageWriter::link(const xmlNode& node) {
  const xmlAttr* href = attributeOf(node, "href");
  const xmlAttr* type = attributeOf(node, "type");
  // Only with local files allowed, and only with a type of exactly "text/css". Whatever rel the
  // element had, the link is written as a style sheet.
  if (!localFiles_ || !href || !type || valueOf(*type) != "text/css" || !roomFor(1)) return;
  out_ +=
      "<link rel=\"stylesheet\" type=\"text/css\" href=\"" + attributeValue(valueOf(*href)) + "\">";
  ++elements_;
}

// An id takes precedence; the name attribute counts only on anchors. Empty values and values
// longer than kShortValue give no target.
void PageWriter::anchorFor(const xmlNode& node) {
  const xmlAttr* name = attributeOf(node, "id");
  if (!name && qtElement(asciiLowerCase(nameOf(node))) == QtElement::Anchor)
    name = attributeOf(node, "name");
  if (!name || !roomForAnchor()) return;
  const std::string value = valueOf(*name);
  if (value.empty() || value.size() > kShortValue) return;
  out_ += "<a name=\"" + attributeValue(value) + "\"></a>";
  ++elements_;
}

std::string PageWriter::pictureSource(const std::string& source) const {
  if (localFiles_) return source;
  // Only a web address stays, written in full: Qt reads a path or a file: address itself when
  // the view gives no picture.
  const Text resolved = resolveLink(address_, fromUtf8(source));
  // An empty result drops the src attribute, since put() skips empty values.
  return parsePageAddress(resolved).kind == PageAddress::Kind::Remote ? toUtf8(resolved)
                                                                      : std::string();
}

// Only listed attributes pass, each checked for its element and length, and enumerated ones are
// written in lower case. Any value that comes out empty is left out.
std::string PageWriter::attributes(const xmlNode& node, QtElement element, CssNotes& notes) {
  const std::string name = asciiLowerCase(nameOf(node));
  std::string out;
  const auto put = [&out](std::string_view key, const std::string& value) {
    if (value.empty()) return;
    out += ' ';
    out += key;
    out += "=\"" + attributeValue(value) + '"';
  };
  // Taken once per element, so floats added by this element's own attributes do not change it.
  const bool canFloat = floats_ < PageBounds::kFloats;
  for (const xmlAttr* a = node.properties; a; a = a->next) {
    if (!a->name) continue;
    const std::string key = asciiLowerCase(reinterpret_cast<const char*>(a->name));
    const std::string value = valueOf(*a);
    const std::string lower = asciiLowerCase(value);
    const bool shortValue = value.size() <= kShortValue;
    if (key == "style") {
      if (value.size() > kStyleAttribute ||
          styleAttributeBytes_ + value.size() > kStyleAttributeBytes)
        continue;
      // Counted only for style attributes that pass the size checks.
      styleAttributeBytes_ += value.size();
      put(key, boundedDeclarations(value, {localFiles_, canFloat}, notes));
      floats_ += notes.floated ? 1 : 0;
    } else if (key == "align" && oneOf(lower, {"left", "right", "center", "justify"})) {
      // Only an image aligned left or right floats; other alignments are written without using the
      // float allowance.
      const bool floats = element == QtElement::Image && (lower == "left" || lower == "right");
      if (floats && !canFloat) continue;
      floats_ += floats ? 1 : 0;
      put(key, lower);
    } else if (key == "valign" && oneOf(lower, {"top", "middle", "bottom"})) {
      put(key, lower);
    } else if (key == "dir" && oneOf(lower, {"ltr", "rtl"})) {
      put(key, lower);
    } else if (key == "title" && value.size() <= kTitleValue) {
      put(key, value);
    } else if ((key == "id" || key == "class") && shortValue) {
      put(key, value);
    } else if (element == QtElement::Anchor && key == "href" && value.size() <= kAddressValue) {
      put(key, value);
    } else if (element == QtElement::Anchor && key == "name" && shortValue) {
      put(key, value);
    } else if (name == "font" && key == "size") {
      put(key, fontSize(value));
    } else if (name == "font" && (key == "face" || key == "color") && shortValue) {
      put(key, value);
    } else if ((name == "ul" || name == "ol") && key == "type" && value.size() <= 8) {
      put(key, value);
    } else if (element == QtElement::Image) {
      // A picture's width and height must be plain numbers; they are clamped to 0 through kPicture
      // pixels.
      double size = 0;
      if ((key == "src" || key == "source") && value.size() <= kAddressValue)
        put(key, pictureSource(value));
      else if ((key == "width" || key == "height") && wholeNumber(value, size))
        put(key, decimal(std::clamp(size, 0.0, kPicture)));
      else if (key == "alt" && value.size() <= kTitleValue)
        put(key, value);
    } else if ((key == "bgcolor" || key == "bordercolor") && shortValue &&
               (name == "body" || name == "tr" || element == QtElement::Cell ||
                element == QtElement::Table)) {
      put(key, value);
    } else if (key == "background" && localFiles_ && value.size() <= kAddressValue &&
               (name == "body" || name == "tr" || element == QtElement::Cell ||
                element == QtElement::Table)) {
      put(key, value);
    } else if (key == "width" && (element == QtElement::Cell || element == QtElement::Table ||
                                  element == QtElement::Rule)) {
      put(key, clampedLength(value, kLength));
    } else if (key == "height" && element == QtElement::Table) {
      put(key, clampedLength(value, kLength));
    } else if (element == QtElement::Table &&
               (key == "border" || key == "cellspacing" || key == "cellpadding")) {
      // Border and spacing must be plain numbers; they are clamped to 0 through kTableSpacing.
      double size = 0;
      if (wholeNumber(value, size)) put(key, decimal(std::clamp(size, 0.0, kTableSpacing)));
    }
  }
  return out;
}

}  // namespace qkv
