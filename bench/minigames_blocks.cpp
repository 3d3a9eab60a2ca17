// The block board on 11 x 11: the dead-end test on a board without a move (the worst case: a
// search from every cell), one pop's board step (remove a group of 12, let the blocks fall, close
// the columns, test for a dead end), and the game's frame at 540 x 960 while a group of 12 pops,
// update and draw, with its heap allocations.

#include <benchmark/benchmark.h>

#include "bench/CountingNew.h"
#include "minigames/blocks/O_Board.h"
#include "minigames/blocks/view/BlockBoardView.h"
#include "minigames/oncegame/screen/OnceGameScreen.h"
#include "app/widgets/UiKit.h"
#include "platform/core/GameObject.h"
#include "platform/core/Harness.h"
#include "platform/render/Renderer.h"

namespace {

using namespace brisora;
constexpr int kSide = 11;

// Four colours with no two alike side by side.
BlockType NoMove(int x, int y) { return static_cast<BlockType>((x + 2 * y) % 4); }

// The dead-end board, but for a group of 12 reds: the bottom row and one above it.
BlockMap WithGroupOf12() {
  BlockMap blocks;
  for (int x = 0; x < kSide; ++x)
    for (int y = 0; y < kSide; ++y) {
      BlockType t = NoMove(x, y) == BlockType::Red ? BlockType::Purple : NoMove(x, y);
      if (y == 0 || (x == 0 && y == 1)) t = BlockType::Red;
      blocks[{x, y}] = t;
    }
  return blocks;
}

void BM_DeadEndTest(benchmark::State& state) {
  O_Board board(kSide, kSide, 1);
  for (int x = 0; x < kSide; ++x)
    for (int y = 0; y < kSide; ++y) board.Place(NoMove(x, y), {x, y});
  bool deadEnd = false;
  for (auto _ : state) benchmark::DoNotOptimize(deadEnd = board.CheckClear());
  state.counters["dead_end"] = deadEnd;
}
BENCHMARK(BM_DeadEndTest)->Unit(benchmark::kMicrosecond);

void BM_PopFallShiftStep(benchmark::State& state) {
  O_Board prepared(kSide, kSide, 1);
  for (const auto& [cell, type] : WithGroupOf12()) prepared.Place(type, cell);
  const std::vector<BlockCell> group = prepared.FindGroup({0, 0});
  for (auto _ : state) {
    state.PauseTiming();
    O_Board board = prepared;
    state.ResumeTiming();
    const std::vector<int> counts = board.ColumnCounts();
    for (const BlockCell& c : group) board.Remove(c);
    benchmark::DoNotOptimize(board.UpdateVertical(group, counts));
    benchmark::DoNotOptimize(board.UpdateHorizon(group));
    benchmark::DoNotOptimize(board.CheckClear());
  }
  state.counters["group"] = static_cast<double>(group.size());
}
BENCHMARK(BM_PopFallShiftStep)->Unit(benchmark::kMicrosecond);

struct GameScene {
  platform::Harness h;
  platform::App& app = h.AddApp();
  platform::App::Scope scope{app};
  OnceGameScreen* screen = nullptr;

  GameScene() {
    (void)platform::render::Renderer::Create(app, {.width = 540, .height = 960});
    platform::GameObject* canvas = UiKit::Canvas("OnceGameCanvas", nullptr, 0);
    UiKit::Panel("background", canvas, UiPalette::kPanelMist);
    platform::GameObject* board = UiKit::Image("boardBack", canvas, {{966, 966}, {0, -80}}, platform::Color::FromBytes(40, 44, 70))->gameObject();
    screen = platform::GameObject::Create("OnceGame")->AddComponent<OnceGameScreen>();
    screen->seed = 1;
    screen->keepOnGoing = false;
    screen->view = board->AddComponent<BlockBoardView>();
    h.Step(2);
  }
  void Deal() {
    screen->Game().Start(0.5625f, OnGoingOnceGame{.blockList = WithGroupOf12()});
    h.Step(10);
    screen->Game().board.TapCell({0, 0});
    screen->Game().board.TapCell({0, 0});
  }
};

void BM_GameFramePopOf12(benchmark::State& state) {
  GameScene scene;
  scene.Deal();
  FrameAllocations counted;
  for (auto _ : state) {
    if (!scene.screen->Game().board.Busy()) {
      state.PauseTiming();
      scene.Deal();
      state.ResumeTiming();
    }
    counted.Count([&] { scene.h.Step(); });
  }
  state.counters["allocs_per_frame"] = counted.PerFrame();
}
BENCHMARK(BM_GameFramePopOf12)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
