/*
 * Holds the grid as pool indices by cell, apart from the blocks themselves, so a popped block can
 * leave its cell at once and still finish its animation in the pool. A touch becomes a list of
 * cells through FindGroup or CheckSameColorBlocks, and AcceptsGroup and FocusCells judge and mark
 * that list. After a pop the order is ColumnCounts, Remove, UpdateVertical, then UpdateHorizon.
 * The grid changes at once in these moves, while the blocks glide after it and the returned
 * seconds tell the caller how long to wait.
 */
#include "minigames/blocks/O_Board.h"

#include <algorithm>
#include <cassert>

namespace brisora {

// The pool has two blocks per cell, so new blocks can be placed while popped ones are still
// animating. Marks start at 0 and the stamp at 1, so no cell counts as listed.
O_Board::O_Board(int width, int height, uint64_t seed)
    : widthBlockCount(width),
      heightBlockCount(height),
      random_(seed),
      pool_(static_cast<size_t>(width * height) * 2),
      cells_(static_cast<size_t>(width * height), -1),
      listedMark_(static_cast<size_t>(width * height), 0) {
  linkedBlocks.reserve(static_cast<size_t>(width * height));
  scratch_.reserve(static_cast<size_t>(width * height));
}

float O_Board::NormalBoardSize(float aspect) {
  if (aspect >= 0.5625f) return 1;
  // An aspect of 0.5 gives t = 0.533 and a scale of about 0.897; narrower than 3:7 the clamp holds
  // it at 0.78.
  const float t = std::clamp((aspect - 0.42857143f) / 0.13392857f, 0.0f, 1.0f);
  return 0.78f + (1 - 0.78f) * t;
}

O_Block* O_Board::At(BlockCell cell) {
  if (!Inside(cell)) return nullptr;
  const int i = cells_[static_cast<size_t>(Index(cell))];
  return i < 0 ? nullptr : &pool_[static_cast<size_t>(i)];
}

// The cast lets both forms share one lookup; the other At only reads the board.
const O_Block* O_Board::At(BlockCell cell) const { return const_cast<O_Board*>(this)->At(cell); }

std::map<BlockCell, BlockType> O_Board::Blocks() const {
  std::map<BlockCell, BlockType> out;
  for (int x = 0; x < Width(); ++x)
    for (int y = 0; y < Height(); ++y)
      if (const O_Block* b = At({x, y})) out[{x, y}] = b->Type();
  return out;
}

// A popping block still counts until Remove takes it out of its cell.
int O_Board::BlockCount() const {
  return static_cast<int>(std::count_if(cells_.begin(), cells_.end(), [](int i) { return i >= 0; }));
}

O_Block& O_Board::Place(BlockType type, BlockCell cell, int remainCount) {
  assert(Inside(cell) && !At(cell));
  size_t free = 0;
  while (free < pool_.size() && pool_[free].InUse()) ++free;
  // Growing the pool may move its blocks, so pointers and references from At or an earlier Place
  // must not be kept across this call. The indices in cells_ stay valid.
  if (free == pool_.size()) pool_.emplace_back();
  pool_[free].Init(type, cell, remainCount);
  cells_[static_cast<size_t>(Index(cell))] = static_cast<int>(free);
  return pool_[free];
}

void O_Board::ClearBlockList() {
  // Also cuts short pops still running, as every block goes back to its unused state.
  for (O_Block& b : pool_) b = O_Block();
  std::fill(cells_.begin(), cells_.end(), -1);
}

void O_Board::Remove(BlockCell cell) {
  if (Inside(cell)) cells_[static_cast<size_t>(Index(cell))] = -1;
}

void O_Board::UpdateBlockGrid(BlockCell nowGrid, BlockCell newGrid) {
  // Both cells must be inside the board and the first must hold a block; neither is checked here.
  // The second must be empty, or its block would lose its place in the map.
  int& from = cells_[static_cast<size_t>(Index(nowGrid))];
  int& to = cells_[static_cast<size_t>(Index(newGrid))];
  assert(to < 0);
  to = from;
  from = -1;
  pool_[static_cast<size_t>(to)].SetGrid(newGrid);
}

// Collects the cells joined to the start by blockType. Count and one-hit blocks that touch the
// group are listed too, but the search does not pass through them: going up a column of red, red,
// count, red from the bottom, it lists the first three cells and stops. Deeper steps add to
// linkedBlocks, so callers pass that as the list.
void O_Board::CheckLinkedBlocks(BlockCell grid, BlockType blockType, DirType comesDir, std::vector<BlockCell>& list,
                                bool isClearCheck) {
  // A new stamp makes all earlier marks stale at once, without clearing the mark array for each
  // search.
  if (comesDir == DirType::Center) NewList();
  if (blockType == BlockType::Bottom) return;
  const bool special = blockType == BlockType::Count || blockType == BlockType::OneHit;
  if (isClearCheck && special) return;
  const O_Block* block = At(grid);
  if (!block) return;
  if (isClearCheck && block->IsCountOrOneHit()) return;
  if (block->Type() == blockType && !Listed(grid)) {
    list.push_back(grid);
    MarkListed(grid);
    const auto [x, y] = grid;
    // comesDir is the direction of the last step, so a search that has just gone up skips only the
    // step back down.
    if (comesDir != DirType::Bottom) CheckLinkedBlocks({x, y + 1}, blockType, DirType::Top, linkedBlocks, isClearCheck);
    if (comesDir != DirType::Left) CheckLinkedBlocks({x + 1, y}, blockType, DirType::Right, linkedBlocks, isClearCheck);
    if (comesDir != DirType::Top) CheckLinkedBlocks({x, y - 1}, blockType, DirType::Bottom, linkedBlocks, isClearCheck);
    if (comesDir != DirType::Right) CheckLinkedBlocks({x - 1, y}, blockType, DirType::Left, linkedBlocks, isClearCheck);
  } else if (block->IsCountOrOneHit() && !Listed(grid)) {
    list.push_back(grid);
    MarkListed(grid);
  }
}

const std::vector<BlockCell>& O_Board::FindGroup(BlockCell cell) {
  linkedBlocks.clear();
  if (const O_Block* block = At(cell)) CheckLinkedBlocks(cell, block->Type(), DirType::Center, linkedBlocks, false);
  return linkedBlocks;
}

// Adds to linkedBlocks without clearing it, so the caller must empty it first. Unlike the group
// search it goes column by column, and the touched cell need not come first.
void O_Board::CheckSameColorBlocks(BlockCell cell) {
  const O_Block* touched = At(cell);
  if (!touched || touched->Type() == BlockType::Bottom || touched->Type() == BlockType::Count) return;
  const BlockType type = touched->Type();
  for (int x = 0; x < widthBlockCount; ++x)
    for (int y = 0; y < heightBlockCount; ++y)
      if (const O_Block* b = At({x, y}); b && b->Type() == type) linkedBlocks.push_back({x, y});
}

// Reuses linkedBlocks, so a group found earlier is lost after this call. Bottom, count and one-hit
// blocks give empty lists here, so a board of only those, or an empty one, is clear.
bool O_Board::CheckClear() {
  for (int x = 0; x < widthBlockCount; ++x) {
    for (int y = 0; y < heightBlockCount; ++y) {
      const O_Block* block = At({x, y});
      if (!block) continue;
      linkedBlocks.clear();
      CheckLinkedBlocks({x, y}, block->Type(), DirType::Center, linkedBlocks, true);
      if (linkedBlocks.size() > 1) return false;
    }
  }
  return true;
}

std::vector<int> O_Board::ColumnCounts() const {
  std::vector<int> counts(static_cast<size_t>(widthBlockCount), 0);
  for (int x = 0; x < widthBlockCount; ++x)
    for (int y = 0; y < heightBlockCount; ++y)
      if (At({x, y})) ++counts[static_cast<size_t>(x)];
  return counts;
}

float O_Board::UpdateVertical(const std::vector<BlockCell>& popped, const std::vector<int>& countsBefore) {
  // Popped rows per column as a bit set, columns in their first order.
  std::vector<uint64_t> rows(static_cast<size_t>(widthBlockCount), 0);
  scratch_.clear();
  for (const auto& [x, y] : popped) {
    if (x < 0 || x >= widthBlockCount || y < 0 || y >= heightBlockCount) continue;
    if (rows[static_cast<size_t>(x)] == 0) scratch_.push_back(x);
    // One bit per row in 64 bits, so the board's height must not exceed 64; a cell listed twice
    // sets the same bit and counts once.
    rows[static_cast<size_t>(x)] |= uint64_t{1} << y;
  }
  int maxRun = 0;
  for (const int x : scratch_) {
    const uint64_t bits = rows[static_cast<size_t>(x)];
    int best = 0, run = 0, prev = -1, last = 0;
    for (int r = 0; r < heightBlockCount; ++r) {
      if (!(bits >> r & 1)) continue;
      if (prev < 0) prev = r;
      if (r - prev > 1) {
        best = std::max(best, run);
        run = 0;
      } else {
        ++run;
      }
      prev = last = r;
    }
    // A run that reaches the old top has nothing above it to fall and adds no wait. In a column of
    // 5, popping rows 1 and 2 gives 2 steps, or 0.3 s, while popping rows 3 and 4 gives 0.
    const int value = last < countsBefore[static_cast<size_t>(x)] - 1 && run > best ? run : best;
    maxRun = std::max(maxRun, value);
    int below = 0;
    for (int y = 0; y < heightBlockCount; ++y) {
      if (bits >> y & 1) {
        ++below;
        continue;
      }
      O_Block* block = At({x, y});
      if (!block || below == 0) continue;
      // Going upwards, the target is already free: it was popped, or its block has moved down
      // before.
      UpdateBlockGrid({x, y}, {x, y - below});
      // UpdateBlockGrid has already set the new cell. The old one is put back so that MoveTo
      // starts the motion there; otherwise the block would jump straight to its target.
      block->SetGrid({x, y});
      block->MoveTo({x, y - below}, static_cast<float>(below) * kStepSeconds, true);
    }
  }
  return static_cast<float>(maxRun) * kStepSeconds;
}

float O_Board::UpdateHorizon(const std::vector<BlockCell>& popped) {
  std::vector<bool> empty(static_cast<size_t>(widthBlockCount), false);
  for (const auto& [x, y] : popped) {
    if (x < 0 || x >= widthBlockCount || empty[static_cast<size_t>(x)]) continue;
    bool none = true;
    // Only columns named in the popped list are tested, and one closes only when no block is left
    // in it.
    for (int r = 0; r < heightBlockCount && none; ++r) none = At({x, r}) == nullptr;
    empty[static_cast<size_t>(x)] = none;
  }
  for (int y = 0; y < heightBlockCount; ++y) {
    int left = 0;
    for (int x = 0; x < widthBlockCount; ++x) {
      if (empty[static_cast<size_t>(x)]) {
        ++left;
        continue;
      }
      O_Block* block = At({x, y});
      if (!block || left == 0) continue;
      // With columns 1 and 3 empty, column 2 moves one place and column 4 two. Left to right order
      // keeps each target free.
      UpdateBlockGrid({x, y}, {x - left, y});
      block->SetGrid({x, y});
      block->MoveTo({x - left, y}, static_cast<float>(left) * kStepSeconds, true);
    }
  }
  // One step, 0.15 s, whether or not any column closed.
  return kStepSeconds;
}

float O_Board::ShuffleBlocks() {
  std::vector<BlockCell> occupied;
  std::vector<int> order;  // pool indices in the cells' order, colours shuffled among themselves
  std::vector<size_t> colourSlots;
  for (int x = 0; x < widthBlockCount; ++x)
    for (int y = 0; y < heightBlockCount; ++y)
      if (const int i = cells_[static_cast<size_t>(Index({x, y}))]; i >= 0) {
        if (pool_[static_cast<size_t>(i)].IsColor()) colourSlots.push_back(order.size());
        occupied.push_back({x, y});
        order.push_back(i);
      }
  // A Fisher-Yates shuffle over the colour slots only, so the other entries of the order keep
  // their cells.
  for (size_t k = colourSlots.size(); k > 1; --k) {
    std::uniform_int_distribution<size_t> pick(0, k - 1);
    std::swap(order[colourSlots[k - 1]], order[colourSlots[pick(random_)]]);
  }
  for (size_t n = 0; n < occupied.size(); ++n) {
    cells_[static_cast<size_t>(Index(occupied[n]))] = order[n];
    O_Block& block = pool_[static_cast<size_t>(order[n])];
    // Grid still holds the old cell here, so a block that drew its own place is left at rest.
    if (block.Grid() != occupied[n]) block.MoveTo(occupied[n], O_Block::kShuffleMoveSeconds, false);
  }
  return O_Block::kShuffleMoveSeconds;
}

bool O_Board::AcceptsGroup(const std::vector<BlockCell>& list, bool oneHitToo) const {
  if (list.size() < 2 && nowItemState != ItemType::Destroy1Block && nowItemState != ItemType::ChangeColor) return false;
  // An item that allows a single cell lets an empty list past the size test, and front() below
  // needs at least one cell.
  if (list.empty()) return false;
  const auto kind = [this](BlockCell c) { return At(c) ? At(c)->Type() : BlockType::Red; };
  const auto special = [&](BlockCell c) {
    return kind(c) == BlockType::Count || (oneHitToo && kind(c) == BlockType::OneHit);
  };
  if (kind(list.front()) == BlockType::Bottom || special(list.front())) return false;
  // A red block with one count block beside it makes a list of two but has only one block to
  // match, so it is refused.
  return !(list.size() == 2 && (special(list[0]) || special(list[1])));
}

O_Board::FocusedGroup O_Board::FocusCells(const std::vector<BlockCell>& list, BlockType none) {
  const std::vector<BlockCell> cells = list;  // the unfocus below may be given linkedBlocks itself
  UnfocusAllBlocks();
  FocusedGroup group{0, none};
  for (const BlockCell& c : cells)
    if (O_Block* b = At(c)) {
      b->FocusBlock(true);
      // Count and one-hit blocks light up with the group but are not counted: red, red, count
      // focuses three cells and gives a count of 2.
      if (!b->IsCountOrOneHit()) ++group.count, group.color = b->Type();
    }
  return group;
}

int O_Board::GroupPoints(int n, int bonusPerBlock) {
  constexpr int basicGainScore = 100, basicScoreAddAmount = 200, scoreAddAmount = 100;
  // For n = 5: 100 + 200 + 2 x 300 + 100 x 1 = 1000, and a bonus of 10 per block makes it 1050.
  int points = basicGainScore;
  if (n >= 3)
    points += basicScoreAddAmount + (n - 3) * (basicScoreAddAmount + scoreAddAmount) +
              scoreAddAmount * ((n - 3) * (n - 4) / 2);
  return points + n * bonusPerBlock;
}

void O_Board::UseItem(ItemType item) {
  // Tests the item chosen before this call: leaving Refill keeps the focus. The unfocus runs
  // before the new item is set, so an override still sees the old one.
  if (nowItemState != ItemType::Refill) UnfocusAllBlocks();
  nowItemState = item;
}

void O_Board::UnfocusAllBlocks() {
  for (O_Block& b : pool_) b.FocusBlock(false);
}

void O_Board::TickBlocks(float dt) {
  // Goes through the pool, not the cells, so blocks already out of the map finish their pop and
  // become free.
  for (O_Block& b : pool_) b.Tick(dt);
}

}  // namespace brisora
