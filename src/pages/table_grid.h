#pragma once
// The grid a table takes in Qt's text engine, filled as its rows and cells are written. Qt keeps
// a table's grid whole (rows x columns, spans counted), so the grid is held within a number of
// rows and of cells: a cell finds the first column that no cell above still spans, its spans are
// clamped to what the grid has room for, and a row or cell without room is refused.

#include <optional>
#include <vector>

namespace qkv {

class TableGrid {
 public:
  TableGrid(int rows, int cells) : maxRows_(rows), maxCells_(cells) {}

  // Starts the next row; false when it would pass the bounds.
  bool startRow();

  struct Span {
    int columns, rows;
  };
  // Places the row's next cell; its spans as they may stay, or nothing when no column is left.
  std::optional<Span> place(int columns, int rows);

  int rows() const { return extent_; }
  int columns() const { return columns_; }

 private:
  int maxRows_, maxCells_;
  int row_ = 0;                 // the row being filled, from 1
  int extent_ = 0;              // rows reached, spans counted
  int columns_ = 0;             // columns reached, spans counted
  int next_ = 0;                // where the row's next cell may begin
  std::vector<int> spannedTo_;  // by column: the last row a cell above spans
};

}  // namespace qkv
