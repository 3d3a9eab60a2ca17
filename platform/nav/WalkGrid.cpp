/*
 * Builds the walkable mask and answers geometric questions about it. Make checks the input before
 * the constructor runs; that brings the flags to 0 or 1, makes the bordered copy and then numbers
 * the areas, and the queries only read the results. Queries on points subtract the origin and
 * divide by the cell size, so that cell x spans x to x + 1 and its centre is at x + 0.5.
 */
#include "platform/nav/WalkGrid.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace platform::nav {

WalkGrid::WalkGrid(Vector2 origin, float cellSize, int width, int height, std::vector<uint8_t> walkable)
    : origin_(origin), cellSize_(cellSize), width_(width), height_(height), walkable_(std::move(walkable)) {
  // This comes before Pad so that the bordered copy gets the same 0 or 1 values.
  for (uint8_t& w : walkable_) w = w != 0;
  Pad();
  LabelAreas();
}

// Surrounds the flags with a ring of zeros, so a neighbour scan may read one cell past an edge and
// find it blocked. A 3 by 2 grid becomes 5 by 4, and cell (0, 0) lands at 1 * 5 + 1 = 6.
void WalkGrid::Pad() {
  padded_.assign(static_cast<size_t>(width_ + 2) * (height_ + 2), 0);
  for (int y = 0; y < height_; ++y)
    std::copy_n(walkable_.begin() + static_cast<ptrdiff_t>(y) * width_, width_,
                padded_.begin() + static_cast<ptrdiff_t>(y + 1) * (width_ + 2) + 1);
}

