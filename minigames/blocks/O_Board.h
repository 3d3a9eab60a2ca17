#pragma once
// The block board's engine, shared by every mode: a grid of pooled blocks keyed by cell, the group
// search (depth first, up, right, down, left), the search for one colour, the dead-end test,
// falling into popped cells and closing emptied columns to the left (each with the time it takes),
// the shuffle that keeps special blocks in place, the chosen in-game item and the board's scale
// for the screen's shape. Positions are in cells; the screen draws them.

#include <cstdint>
#include <map>
#include <random>
#include <vector>

#include "minigames/blocks/O_Block.h"

namespace brisora {

class O_Board {
 public:
  enum class DirType { Center = 0, Top = 1, Right = 2, Bottom = 3, Left = 4 };
  static constexpr float kStepSeconds = 0.15f;

  O_Board(int width, int height, uint64_t seed);
  virtual ~O_Board() = default;

  // Board scale for a screen of that width / height: 1 from 9:16 wider, down to 0.78 at 3:7.
  static float NormalBoardSize(float aspect);

  int Width() const { return widthBlockCount; }
  int Height() const { return heightBlockCount; }
  O_Block* At(BlockCell cell);
  const O_Block* At(BlockCell cell) const;
  int BlockCount() const;
  // The blocks standing now, by cell (for a kept game).
  std::map<BlockCell, BlockType> Blocks() const;
  bool IsFullBlock() const { return BlockCount() >= widthBlockCount * heightBlockCount; }
  const std::vector<O_Block>& Pool() const { return pool_; }

  // Takes a free block from the pool into the cell (which must be empty).
  O_Block& Place(BlockType type, BlockCell cell, int remainCount = 0);
  // Gives every block back to the pool.
  void ClearBlockList();
  // Takes the block out of the map (it finishes its pop from the pool).
  void Remove(BlockCell cell);
  void UpdateBlockGrid(BlockCell nowGrid, BlockCell newGrid);

  void CheckLinkedBlocks(BlockCell grid, BlockType blockType, DirType comesDir, std::vector<BlockCell>& list,
                         bool isClearCheck);
  // Starts a search from the cell into linkedBlocks (cleared first).
  const std::vector<BlockCell>& FindGroup(BlockCell cell);
  void CheckSameColorBlocks(BlockCell cell);
  // True when no two touching colour blocks share a colour.
  bool CheckClear();

  // Per column, the number of blocks it holds now.
  std::vector<int> ColumnCounts() const;
  // Lets blocks fall into the popped cells (already removed); returns the wait.
  float UpdateVertical(const std::vector<BlockCell>& popped, const std::vector<int>& countsBefore);
  // Closes emptied columns to the left; returns the wait.
  float UpdateHorizon(const std::vector<BlockCell>& popped);
  // Colour blocks change places at random, special blocks stay; returns the wait (0.5 s).
  float ShuffleBlocks();

  // The refusals every mode shares: fewer than two cells (unless one block's item or the colour
  // change is chosen), a group that starts on a bottom or count block (or, with `oneHitToo`, a
  // one-hit block), and a pair holding a count block (or a one-hit block).
  bool AcceptsGroup(const std::vector<BlockCell>& list, bool oneHitToo) const;
  struct FocusedGroup {
    int count = 0;  // cells that are not count or one-hit blocks
    BlockType color = BlockType::Blue;
  };
  // Drops every focus, focuses the cells, and gives the group's size and colour (its last cell
  // that is not a count or one-hit block; `none` when there is none).
  FocusedGroup FocusCells(const std::vector<BlockCell>& list, BlockType none);
  // The points of a group of n blocks: 100 up to two, then steps of 200, 300, 400 and so on,
  // which is 50 x n x (n - 1); plus `bonusPerBlock` for each block.
  static int GroupPoints(int n, int bonusPerBlock);

  ItemType NowItemState() const { return nowItemState; }
  virtual void UseItem(ItemType item);
  virtual void UnfocusAllBlocks();

  void TickBlocks(float dt);

  std::vector<BlockType> existBlockTypes;
  std::vector<BlockCell> linkedBlocks;
  bool isPossibleTouch = false;
  float normalBoardSize = 1;

 protected:
  int Index(BlockCell c) const { return c.first * heightBlockCount + c.second; }
  bool Inside(BlockCell c) const {
    return c.first >= 0 && c.second >= 0 && c.first < widthBlockCount && c.second < heightBlockCount;
  }
  bool Listed(BlockCell c) const { return listedMark_[Index(c)] == listedStamp_; }
  void MarkListed(BlockCell c) { listedMark_[Index(c)] = listedStamp_; }
  void NewList() { ++listedStamp_; }

  int widthBlockCount;
  int heightBlockCount;
  ItemType nowItemState = ItemType::None;
  std::mt19937_64 random_;

 private:
  std::vector<O_Block> pool_;
  std::vector<int> cells_;  // pool index by cell, -1 when empty
  std::vector<uint32_t> listedMark_;
  uint32_t listedStamp_ = 1;
  std::vector<int> scratch_;
};

}  // namespace brisora
