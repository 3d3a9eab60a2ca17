/*
 * Works out row and column counts from the constraint, reports sizes from them, and places the
 * children in equal cells. The size queries and Arrange share the same counting helpers. With a
 * flexible constraint the height depends on the current width, so the width has to be settled
 * before the height is asked for.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

namespace {

// Rounds up: 7 children in rows of 3 give (7 + 2) / 3 = 3 rows.
int CeilDiv(int a, int b) { return b <= 0 ? 0 : (a + b - 1) / b; }

}  // namespace

int GridLayoutGroup::ColumnsThatFit(float width) const {
  // A row of n cells has only n - 1 gaps, so one spacing is added before dividing: width 320
  // without padding, cells of 100 and spacing 10 give 330 / 110 = 3. The 0.001 keeps rounding
  // error from costing an exact fit its last column.
  return std::max(1, static_cast<int>(std::floor((width - padding().horizontal() + spacing_.x + 0.001f) /
                                                 (cell_.x + spacing_.x))));
}

int GridLayoutGroup::RowsThatFit(float height) const {
  return std::max(1, static_cast<int>(std::floor((height - padding().vertical() + spacing_.y + 0.001f) /
                                                 (cell_.y + spacing_.y))));
}

float GridLayoutGroup::minWidth() const {
  const int n = static_cast<int>(Children().size());
  const int cols = constraint_ == Constraint::FixedColumnCount ? count_
                   : constraint_ == Constraint::FixedRowCount ? CeilDiv(n, count_)
                                                              : 1;
  return padding().horizontal() + (cell_.x + spacing_.x) * cols - spacing_.x;
}

// A flexible grid asks for a roughly square shape: 7 children give ceil(2.65) = 3 columns.
float GridLayoutGroup::preferredWidth() const {
  const int n = static_cast<int>(Children().size());
  const int cols = constraint_ == Constraint::FixedColumnCount ? count_
                   : constraint_ == Constraint::FixedRowCount ? CeilDiv(n, count_)
                                                              : static_cast<int>(std::ceil(std::sqrt(n)));
  return padding().horizontal() + (cell_.x + spacing_.x) * cols - spacing_.x;
}

float GridLayoutGroup::minHeight() const {
  const int n = static_cast<int>(Children().size());
  int rows;
  if (constraint_ == Constraint::FixedColumnCount) rows = CeilDiv(n, count_);
  else if (constraint_ == Constraint::FixedRowCount) rows = count_;
  else rows = CeilDiv(n, ColumnsThatFit(Size(Axis::Horizontal)));
  return padding().vertical() + (cell_.y + spacing_.y) * rows - spacing_.y;
}

float GridLayoutGroup::preferredHeight() const { return minHeight(); }

void GridLayoutGroup::Arrange() {
  const auto& children = ChildrenCopy();
  const int n = static_cast<int>(children.size());
  if (n == 0) return;
  int cols, rows;
  if (constraint_ == Constraint::FixedColumnCount) {
    cols = count_, rows = CeilDiv(n, cols);
  } else if (constraint_ == Constraint::FixedRowCount) {
    rows = count_, cols = CeilDiv(n, rows);
  } else {
    cols = ColumnsThatFit(Size(Axis::Horizontal));
    rows = RowsThatFit(Size(Axis::Vertical));
  }
  const int corner = static_cast<int>(corner_);
  int perMain, actualCols, actualRows;
  if (axis_ == StartAxis::Horizontal) {
    perMain = cols;
    // Only columns in use count for alignment: 2 children with room for 5 columns make a block 2
    // wide.
    actualCols = std::clamp(cols, 1, n);
    actualRows = std::clamp(rows, 1, CeilDiv(n, perMain));
  } else {
    perMain = rows;
    actualRows = std::clamp(rows, 1, n);
    actualCols = std::clamp(cols, 1, CeilDiv(n, perMain));
  }
  const Vector2 required{actualCols * cell_.x + (actualCols - 1) * spacing_.x,
                         actualRows * cell_.y + (actualRows - 1) * spacing_.y};
  const Vector2 start{StartOffset(Axis::Horizontal, required.x), StartOffset(Axis::Vertical, required.y)};
  for (int i = 0; i < n; ++i) {
    int x, y;
    if (axis_ == StartAxis::Horizontal) x = i % perMain, y = i / perMain;
    else x = i / perMain, y = i % perMain;
    // Odd corners are the right-hand ones and mirror x; values 2 and 3 are the lower ones and
    // mirror y. With 3 columns from UpperRight, child 3 starts with x 0 and lands in column 2.
    if (corner % 2 == 1) x = actualCols - 1 - x;
    if (corner / 2 == 1) y = actualRows - 1 - y;
    SetChildAlongAxis(*children[i], Axis::Horizontal, start.x + (cell_.x + spacing_.x) * x, cell_.x);
    SetChildAlongAxis(*children[i], Axis::Vertical, start.y + (cell_.y + spacing_.y) * y, cell_.y);
  }
}

}  // namespace platform::ui
