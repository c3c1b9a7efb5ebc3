/*
 * Keeps a grid's cells row by row in one flat vector at index row * cols + col, with a parallel
 * vector holding the number a cell stands for when it was set through SetNumberMatrix. Resizing
 * rebuilds both vectors and clamps the fixed counts, current cell and top row into the new bounds.
 * The current cell moves through SetCell, which raises OnLeaveCell, scrolls the cell into view and
 * raises OnEnterCell. Scrolling goes through SetTopRow, which raises OnScroll. Positions in twips
 * are summed from column widths and the single default row height.
 */
#include "forms/grid.h"

#include <algorithm>
#include <stdexcept>

namespace forms {

namespace {
// Width in twips given to each new column.
constexpr int kDefaultColWidth = 960;
}

Grid::Grid(Container& parent, std::string name, int index) : Control(parent, std::move(name), index) {
  cells_.assign(static_cast<size_t>(rows_ * cols_), std::string());
  numbers_.resize(cells_.size());
  colWidths_.assign(static_cast<size_t>(cols_), kDefaultColWidth);
}

void Grid::CheckCell(int row, int col) const {
  if (row < 0 || row >= rows_ || col < 0 || col >= cols_)
    throw std::out_of_range(FullName() + ": cell (" + std::to_string(row) + ", " + std::to_string(col) +
                            ") is outside the grid");
}

void Grid::SetRows(int rows) {
  if (rows < 1) rows = 1;
  // Rows keep their indices because the column count is unchanged. Going from 5 rows to 3 keeps
  // rows 0–2, while growing adds empty rows.
  std::vector<std::string> cells(static_cast<size_t>(rows * cols_));
  std::vector<std::optional<float>> numbers(cells.size());
  for (int r = 0; r < std::min(rows, rows_); ++r)
    for (int c = 0; c < cols_; ++c) {
      const size_t at = static_cast<size_t>(r * cols_ + c);
      cells[at] = std::move(cells_[at]);
      numbers[at] = numbers_[at];
    }
  cells_ = std::move(cells);
  numbers_ = std::move(numbers);
  rows_ = rows;
  // At least one row stays non-fixed; with a single row, fixedRows_ becomes 0.
  fixedRows_ = std::min(fixedRows_, rows_ - 1 < 0 ? 0 : rows_ - 1);
  row_ = std::clamp(row_, fixedRows_, rows_ - 1);
  // The max keeps clamp's low bound from passing its high bound.
  topRow_ = std::clamp(topRow_, fixedRows_, std::max(fixedRows_, rows_ - 1));
  Notify(Prop::GridLayout);
}

void Grid::SetCols(int cols) {
  if (cols < 1) cols = 1;
  std::vector<std::string> cells(static_cast<size_t>(rows_ * cols));
  std::vector<std::optional<float>> numbers(cells.size());
  for (int r = 0; r < rows_; ++r)
    for (int c = 0; c < std::min(cols, cols_); ++c) {
      // Indices are recomputed because the row stride changes. Going from 4 to 3 columns moves
      // cell (1,2) from index 6 to 5.
      const size_t to = static_cast<size_t>(r * cols + c), from = static_cast<size_t>(r * cols_ + c);
      cells[to] = std::move(cells_[from]);
      numbers[to] = numbers_[from];
    }
  cells_ = std::move(cells);
  numbers_ = std::move(numbers);
  cols_ = cols;
  // New columns get the default width; removed columns lose theirs.
  colWidths_.resize(static_cast<size_t>(cols), kDefaultColWidth);
  fixedCols_ = std::min(fixedCols_, cols_ - 1 < 0 ? 0 : cols_ - 1);
  col_ = std::clamp(col_, fixedCols_, cols_ - 1);
  Notify(Prop::GridLayout);
}

void Grid::SetFixedRows(int n) {
  // rows_ - 1 leaves at least one row that can be current.
  fixedRows_ = std::clamp(n, 0, rows_ - 1);
  topRow_ = std::max(topRow_, fixedRows_);
  row_ = std::max(row_, fixedRows_);  // a fixed cell is never the current one
  Notify(Prop::GridLayout);
}

void Grid::SetFixedCols(int n) {
  fixedCols_ = std::clamp(n, 0, cols_ - 1);
  col_ = std::max(col_, fixedCols_);
  Notify(Prop::GridLayout);
}

const std::string& Grid::TextMatrix(int row, int col) const {
  CheckCell(row, col);
  return cells_[static_cast<size_t>(row * cols_ + col)];
}

void Grid::SetTextMatrix(int row, int col, const std::string& text) {
  CheckCell(row, col);
  const size_t at = static_cast<size_t>(row * cols_ + col);
  // Unchanged text keeps the stored number and raises nothing.
  if (cells_[at] == text) return;
  cells_[at] = text;
  // New text drops the number it stood for, so NumberMatrix then gives nothing.
  numbers_[at].reset();
  Notify(Prop::Cells);
}

void Grid::SetNumberMatrix(int row, int col, const std::string& text, float value) {
  // The text is set first, which may clear the number, and the value is stored after it. So the
  // number is replaced even when the text was unchanged.
  SetTextMatrix(row, col, text);
  numbers_[static_cast<size_t>(row * cols_ + col)] = value;
}

std::optional<float> Grid::NumberMatrix(int row, int col) const {
  CheckCell(row, col);
  return numbers_[static_cast<size_t>(row * cols_ + col)];
}

void Grid::Clear() {
  for (auto& cell : cells_) cell.clear();
  for (auto& number : numbers_) number.reset();
  Notify(Prop::Cells);
}

void Grid::SetCell(int row, int col) {
  CheckCell(row, col);
  // Choosing the current cell again raises no events.
  if (row == row_ && col == col_) return;
  // OnLeaveCell runs while row_ and col_ still name the old cell; OnEnterCell runs after the move
  // and scroll.
  if (OnLeaveCell) OnLeaveCell();
  row_ = row;
  col_ = col;
  EnsureVisible(row);
  Notify(Prop::CurrentCell);
  if (OnEnterCell) OnEnterCell();
}

void Grid::SetCol(int col) { SetCell(row_, col); }

int Grid::VisibleRows() const {
  // Room below the fixed rows, less 60 twips. Height 1500 with one fixed row of 240 leaves 1200,
  // which holds 5 rows of 240.
  int room = Height() - RowPos(fixedRows_ < rows_ ? topRow_ : 0) - 60;
  int n = 0;
  for (int r = topRow_; r < rows_ && room >= RowHeight(r); ++r) {
    room -= RowHeight(r);
    ++n;
  }
  return std::max(n, 1);
}

void Grid::EnsureVisible(int row) {
  // Fixed rows are always on screen, so they never cause a scroll.
  if (row < fixedRows_) return;
  if (row < topRow_) {
    SetTopRow(row);
  } else if (row >= topRow_ + VisibleRows()) {
    // The row becomes the last visible one. With 5 visible rows and topRow_ 1, row 8 sets the top
    // row to 4.
    SetTopRow(row - VisibleRows() + 1);
  }
}

void Grid::SetTopRow(int row) {
  row = std::clamp(row, fixedRows_, std::max(fixedRows_, rows_ - 1));
  if (row == topRow_) return;
  topRow_ = row;
  Notify(Prop::GridLayout);
  if (OnScroll) OnScroll();
}

int Grid::ColWidth(int col) const {
  if (col < 0 || col >= cols_) throw std::out_of_range(FullName() + ": column " + std::to_string(col));
  return colWidths_[static_cast<size_t>(col)];
}

void Grid::SetColWidth(int col, int width) {
  if (col < 0 || col >= cols_) throw std::out_of_range(FullName() + ": column " + std::to_string(col));
  colWidths_[static_cast<size_t>(col)] = width;
  Notify(Prop::GridLayout);
}

int Grid::RowHeight(int row) const {
  if (row < 0 || row >= rows_) throw std::out_of_range(FullName() + ": row " + std::to_string(row));
  // Each row has the default height; the index is only range-checked.
  return defaultRowHeight_;
}

void Grid::SetDefaultRowHeight(int height) {
  defaultRowHeight_ = height;
  Notify(Prop::GridLayout);
}

int Grid::ColPos(int col) const {
  int x = 0;
  // col may equal cols_, which gives the total width of all columns.
  for (int c = 0; c < col; ++c) x += ColWidth(c);
  return x;
}

int Grid::RowPos(int row) const {
  if (row < 0 || row >= rows_) throw std::out_of_range(FullName() + ": row " + std::to_string(row));
  int fixedHeight = 0;
  for (int r = 0; r < fixedRows_; ++r) fixedHeight += RowHeight(r);
  if (row < fixedRows_) {
    int y = 0;
    for (int r = 0; r < row; ++r) y += RowHeight(r);
    return y;
  }
  // Rows from topRow_ onward start just below the fixed rows.
  if (row >= topRow_) {
    int y = fixedHeight;
    for (int r = topRow_; r < row; ++r) y += RowHeight(r);
    return y;
  }
  // Rows scrolled above the top get negative positions. With rows of 240 and topRow_ 5, row 3 lies
  // at -480.
  int y = 0;
  for (int r = row; r < topRow_; ++r) y -= RowHeight(r);
  return y;
}

void Grid::ClickCell(int row, int col) {
  // SetCell's leave and enter events run before OnClick.
  if (!Usable()) return;
  SetCell(row, col);
  if (OnClick) OnClick();
}

void Grid::DblClickCell(int row, int col) {
  if (!Usable()) return;
  SetCell(row, col);
  if (OnDblClick) OnDblClick();
}

// The user's scroll goes through the same clamping and OnScroll as a scroll from code.
void Grid::UserScroll(int topRow) { SetTopRow(topRow); }

}  // namespace forms
