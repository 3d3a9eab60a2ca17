/*
 * Queues the board's timed sequences on a BoardRoutine: rows growing in, a group popping block by
 * block, then the fall and the closing of columns. Each sequence ends by running the caller's
 * `then`, so a mode can chain them. Queued steps hold the board, and in FallAndClose the routine
 * too, by reference, so both must outlive the queue.
 */
#include "minigames/blocks/BoardSteps.h"

#include <algorithm>
#include <memory>

namespace brisora {

// On an idle routine, with a height of 10 and startHeight 8, row 8 starts at 0 s, row 9 at 0.1 s,
// and `then` runs at 0.2 s.
void BoardSteps::AppearRows(O_Board& board, BoardRoutine& routine, int startHeight, std::function<void()> then) {
  for (int y = startHeight; y < board.Height(); ++y) {
    routine.Then([&board, y] {
      for (int x = 0; x < board.Width(); ++x)
        if (O_Block* b = board.At({x, y})) b->ActiveBlockSprite(false);
    });
    routine.Wait(kRowSeconds);
  }
  routine.Then(std::move(then));
}

void BoardSteps::FallAndClose(O_Board& board, BoardRoutine& routine, std::vector<BlockCell> popped,
                              std::function<void()> then) {
  // Counted before the cells are removed, because UpdateVertical needs the old heights to tell
  // whether anything stood above a popped run.
  const std::vector<int> counts = board.ColumnCounts();
  for (const BlockCell& c : popped) board.Remove(c);
  routine.Wait(board.UpdateVertical(popped, counts));
  routine.Then([&board, &routine, popped = std::move(popped), then = std::move(then)]() mutable {
    routine.Wait(board.UpdateHorizon(popped));
    routine.Then(std::move(then));
  });
}

void BoardSteps::PopCascade(O_Board& board, BoardRoutine& routine, std::vector<BlockCell> list,
                            const std::function<float(int n)>& interval, OnPop onPop,
                            std::function<void(std::vector<BlockCell>)> then) {
  struct Cascade {
    OnPop onPop;
    std::vector<BlockCell> survivors;
  };
  auto cascade = std::make_shared<Cascade>(Cascade{std::move(onPop), {}});
  for (int n = 1; n <= static_cast<int>(list.size()); ++n) {
    // Asked now, in order of n, not when the block pops, so an interval that shortens from call to
    // call works.
    const float wait = interval(n);
    const BlockCell cell = list[static_cast<size_t>(n - 1)];
    routine.Then([&board, cascade, cell, n] {
      O_Block* b = board.At(cell);
      if (!b) return;
      if (b->Type() == BlockType::Count) {
        if (!b->ReduceRemainCount()) cascade->survivors.push_back(cell);
      } else {
        b->PopBlock();
      }
      if (cascade->onPop) cascade->onPop(*b, n, cell);
    });
    routine.Wait(wait);
  }
  routine.Then([cascade, list = std::move(list), then = std::move(then)]() mutable {
    const auto& kept = cascade->survivors;
    // Count blocks with hits left drop out of the list, so a caller that passes it on to
    // FallAndClose keeps them on the board.
    std::erase_if(list, [&](BlockCell c) { return std::find(kept.begin(), kept.end(), c) != kept.end(); });
    then(std::move(list));
  });
}

int BoardSteps::ScoringCount(const O_Board& board, const std::vector<BlockCell>& list) {
  int n = 0;
  for (const BlockCell& c : list)
    if (const O_Block* b = board.At(c); b && !b->IsCountOrOneHit()) ++n;
  return n;
}

}  // namespace brisora
