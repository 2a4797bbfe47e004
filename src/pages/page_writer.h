#pragma once
// Writes libxml2's tree of a page as HTML for Qt within the bounds of page_bounds.h, in one pass
// in document order (no recursion: the tree may be deeper than the stack).

#include <libxml/tree.h>

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "pages/css_bounds.h"
#include "pages/page_words.h"
#include "pages/qt_elements.h"
#include "pages/table_grid.h"
#include "runtime/text.h"

namespace qkv {

// What the writer learns of the tree before it writes.
struct PageMeasures {
  struct Table {
    std::size_t weight = 0;  // the words and table parts it holds
    int widest = 1;          // the most cells a row of its own holds
  };
  std::unordered_map<const xmlNode*, Table> tables;
  std::size_t depths = 0;  // the depths of the elements that can be kept, added up
  int framedObjects = 0;   // tables and pictures: what could float
};

PageMeasures measure(const xmlDoc& tree);

class PageWriter {
 public:
  // `address` is where the page came from; `localFiles` whether it may load this computer's
  // files.
  PageWriter(Text address, bool localFiles, const PageMeasures& measures);

  // The page, written once; `sizeHint` is about how long it will be.
  std::string write(const xmlDoc& tree, std::size_t sizeHint);

 private:
  enum class Separator { None, Space, LineBreak };
  // An element of the page whose end has not come yet.
  struct Open {
    const xmlNode* node;
    QtElement element;
    bool kept = false;                      // written as an element: it counts among the open ones
    std::string closing;                    // written at its end; empty when its tags went
    Separator separator = Separator::None;  // written at its end when its tags went
    bool preformatted = false;
    bool unwrapped = false;                          // its lines do not wrap
    bool implicitRow = false, implicitCell = false;  // holding the words a table has outside cells
  };

  bool enter(const xmlNode& node);
  void leave(const xmlNode& node);
  void text(const xmlNode& node);
  bool element(const xmlNode& node);
  void tablePart(const xmlNode& node, QtElement element);
  void flatten(const xmlNode& node, QtElement element, Separator before, Separator after);
  // Writes the element with its attributes and `spans`.
  void keep(const xmlNode& node, QtElement element, const std::string& spans = {});

  // The open element written last; null when none.
  Open* holder();
  int depth() const;
  // Whether so many elements more may be written, nested in those open.
  bool roomFor(int elements) const;
  bool roomForAnchor() const;
  // Before words or elements that stand where a table wants rows or a row wants cells.
  void beforeContent();
  void closeImplicitCell(Open& open);
  void closeImplicitRow(Open& open);
  bool startRow(Open& holder);
  // A row of the holder's own for words or cells it has outside a row; false when none may come.
  bool openImplicitRow(Open& holder);
  // Ends the innermost table written so far where it stands; what follows is flattened.
  void cutTable();

  void style(const xmlNode& node);
  void title(const xmlNode& node);
  void link(const xmlNode& node);
  void anchorFor(const xmlNode& node);
  std::string attributes(const xmlNode& node, QtElement element, CssNotes& notes);
  std::string pictureSource(const std::string& source) const;

  Text address_;
  bool localFiles_;
  const PageMeasures& measures_;
  std::string out_;
  PageWords words_{out_};
  std::vector<Open> open_;
  std::vector<std::size_t> kept_;  // where in open_ the elements written are
  struct Table {
    std::size_t open;  // where in open_ the table is
    int widest;        // its widest row's cells
    TableGrid grid;
  };
  std::vector<Table> tables_;
  int implicit_ = 0;  // wrappers written for words outside cells
  int elements_ = 0;
  int preformatted_ = 0;       // <pre> written
  int flatPreformatted_ = 0;   // <pre> whose tags went
  int unwrapped_ = 0;          // elements written whose lines do not wrap
  bool sheetsUnwrap_ = false;  // the style sheets keep lines from wrapping somewhere
  int floats_ = 0;
  std::size_t tableWork_;
  std::size_t styleAttributeBytes_ = 0;
  StyleSheetAllowance styleSheets_;
};

}  // namespace qkv
