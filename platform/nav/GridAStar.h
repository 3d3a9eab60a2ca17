#pragma once
// A* over the cells of a WalkGrid with jump-point pruning: eight neighbours, no diagonal step past
// a blocked side cell, octile costs and heuristic. Of the many equally short ways across open
// ground it looks at one, scanning straight and diagonal runs instead of queueing every cell, so
// paths stay shortest at a fraction of plain A*'s work. It runs in slices: Advance does about
// `budget` cells' work (queued or scanned) and picks up where it stopped. Buffers are kept from
// search to search: once grown to the grid, a search allocates nothing.

#include <cstdint>
#include <vector>

#include "platform/nav/WalkGrid.h"

namespace platform::nav {

class GridAStar {
 public:
  enum class State : uint8_t { Idle, Running, Found, NoPath };

  // Starts a search between two walkable cells of `grid`, which must outlive it.
  void Begin(const WalkGrid& grid, int start, int goal);
  // Works until about `budget` cells are used up (one expansion may go past it by a bounded
  // scan); returns the cells used.
  int Advance(int budget);
  State state() const { return state_; }
  // After Found: the path's cost (1000 a side step, 1414 a diagonal one) and its cells from start
  // to goal where it turns or may turn; each lies on a straight or diagonal line from the last.
  uint32_t cost() const;
  void CellPath(std::vector<int32_t>& out) const;

 private:
  struct Node {
    uint32_t mark = 0;  // stamp_: open, stamp_ + 1: closed, anything else: not seen this search
    uint32_t g = 0;
    int32_t parent = -1;
    int32_t heapIndex = -1;
  };
  // f in the high half and g taken the other way round in the low half: one compare orders by
  // f, then prefers the deeper cell.
  struct Open {
    uint64_t key;
    int32_t cell;
  };

  bool Free(int x, int y) const { return grid_->WalkableNear(x, y); }
  uint32_t Heuristic(int x, int y) const;
  void Reach(int x, int y, int from, uint32_t g);
  void Expand(int cell);
  void JumpFrom(int x, int y, int dx, int dy, int from, uint32_t g);
  bool JumpStraight(int& x, int& y, int dx, int dy, int& scanned) const;
  bool JumpAlongRow(int& x, int y, int dx, int& scanned) const;
  bool JumpAlongColumn(int x, int& y, int dy, int& scanned) const;
  bool JumpDiagonal(int& x, int& y, int dx, int dy, int& scanned) const;
  void SiftUp(int i);
  void SiftDown(int i);
  void Place(int i, const Open& entry);
  int PopFirst();

  const WalkGrid* grid_ = nullptr;
  int goal_ = -1, goalX_ = 0, goalY_ = 0;
  State state_ = State::Idle;
  uint32_t stamp_ = 0;
  int scanned_ = 0;  // cells scanned by the current expansion
  std::vector<Node> nodes_;
  std::vector<Open> open_;  // a binary heap of the open cells, each once
};

}  // namespace platform::nav
