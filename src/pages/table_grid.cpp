/*
 * Tracks the grid of one table as rows start and cells are placed, refusing rows and shrinking
 * spans so that the rows, and the rows times the columns, stay within the bounds.
 */
#include "pages/table_grid.h"

#include <algorithm>

namespace qkv {

bool TableGrid::startRow() {
  const int row = row_ + 1;
  const long long rows = std::max(extent_, row);
  // The product is taken in long long so it cannot overflow, and a refused row leaves the state
  // unchanged.
  if (row > maxRows_ || rows * std::max(columns_, 1) > maxCells_) return false;
  row_ = row;
  extent_ = std::max(extent_, row_);
  next_ = 0;
  return true;
}

std::optional<TableGrid::Span> TableGrid::place(int columns, int rows) {
  if (row_ == 0) return std::nullopt;
  int column = next_;
  while (column < static_cast<int>(spannedTo_.size()) && spannedTo_[column] >= row_) ++column;
  const int room = maxCells_ / std::max(extent_, 1);
  if (column >= room) return std::nullopt;
  const int spanColumns = std::clamp(columns, 1, room - column);
  const int reached = std::max(columns_, column + spanColumns);
  // Example: with 10 rows and 20 cells, on the first row at column 0, a span of 3 by 100 keeps 3
  // columns and min(10, 20/3) = 6 rows.
  const int spanRows =
      std::clamp(rows, 1, std::max(1, std::min(maxRows_, maxCells_ / reached) - row_ + 1));
  columns_ = reached;
  extent_ = std::max(extent_, row_ + spanRows - 1);
  if (static_cast<int>(spannedTo_.size()) < column + spanColumns)
    spannedTo_.resize(column + spanColumns, 0);
  for (int c = column; c < column + spanColumns; ++c)
    spannedTo_[c] = std::max(spannedTo_[c], row_ + spanRows - 1);
  next_ = column + spanColumns;
  return Span{spanColumns, spanRows};
}

}  // namespace qkv
