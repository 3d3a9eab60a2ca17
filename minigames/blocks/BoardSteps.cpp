#include "minigames/blocks/BoardSteps.h"

namespace brisora {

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
  const std::vector<int> counts = board.ColumnCounts();
  for (const BlockCell& c : popped) board.Remove(c);
  routine.Wait(board.UpdateVertical(popped, counts));
  routine.Then([&board, &routine, popped = std::move(popped), then = std::move(then)]() mutable {
    routine.Wait(board.UpdateHorizon(popped));
    routine.Then(std::move(then));
  });
}

int BoardSteps::ScoringCount(const O_Board& board, const std::vector<BlockCell>& list) {
  int n = 0;
  for (const BlockCell& c : list)
    if (const O_Block* b = board.At(c); b && !b->IsCountOrOneHit()) ++n;
  return n;
}

}  // namespace brisora
