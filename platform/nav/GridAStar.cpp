#include "platform/nav/GridAStar.h"

#include <algorithm>
#include <cstdlib>

namespace platform::nav {

namespace {

constexpr uint32_t kStraight = 1000, kDiagonal = 1414;
// A straight run scans at most kRunLimit cells and a diagonal one (with the straight runs it
// starts) at most kDiagonalLimit before stopping at a cell of its own, so that one expansion
// stays bounded whatever the grid.
constexpr int kRunLimit = 512, kDiagonalLimit = 2048;

int Sign(int v) { return (v > 0) - (v < 0); }

uint32_t Octile(int dx, int dy) {
  const uint32_t ax = std::abs(dx), ay = std::abs(dy);
  return kStraight * std::max(ax, ay) + (kDiagonal - kStraight) * std::min(ax, ay);
}

}  // namespace

void GridAStar::Begin(const WalkGrid& grid, int start, int goal) {
  grid_ = &grid;
  const size_t cells = static_cast<size_t>(grid.cellCount());
  if (nodes_.size() != cells) {
    nodes_.assign(cells, Node{});
    stamp_ = 0;
    // The open list of a jump search stays far below the cell count; room for a long search.
    open_.reserve(std::min<size_t>(cells, 1024));
  }
  if (stamp_ >= UINT32_MAX - 2) {
    for (Node& n : nodes_) n.mark = 0;
    stamp_ = 0;
  }
  stamp_ += 2;
  open_.clear();
  goal_ = goal;
  goalX_ = goal % grid.width();
  goalY_ = goal / grid.width();
  state_ = State::Running;
  Reach(start % grid.width(), start / grid.width(), -1, 0);
}

uint32_t GridAStar::Heuristic(int x, int y) const { return Octile(x - goalX_, y - goalY_); }

uint32_t GridAStar::cost() const { return state_ == State::Found ? nodes_[goal_].g : 0; }

// ---- open list -----------------------------------------------------------------------------

inline void GridAStar::Place(int i, const Open& entry) {
  open_[i] = entry;
  nodes_[entry.cell].heapIndex = i;
}

void GridAStar::SiftUp(int i) {
  const Open entry = open_[i];
  while (i > 0) {
    const int parent = (i - 1) / 2;
    if (open_[parent].key <= entry.key) break;
    Place(i, open_[parent]);
    i = parent;
  }
  Place(i, entry);
}

void GridAStar::SiftDown(int i) {
  const Open entry = open_[i];
  const int n = static_cast<int>(open_.size());
  while (true) {
    int child = 2 * i + 1;
    if (child >= n) break;
    if (child + 1 < n && open_[child + 1].key < open_[child].key) ++child;
    if (open_[child].key >= entry.key) break;
    Place(i, open_[child]);
    i = child;
  }
  Place(i, entry);
}

int GridAStar::PopFirst() {
  const int cell = open_.front().cell;
  const Open last = open_.back();
  open_.pop_back();
  if (!open_.empty()) {
    open_.front() = last;
    SiftDown(0);
  }
  return cell;
}

void GridAStar::Reach(int x, int y, int from, uint32_t g) {
  const int cell = grid_->Index(x, y);
  Node& n = nodes_[cell];
  const bool seen = n.mark == stamp_;
  if (n.mark == stamp_ + 1 || (seen && g >= n.g)) return;  // closed cells are never cheaper again
  n.g = g;
  n.parent = from;
  const uint64_t key = (static_cast<uint64_t>(g + Heuristic(x, y)) << 32) | (UINT32_MAX - g);
  if (seen) {
    open_[n.heapIndex].key = key;
    SiftUp(n.heapIndex);
    return;
  }
  n.mark = stamp_;
  open_.push_back({key, cell});
  SiftUp(static_cast<int>(open_.size()) - 1);
}

// ---- jumps ----------------------------------------------------------------------------------

// Along a row or column from (x, y): stops at the goal, at a cell beside which a wall ends (a
// side cell reachable only through it), or after kRunLimit cells. False at a blocked cell.
bool GridAStar::JumpStraight(int& x, int& y, int dx, int dy, int& scanned) const {
  return dx != 0 ? JumpAlongRow(x, y, dx, scanned) : JumpAlongColumn(x, y, dy, scanned);
}

bool GridAStar::JumpAlongRow(int& x, int y, int dx, int& scanned) const {
  const uint8_t* row = grid_->PaddedRow(y);
  const uint8_t* up = row + grid_->paddedStride();
  const uint8_t* down = row - grid_->paddedStride();
  const int goalX = y == goalY_ ? goalX_ : -2;
  for (int run = 0;; ++run) {
    x += dx;
    if (!row[x]) return false;
    ++scanned;
    if (x == goalX || (up[x] && !up[x - dx]) || (down[x] && !down[x - dx]) || run >= kRunLimit) return true;
  }
}

bool GridAStar::JumpAlongColumn(int x, int& y, int dy, int& scanned) const {
  const int step = dy * grid_->paddedStride();
  const uint8_t* at = grid_->PaddedRow(y) + x;
  const bool goalColumn = x == goalX_;
  for (int run = 0;; ++run) {
    y += dy, at += step;
    if (!*at) return false;
    ++scanned;
    if ((goalColumn && y == goalY_) || (at[1] && !at[1 - step]) || (at[-1] && !at[-1 - step]) || run >= kRunLimit)
      return true;
  }
}

// Diagonally from (x, y): stops at the goal, where a straight run from the cell stops somewhere,
// or after kDiagonalLimit cells. False where the step is blocked or would cut a corner.
bool GridAStar::JumpDiagonal(int& x, int& y, int dx, int dy, int& scanned) const {
  for (int start = scanned;;) {
    if (!Free(x + dx, y) || !Free(x, y + dy) || !Free(x + dx, y + dy)) return false;
    x += dx, y += dy;
    ++scanned;
    if (x == goalX_ && y == goalY_) return true;
    int hx = x, hy = y, vx = x, vy = y;
    if (JumpStraight(hx, hy, dx, 0, scanned) || JumpStraight(vx, vy, 0, dy, scanned)) return true;
    if (scanned - start >= kDiagonalLimit) return true;
  }
}

void GridAStar::JumpFrom(int x, int y, int dx, int dy, int from, uint32_t g) {
  const int x0 = x, y0 = y;
  const bool found = dx != 0 && dy != 0 ? JumpDiagonal(x, y, dx, dy, scanned_) : JumpStraight(x, y, dx, dy, scanned_);
  if (found) Reach(x, y, from, g + Octile(x - x0, y - y0));
}

// The directions worth following from a cell, given the one it was reached in: onward, and
// round the end of a wall beside it (a diagonal step never has such a turn when corners may not
// be cut). From the start, every direction.
void GridAStar::Expand(int cell) {
  const int w = grid_->width(), x = cell % w, y = cell / w;
  const Node& n = nodes_[cell];
  if (n.parent < 0) {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (dx || dy) JumpFrom(x, y, dx, dy, cell, n.g);
    return;
  }
  const int dx = Sign(x - n.parent % w), dy = Sign(y - n.parent / w);
  if (dx != 0 && dy != 0) {
    JumpFrom(x, y, dx, 0, cell, n.g);
    JumpFrom(x, y, 0, dy, cell, n.g);
    JumpFrom(x, y, dx, dy, cell, n.g);
    return;
  }
  JumpFrom(x, y, dx, dy, cell, n.g);
  // Sides whose cell behind is blocked: only reachable from here, straight or diagonally on.
  const int sx = dy, sy = dx;  // one side, at right angles to the way on
  for (int side : {1, -1}) {
    const int px = sx * side, py = sy * side;
    if (!Free(x + px, y + py) || Free(x + px - dx, y + py - dy)) continue;
    JumpFrom(x, y, px, py, cell, n.g);
    JumpFrom(x, y, dx + px, dy + py, cell, n.g);
  }
}

int GridAStar::Advance(int budget) {
  int used = 0;
  while (state_ == State::Running && used < budget) {
    if (open_.empty()) {
      state_ = State::NoPath;
      break;
    }
    const int cell = PopFirst();
    nodes_[cell].mark = stamp_ + 1;
    ++used;
    if (cell == goal_) {
      state_ = State::Found;
      break;
    }
    scanned_ = 0;
    Expand(cell);
    used += scanned_;
  }
  return used;
}

void GridAStar::CellPath(std::vector<int32_t>& out) const {
  out.clear();
  if (state_ != State::Found) return;
  for (int c = goal_; c >= 0; c = nodes_[c].parent) out.push_back(c);
  std::reverse(out.begin(), out.end());
}

}  // namespace platform::nav
