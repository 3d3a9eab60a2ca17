// Path finding across a whole 200 x 120 walkable grid: corner to corner among scattered
// obstacles (about a fifth of the cells blocked). Target: one request under 200 us. Also the
// same request through an App's finder, and a serpentine maze that makes a search cover nearly
// every cell, for the worst case and the number of frames the default budget spreads it over.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "platform/core/Harness.h"
#include "platform/nav/GridPathSearch.h"
#include "platform/nav/PathFinder.h"

using namespace platform;
using namespace platform::nav;

namespace {

constexpr int kWidth = 200, kHeight = 120;
constexpr float kCell = 0.25f;
const Vector2 kOrigin{-25, -15};

Vector2 CellCentre(int x, int y) { return {kOrigin.x + (x + 0.5f) * kCell, kOrigin.y + (y + 0.5f) * kCell}; }

// Rectangles of 2 to 10 cells a side, kept off the two corners the paths run between.
WalkGrid Scattered() {
  std::vector<uint8_t> mask(kWidth * kHeight, 1);
  std::mt19937 random(7);
  std::uniform_int_distribution<int> side(2, 10), px(0, kWidth - 1), py(0, kHeight - 1);
  for (int blocked = 0; blocked < kWidth * kHeight / 5;) {
    const int x0 = px(random), y0 = py(random), w = side(random), h = side(random);
    for (int y = y0; y < std::min(y0 + h, kHeight); ++y)
      for (int x = x0; x < std::min(x0 + w, kWidth); ++x) {
        const bool nearCorner = (x < 4 && y < 4) || (x >= kWidth - 4 && y >= kHeight - 4);
        if (nearCorner || !mask[y * kWidth + x]) continue;
        mask[y * kWidth + x] = 0;
        ++blocked;
      }
  }
  return WalkGrid::Make(kOrigin, kCell, kWidth, kHeight, std::move(mask)).value();
}

// Walls across the grid with a gap at alternate ends.
WalkGrid Maze() {
  std::vector<uint8_t> mask(kWidth * kHeight, 1);
  for (int x = 4; x < kWidth; x += 8)
    for (int y = 0; y < kHeight; ++y)
      if ((x / 8) % 2 == 0 ? y < kHeight - 3 : y > 2) mask[y * kWidth + x] = 0;
  return WalkGrid::Make(kOrigin, kCell, kWidth, kHeight, std::move(mask)).value();
}

void Search(benchmark::State& state, const WalkGrid& grid) {
  GridPathSearch search;
  Path path;
  for (auto _ : state) {
    search.Begin(grid, CellCentre(0, 0), CellCentre(kWidth - 1, kHeight - 1));
    int budget = 1 << 30;
    search.Advance(budget);
    search.SwapResult(path);
    state.counters["cells_worked"] = (1 << 30) - budget;
    benchmark::DoNotOptimize(path.vectorPath.data());
  }
  if (path.error()) state.SkipWithError("no path");
  state.counters["waypoints"] = static_cast<double>(path.vectorPath.size());
}

void BM_SearchScattered(benchmark::State& state) { Search(state, Scattered()); }
BENCHMARK(BM_SearchScattered)->Unit(benchmark::kMicrosecond);

void BM_SearchMaze(benchmark::State& state) { Search(state, Maze()); }
BENCHMARK(BM_SearchMaze)->Unit(benchmark::kMicrosecond);

// A request through the App's finder with the default budget: asked, then frames stepped until
// it answers (the empty frames' own cost included).
void Request(benchmark::State& state, WalkGrid grid) {
  Harness h;
  App& app = h.AddApp();
  App::Scope scope(app);
  PathFinder& finder = PathFinder::Of(app);
  finder.SetGrid(std::move(grid));
  int answered = 0, frames = 0;
  for (auto _ : state) {
    const int before = answered;
    finder.Request(CellCentre(0, 0), CellCentre(kWidth - 1, kHeight - 1), {}, [&](const Path&) { ++answered; });
    for (; answered == before; ++frames) app.Step(1.0 / 60);
  }
  state.counters["frames_per_answer"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}

void BM_RequestScattered(benchmark::State& state) { Request(state, Scattered()); }
BENCHMARK(BM_RequestScattered)->Unit(benchmark::kMicrosecond);

void BM_RequestMaze(benchmark::State& state) { Request(state, Maze()); }
BENCHMARK(BM_RequestMaze)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
