#pragma once
// Steps every block board mode schedules alike on its running sequence: the rows growing in from
// a height up, one row every 0.1 s; a group popping block by block; a settled pop (the popped cells leave the map, the blocks
// above fall, emptied columns close to the left, each with the time it takes); and the pop
// interval that shortens from the fifth block on.

#include <functional>
#include <vector>

#include "minigames/blocks/BoardRoutine.h"
#include "minigames/blocks/O_Board.h"

namespace brisora {

class BoardSteps {
 public:
  static constexpr float kRowSeconds = 0.1f;

  static void AppearRows(O_Board& board, BoardRoutine& routine, int startHeight, std::function<void()> then);
  static void FallAndClose(O_Board& board, BoardRoutine& routine, std::vector<BlockCell> popped,
                           std::function<void()> then);
  // Pops a group one block at a time, waiting `interval(n)` after the n-th: a count block takes one
  // hit and stays while it has hits left, any other pops; `onPop(block, n, cell)` follows each (the
  // mode's sound, burst and shake). Then `then` gets the cells that went.
  using OnPop = std::function<void(O_Block&, int n, BlockCell)>;
  static void PopCascade(O_Board& board, BoardRoutine& routine, std::vector<BlockCell> list,
                         const std::function<float(int n)>& interval, OnPop onPop,
                         std::function<void(std::vector<BlockCell>)> then);
  // 0.1 s for the first four, then 0.01 s less each time while above 0.05 s (single precision).
  static float NextInterval(float interval, int n) {
    if (n >= 5 && interval > 0.05f) interval -= 0.01f;
    return interval;
  }
  // Cells of the list that are not count or one-hit blocks.
  static int ScoringCount(const O_Board& board, const std::vector<BlockCell>& list);
  // The camera's size rate of a pop of n scoring blocks: 0 up to 5, 0.97, 0.95 from 8, 0.92 from 11.
  static float SizeRate(int n) { return n >= 11 ? 0.92f : n >= 8 ? 0.95f : n >= 6 ? 0.97f : 0; }
};

}  // namespace brisora
