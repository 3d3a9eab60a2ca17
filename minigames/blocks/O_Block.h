#pragma once
// One piece of the block board: its kind or colour, its cell, its focus, the hits a count block
// still needs, and the motion the board gives it (growing in, falling or sliding, popping). Blocks
// live in the board's pool and are drawn from there; a popped block stays out of the board's map
// and finishes its pop before it is free again.

#include <utility>

#include "tower/core/types/PuzzleTypes.h"

namespace brisora {

using BlockCell = std::pair<int, int>;  // (x column from the left, y row from the bottom)

class O_Block {
 public:
  static constexpr float kAppearSeconds = 0.1f;
  static constexpr float kPopGrowSeconds = 0.1f;
  static constexpr float kPopShrinkSeconds = 0.05f;
  static constexpr float kShuffleMoveSeconds = 0.5f;

  void Init(BlockType type, BlockCell grid, int remainCount = 0);
  void SetGrid(BlockCell grid) { grid_ = grid; }
  void FocusBlock(bool isFocus) { focused_ = isFocus; }
  void ChangeColor(BlockType target) { type_ = target; appear_ = 0; }
  void ActiveBlockSprite(bool isImmediateActive) { appear_ = isImmediateActive ? kAppearSeconds : 0; }
  void PopBlock();
  // A count block loses one hit; true when that pops it.
  bool ReduceRemainCount();
  // Moves from where the block is drawn now to its cell over `seconds`; the board's positions are in cells.
  void MoveTo(BlockCell cell, float seconds, bool bounce);
  void Tick(float dt);

  BlockType Type() const { return type_; }
  BlockCell Grid() const { return grid_; }
  bool Focused() const { return focused_; }
  int RemainCount() const { return remainCount_; }
  bool InUse() const { return inUse_; }
  bool Popping() const { return pop_ >= 0; }
  bool IsColor() const { return static_cast<int>(type_) <= static_cast<int>(BlockType::Purple); }
  bool IsCountOrOneHit() const { return type_ == BlockType::Count || type_ == BlockType::OneHit; }
  // Drawn place in cells, and the scale of the sprite (0 hidden, 1 at rest, 1.3 at the top of a pop).
  float DrawX() const;
  float DrawY() const;
  float DrawScale() const;

 private:
  BlockType type_ = BlockType::Red;
  BlockCell grid_{0, 0};
  bool focused_ = false;
  bool inUse_ = false;
  int remainCount_ = 0;
  float appear_ = -1;  // < 0 hidden; grows in up to kAppearSeconds
  float pop_ = -1;     // < 0 not popping
  float fromX_ = 0, fromY_ = 0, moveAge_ = 0, moveSeconds_ = 0;
  bool bounce_ = false;
};

}  // namespace brisora
