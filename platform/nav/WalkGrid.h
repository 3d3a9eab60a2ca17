#pragma once
// The walkable grid that paths are found on: square cells from `origin` (the lower-left corner of
// cell (0,0)), row-major with row 0 at the bottom. Made once from layout data and then read-only:
// it knows which cells a walk can join (areas), the walkable cell nearest to a point, and whether
// a straight segment stays on walkable cells without slipping between two blocked corners.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/data/Result.h"

namespace platform::nav {

class WalkGrid {
 public:
  // No cells: every search on it fails.
  WalkGrid() = default;
  // `walkable` holds width * height flags (non-zero: walkable), bottom row first. Fails on a
  // size or cell size that is not positive, or a mask of another length.
  static data::Result<WalkGrid> Make(Vector2 origin, float cellSize, int width, int height,
                                     std::vector<uint8_t> walkable);
  // Rows of text, top row first as drawn: '.' walkable, '#' blocked. Fails on rows of unequal
  // length or another character.
  static data::Result<WalkGrid> FromRows(Vector2 origin, float cellSize, const std::vector<std::string>& rows);

  int width() const { return width_; }
  int height() const { return height_; }
  int cellCount() const { return width_ * height_; }
  bool empty() const { return cellCount() == 0; }
  float cellSize() const { return cellSize_; }
  Vector2 origin() const { return origin_; }

  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  // Off-grid cells are blocked.
  bool Walkable(int x, int y) const { return Contains(x, y) && walkable_[Index(x, y)] != 0; }
  bool Walkable(int index) const { return walkable_[index] != 0; }
  // For neighbour scans: unchecked, so (x, y) may lie at most one cell outside the grid.
  bool WalkableNear(int x, int y) const { return padded_[(y + 1) * (width_ + 2) + x + 1] != 0; }
  // The flags with a blocked border: row y's cell x at PaddedRow(y)[x], for -1 <= x, y <= size.
  const uint8_t* PaddedRow(int y) const { return padded_.data() + (y + 1) * (width_ + 2) + 1; }
  int paddedStride() const { return width_ + 2; }
  int Index(int x, int y) const { return y * width_ + x; }
  // The cell under `p`, or -1 off the grid.
  int CellAt(Vector2 p) const;
  Vector2 Centre(int index) const;
  // Walkable cells that a walk can join share an area number; blocked cells are in area -1.
  int Area(int index) const { return area_[index]; }

  // The walkable cell whose centre is nearest to `p` (a point off the grid is first brought to its
  // edge), only among cells of `area` when it is not -1. -1 when there is none.
  int NearestWalkable(Vector2 p, int area = -1) const;
  // True when the segment from a to b crosses walkable cells only and passes a cell corner only
  // where both cells beside it are walkable.
  bool Clear(Vector2 a, Vector2 b) const;

 private:
  WalkGrid(Vector2 origin, float cellSize, int width, int height, std::vector<uint8_t> walkable);
  void LabelAreas();
  void Pad();
  bool Accepts(int x, int y, int area) const;

  Vector2 origin_;
  float cellSize_ = 1;
  int width_ = 0, height_ = 0;
  std::vector<uint8_t> walkable_, padded_;
  std::vector<int32_t> area_;
};

}  // namespace platform::nav