data::Result<WalkGrid> WalkGrid::Make(Vector2 origin, float cellSize, int width, int height,
                                      std::vector<uint8_t> walkable) {
  // Writing the test as !(cellSize > 0) turns down NaN as well, which cellSize <= 0 would let
  // through.
  if (width <= 0 || height <= 0 || !(cellSize > 0) || !std::isfinite(cellSize))
    return data::Error{"walk grid needs a positive size and cell size"};
  // Sides of at most 16384 keep the cell count within 2^28, so cell indices fit an int.
  if (width > (1 << 14) || height > (1 << 14)) return data::Error{"walk grid is too large"};
  if (!std::isfinite(origin.x) || !std::isfinite(origin.y)) return data::Error{"walk grid origin is not finite"};
  if (walkable.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
    return data::Error{"walk grid mask has " + std::to_string(walkable.size()) + " cells, not " +
                       std::to_string(width * height)};
  return WalkGrid(origin, cellSize, width, height, std::move(walkable));
}

data::Result<WalkGrid> WalkGrid::FromRows(Vector2 origin, float cellSize, const std::vector<std::string>& rows) {
  if (rows.empty()) return data::Error{"walk grid has no rows"};
  // The first row sets the width for the others; if it is empty the width is 0 and Make refuses
  // the grid.
  const int width = static_cast<int>(rows.front().size());
  const int height = static_cast<int>(rows.size());
  std::vector<uint8_t> mask(static_cast<size_t>(width) * height);
  for (int r = 0; r < height; ++r) {
    const std::string& row = rows[r];
    if (static_cast<int>(row.size()) != width) return data::Error{"walk grid row " + std::to_string(r) + " has another length"};
    const int y = height - 1 - r;  // the first row is the top one
    for (int x = 0; x < width; ++x) {
      if (row[x] != '.' && row[x] != '#') return data::Error{"walk grid row " + std::to_string(r) + " holds '" + row[x] + "'"};
      mask[static_cast<size_t>(y) * width + x] = row[x] == '.';
    }
  }
  return Make(origin, cellSize, width, height, std::move(mask));
}

int WalkGrid::CellAt(Vector2 p) const {
  const float u = (p.x - origin_.x) / cellSize_, v = (p.y - origin_.y) / cellSize_;
  if (!(u >= 0 && v >= 0 && u < width_ && v < height_)) return -1;  // also NaN
  return Index(std::min(static_cast<int>(u), width_ - 1), std::min(static_cast<int>(v), height_ - 1));
}

Vector2 WalkGrid::Centre(int index) const {
  const int x = index % width_, y = index / width_;
  return {origin_.x + (x + 0.5f) * cellSize_, origin_.y + (y + 0.5f) * cellSize_};
}

// Flood fills from each walkable cell that has no number yet, counting areas from 0 in the order
// of their lowest index. The explicit stack keeps a large open area from deepening the call stack.
void WalkGrid::LabelAreas() {
  // Diagonal moves need both side cells walkable, so the cells a walk joins are those joined
  // through side neighbours.
  area_.assign(walkable_.size(), -1);
  std::vector<int32_t> stack;
  int next = 0;
  for (int seed = 0; seed < cellCount(); ++seed) {
    if (!walkable_[seed] || area_[seed] >= 0) continue;
    area_[seed] = next;
    stack.push_back(seed);
    while (!stack.empty()) {
      const int i = stack.back();
      stack.pop_back();
      const int x = i % width_, y = i / width_;
      const int near[4][2] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
      for (const auto& n : near) {
        if (!Walkable(n[0], n[1])) continue;
        const int j = Index(n[0], n[1]);
        if (area_[j] >= 0) continue;
        // Numbered when pushed rather than when popped, so a cell reached from several sides goes
        // on the stack once.
        area_[j] = next;
        stack.push_back(j);
      }
    }
    ++next;
  }
}

// Walkable checks the bounds first, so area_ is never indexed with an off-grid cell.
bool WalkGrid::Accepts(int x, int y, int area) const {
  return Walkable(x, y) && (area < 0 || area_[Index(x, y)] == area);
}

// Searches square rings outwards from the cell under the clamped point, measuring squared
// distances in cell units from that point to cell centres. On a tie the cell considered first
// stays.
int WalkGrid::NearestWalkable(Vector2 p, int area) const {
  if (empty() || !std::isfinite(p.x) || !std::isfinite(p.y)) return -1;
  // In cell units, brought onto the grid.
  const float u = std::clamp((p.x - origin_.x) / cellSize_, 0.0f, static_cast<float>(width_));
  const float v = std::clamp((p.y - origin_.y) / cellSize_, 0.0f, static_cast<float>(height_));
  const int cx = std::min(static_cast<int>(u), width_ - 1), cy = std::min(static_cast<int>(v), height_ - 1);
  int best = -1;
  float bestD2 = std::numeric_limits<float>::infinity();
  auto consider = [&](int x, int y) {
    if (!Accepts(x, y, area)) return;
    const float dx = x + 0.5f - u, dy = y + 0.5f - v, d2 = dx * dx + dy * dy;
    if (d2 < bestD2) bestD2 = d2, best = Index(x, y);
  };
  // Rings of cells around (cx, cy): every cell of ring r lies at least r - 0.5 cells away.
  const int maxRing = std::max(width_, height_);
  for (int r = 0; r <= maxRing; ++r) {
    const float reach = r - 0.5f;
    // The first hit need not be the nearest. With the point at (2.95, 2.95) in a blocked cell (2,
    // 2), ring 1 may offer only (1, 1) at 4.205; ring 2 starts at 1.5 * 1.5 = 2.25, so it is
    // searched and may give (4, 2) at 2.605. Ring 3 starts at 6.25 and ends the loop.
    if (best >= 0 && reach > 0 && reach * reach > bestD2) break;
    if (r == 0) {
      consider(cx, cy);
      continue;
    }
    for (int x = std::max(cx - r, 0); x <= std::min(cx + r, width_ - 1); ++x) {
      consider(x, cy - r);
      consider(x, cy + r);
    }
    // The rows above took the ring's corners, so the columns leave them out and no cell is
    // considered twice.
    for (int y = std::max(cy - r + 1, 0); y <= std::min(cy + r - 1, height_ - 1); ++y) {
      consider(cx - r, y);
      consider(cx + r, y);
    }
  }
  return best;
}

bool WalkGrid::Clear(Vector2 a, Vector2 b) const {
  // Cell-by-cell walk along the segment (Amanatides and Woo), in cell units.
  const double ax = (a.x - origin_.x) / cellSize_, ay = (a.y - origin_.y) / cellSize_;
  const double bx = (b.x - origin_.x) / cellSize_, by = (b.y - origin_.y) / cellSize_;
  if (!std::isfinite(ax) || !std::isfinite(ay) || !std::isfinite(bx) || !std::isfinite(by)) return false;
  int x = static_cast<int>(std::floor(ax)), y = static_cast<int>(std::floor(ay));
  const int ex = static_cast<int>(std::floor(bx)), ey = static_cast<int>(std::floor(by));
  if (!Walkable(x, y) || !Walkable(ex, ey)) return false;
  const double dx = bx - ax, dy = by - ay;
  const int sx = dx > 0 ? 1 : (dx < 0 ? -1 : 0), sy = dy > 0 ? 1 : (dy < 0 ? -1 : 0);
  constexpr double kInf = std::numeric_limits<double>::infinity();
  // Positions along the segment run from 0 at a to 1 at b. stepX is the share of it that crosses
  // one cell in x, and nextX is where the next vertical cell border lies. From x = 0.5 to 2.5,
  // stepX is 0.5 and the borders lie at 0.25 and 0.75. An axis without movement gets infinity and
  // is never stepped.
  const double stepX = sx ? 1.0 / std::fabs(dx) : kInf, stepY = sy ? 1.0 / std::fabs(dy) : kInf;
  double nextX = sx > 0 ? (x + 1 - ax) * stepX : (sx < 0 ? (ax - x) * stepX : kInf);
  double nextY = sy > 0 ? (y + 1 - ay) * stepY : (sy < 0 ? (ay - y) * stepY : kInf);
  constexpr double kCorner = 1e-9;
  // left counts the cell borders between the two end cells, which bounds the walk even if rounding
  // makes it miss the end cell; the final comparison then returns false.
  for (int left = std::abs(ex - x) + std::abs(ey - y); left > 0 && (x != ex || y != ey); --left) {
    // Both borders are met together, within rounding: from (0.5, 0.5) to (2.5, 2.5) both lie at
    // 0.25, so (1, 0) and (0, 1) must be walkable before the step to (1, 1).
    if (std::fabs(nextX - nextY) < kCorner) {
      if (!Walkable(x + sx, y) || !Walkable(x, y + sy)) return false;  // through a corner
      x += sx, y += sy, nextX += stepX, nextY += stepY;
      // A corner step crosses two borders; the loop header takes off the other one.
      --left;
    } else if (nextX < nextY) {
      x += sx, nextX += stepX;
    } else {
      y += sy, nextY += stepY;
    }
    if (!Walkable(x, y)) return false;
  }
  return x == ex && y == ey;
}

}  // namespace platform::nav
