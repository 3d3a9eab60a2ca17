/*
 * Keeps one block's timers and turns them into a drawn place and scale. The setters start a
 * motion, Tick advances it, and the Draw methods compute from the timers without changing them.
 * After Init a block stays invisible until ActiveBlockSprite or ChangeColor starts its growth.
 */
#include "minigames/blocks/O_Block.h"

#include <algorithm>

#include "platform/anim/Ease.h"

namespace brisora {

namespace {

using platform::anim::Ease;
using platform::anim::EaseValue;

float OutBack(float t) { return EaseValue(Ease::OutBack, t); }
float OutBounce(float t) { return EaseValue(Ease::OutBounce, t); }

}  // namespace

void O_Block::Init(BlockType type, BlockCell grid, int remainCount) {
  type_ = type;
  grid_ = grid;
  focused_ = false;
  inUse_ = true;
  remainCount_ = remainCount;
  appear_ = -1;
  pop_ = -1;
  fromX_ = static_cast<float>(grid.first), fromY_ = static_cast<float>(grid.second);
  moveAge_ = moveSeconds_ = 0;
}

void O_Block::PopBlock() {
  focused_ = false;
  pop_ = 0;
}

// With 2 hits left the first call gives false and the second pops the block; a count of 0 or 1
// pops at once.
bool O_Block::ReduceRemainCount() {
  focused_ = false;
  if (--remainCount_ > 0) return false;
  PopBlock();
  return true;
}

void O_Block::MoveTo(BlockCell cell, float seconds, bool bounce) {
  // Read before grid_ and the timers change, since DrawX and DrawY use them; a block caught in
  // mid-motion goes on from where it is seen.
  fromX_ = DrawX(), fromY_ = DrawY();
  grid_ = cell;
  moveAge_ = 0, moveSeconds_ = seconds, bounce_ = bounce;
}

void O_Block::Tick(float dt) {
  if (!inUse_) return;
  if (appear_ >= 0 && appear_ < kAppearSeconds) appear_ = std::min(kAppearSeconds, appear_ + dt);
  if (moveAge_ < moveSeconds_) moveAge_ = std::min(moveSeconds_, moveAge_ + dt);
  if (pop_ >= 0) {
    pop_ += dt;
    // The block becomes free 0.15 s after PopBlock; until then the pool cannot hand it out again.
    if (pop_ >= kPopGrowSeconds + kPopShrinkSeconds) inUse_ = false, pop_ = -1;
  }
}

float O_Block::DrawX() const {
  // Also covers a move of 0 s, which would otherwise divide by zero below.
  if (moveAge_ >= moveSeconds_) return static_cast<float>(grid_.first);
  const float t = moveAge_ / moveSeconds_;
  const float e = bounce_ ? OutBounce(t) : OutBack(t);
  return fromX_ + (static_cast<float>(grid_.first) - fromX_) * e;
}

float O_Block::DrawY() const {
  if (moveAge_ >= moveSeconds_) return static_cast<float>(grid_.second);
  const float t = moveAge_ / moveSeconds_;
  const float e = bounce_ ? OutBounce(t) : OutBack(t);
  return fromY_ + (static_cast<float>(grid_.second) - fromY_) * e;
}

float O_Block::DrawScale() const {
  if (pop_ >= 0) {
    // Grows from 1 to 1.3 in 0.1 s, then shrinks to 0 in 0.05 s: at 0.125 s the scale is 1.3 x 0.5
    // = 0.65.
    if (pop_ < kPopGrowSeconds) return 1 + 0.3f * OutBack(pop_ / kPopGrowSeconds);
    return 1.3f * std::max(0.0f, 1 - (pop_ - kPopGrowSeconds) / kPopShrinkSeconds);
  }
  if (appear_ < 0) return 0;
  return OutBack(appear_ / kAppearSeconds);
}

}  // namespace brisora
