// The stage board on its largest side (10 x 10, five colours): a deal (drawn until it holds a
// group, the rows' appearance scheduled), one pop played to its settled board in game time (a group
// of 10 popped block by block, the fall, the column closing and the dead-end test), and the
// scene's frame at 540 x 960 while a group pops, update and draw, with its heap allocations.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "app/widgets/UiKit.h"
#include "bench/CountingNew.h"
#include "minigames/blocks/view/BlockBoardView.h"
#include "minigames/stage/StageGame.h"
#include "minigames/stage/screen/StageGameScreen.h"
#include "platform/core/GameObject.h"
#include "platform/core/Harness.h"
#include "platform/render/Renderer.h"

namespace {

using namespace brisora;
constexpr int kSide = 10;
constexpr float kFrame = 1.0f / 60;

// A stage-4 board with a group of 10 reds on the bottom row and a pair at the top (so that the
// pop leaves a move and the board settles), nothing else joined.
OnGoingGame WithGroupOf10() {
  OnGoingGame g;
  g.nowStage = 4, g.nowRemainMove = 1000000;
  for (int x = 0; x < kSide; ++x)
    for (int y = 0; y < kSide; ++y) g.blockList[{x, y}] = y == 0 ? BlockType::Red : static_cast<BlockType>(1 + (x + 2 * y) % 4);
  g.blockList[{1, kSide - 1}] = g.blockList[{0, kSide - 1}];
  return g;
}

void BM_StageDeal(benchmark::State& state) {
  StageGame game(1);
  game.Start(0.5625f, WithGroupOf10());
  int deals = 0;
  for (auto _ : state) {
    game.board.InitBoard(4);
    deals += game.board.Deals();
  }
  state.counters["deals_per_board"] = static_cast<double>(deals) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StageDeal)->Unit(benchmark::kMicrosecond);

void BM_StagePopToSettled(benchmark::State& state) {
  StageGame game(1);
  const OnGoingGame kept = WithGroupOf10();
  FrameAllocations counted;
  for (auto _ : state) {
    state.PauseTiming();
    game.Start(0.5625f, kept);
    state.ResumeTiming();
    counted.Count([&] {
      game.board.TapCell({0, 0});
      game.board.TapCell({0, 0});
      while (game.board.Busy()) game.Tick(kFrame);
    });
  }
  state.counters["allocs_per_pop"] = counted.PerFrame();
}
BENCHMARK(BM_StagePopToSettled)->Unit(benchmark::kMicrosecond);

struct StageScene {
  platform::Harness h;
  platform::App& app = h.AddApp();
  platform::App::Scope scope{app};
  StageGameScreen* screen = nullptr;

  // `withCells`: the tap cells too (100 buttons for the event system).
  explicit StageScene(bool withCells) {
    (void)platform::render::Renderer::Create(app, {.width = 540, .height = 960});
    platform::GameObject* canvas = UiKit::Canvas("StageGameCanvas", nullptr, 0);
    UiKit::Panel("background", canvas, UiPalette::kPanelMist);
    platform::GameObject* board = UiKit::Rect("board", canvas, {{946, 946}, {0, -80}});
    auto* view = board->AddComponent<BlockBoardView>();
    view->Build(O_Board_MainGame::kPoolSize, withCells ? O_Board_MainGame::kMaxSide : 0);
    screen = platform::GameObject::Create("StageGame")->AddComponent<StageGameScreen>();
    screen->seed = 1;
    screen->keepOnGoing = false;
    screen->view = view;
    h.Step(2);
  }
  void Deal() {
    screen->Game().Start(0.5625f, WithGroupOf10());
    h.Step(10);
    screen->Game().board.TapCell({0, 0});
    screen->Game().board.TapCell({0, 0});
  }
};

void BM_StageFramePopOf10(benchmark::State& state) {
  StageScene scene(state.range(0) != 0);
  scene.Deal();
  FrameAllocations counted;
  int deals = 0;
  for (auto _ : state) {
    if (!scene.screen->Game().board.Busy()) {
      state.PauseTiming();
      ++deals;
      scene.Deal();
      state.ResumeTiming();
    }
    counted.Count([&] { scene.h.Step(); });
  }
  state.counters["allocs_per_frame"] = counted.PerFrame();
  state.counters["frames_per_pop"] = static_cast<double>(state.iterations()) / std::max(1, deals);
}
BENCHMARK(BM_StageFramePopOf10)->Arg(0)->Arg(1)->ArgName("cells")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
