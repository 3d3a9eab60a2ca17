// The colour-sorting board's step, one frame of game time (1/60 s) at a time: rows arriving on
// their pace with nobody playing, and a game played by a simple player who moves a box every few
// frames (each selection subscribes to its box's pop: that, and the end's log line, are the only
// allocations). A frame without input must not allocate. A game that ends is set up again outside
// the timing.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/CountingNew.h"
#include "minigames/threesort/ThreeSortBoard.h"

namespace {

using brisora::ArrangeBoxContainer;
using brisora::ThreeSortBoard;
constexpr float kFrame = 1.0f / 60;

std::unique_ptr<ThreeSortBoard> NewGame(uint64_t seed) {
  auto game = std::make_unique<ThreeSortBoard>(ThreeSortBoard::Settings{.seed = seed});
  game->spawner.StartRoutine();
  return game;
}

// Lifts the top box of the fullest line onto the emptiest one, or drops a lifted one.
void PlayOnce(ThreeSortBoard& game) {
  if (game.select.SelectingIndex() >= 0) {
    int emptiest = 0;
    for (int line = 1; line < ArrangeBoxContainer::lineCount; ++line)
      if (game.board.GetLineCount(line) < game.board.GetLineCount(emptiest)) emptiest = line;
    game.select.Select(emptiest == game.select.SelectingIndex() ? (emptiest + 1) % 3 : emptiest);
    return;
  }
  int fullest = 0;
  for (int line = 1; line < ArrangeBoxContainer::lineCount; ++line)
    if (game.board.GetLineCount(line) > game.board.GetLineCount(fullest)) fullest = line;
  game.select.Select(fullest);
}

void RunFrames(benchmark::State& state, int moveEvery) {
  uint64_t seed = 1;
  auto game = NewGame(seed);
  bool over = false;
  auto sub = game->board.OverContainerEvent.Subscribe([&over] { over = true; });
  long frames = 0, quietFrames = 0, quietAllocations = 0, games = 1;
  FrameAllocations all;
  for (auto _ : state) {
    const bool move = moveEvery > 0 && frames % moveEvery == 0;
    const long before = gAllocations.load();
    all.Count([&] {
      if (move) PlayOnce(*game);
      game->Tick(kFrame);
    });
    if (!move && !over) ++quietFrames, quietAllocations += gAllocations.load() - before;
    ++frames;
    if (over) {
      state.PauseTiming();
      sub = {};
      game = NewGame(++seed);
      over = false;
      sub = game->board.OverContainerEvent.Subscribe([&over] { over = true; });
      ++games;
      state.ResumeTiming();
    }
  }
  state.counters["allocs_per_frame"] = all.PerFrame();
  state.counters["frames_per_game"] = static_cast<double>(frames) / static_cast<double>(games);
  if (quietAllocations != 0) state.SkipWithError("a frame without input allocated");
}

void BM_BoardFrameWithRowsOnly(benchmark::State& state) { RunFrames(state, 0); }
void BM_BoardFramePlayed(benchmark::State& state) { RunFrames(state, 4); }

BENCHMARK(BM_BoardFrameWithRowsOnly)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_BoardFramePlayed)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
