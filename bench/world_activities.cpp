// Per-frame paths of the world activities: the stage floor's overlap test with 15 avatar markers
// on it, and the golden goose walking a long path. Counts heap allocations: a frame must make none.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/CountingNew.h"
#include "platform/core/Harness.h"
#include "platform/core/Time.h"
#include "platform/nav/PathAgent.h"
#include "platform/nav/PathFinder.h"
#include "platform/nav/WalkGrid.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "world/activities/dance/DanceStage.h"
#include "world/activities/goose/GoldenGoose.h"
#include "world/activities/setup/ActivityCharacterPrefab.h"

namespace {

using namespace platform;

// A single allocation over the whole run fails it, however small the average per frame. Zero
// passes, as after an error raised before the loop, report 0 instead of dividing by zero.
void Report(benchmark::State& state, long allocations, long passes, const char* what) {
  state.counters["allocs_per_frame"] = passes ? static_cast<double>(allocations) / passes : 0;
  if (allocations != 0) state.SkipWithError(what);
}

void BM_StageFloorWithFifteenDancers(benchmark::State& state) {
  Harness h;
  App& app = h.AddApp();
  App::Scope scope(app);
  GameObject* floor = GameObject::Create("danceStage");
  auto* area = floor->AddComponent<physics::BoxCollider2D>();
  area->set_size({10, 4});
  area->set_isTrigger(true);
  auto* stage = floor->AddComponent<brisora::DanceStage>();
  stage->collider = area;
  stage->InitDanceStage();
  for (int i = 0; i < 15; ++i) {
    GameObject* marker = GameObject::Create("CharacterPosition" + std::to_string(i));
    marker->set_layer(brisora::ActivityCharacterPrefab::kMarkerLayer);
    // Centres run from x = -4.5 to 3.9, inside the 10-wide floor, so all 15 markers overlap it.
    marker->transform().set_position({-4.5f + 0.6f * i, 0, 0});
    auto* c = marker->AddComponent<physics::CircleCollider2D>();
    c->set_radius(0.3f);
    c->set_isTrigger(true);
  }
  // One test before the baseline is read, so that what the first call allocates is not counted.
  stage->CheckSubDancer();
  const long before = gAllocations.load();
  long passes = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(stage->CheckSubDancer().size());
    ++passes;
  }
  // Guards the result: a test that found fewer markers would be measuring less work.
  if (stage->_num != 15) state.SkipWithError("not every dancer found");
  Report(state, gAllocations.load() - before, passes, "a floor test allocated");
}
BENCHMARK(BM_StageFloorWithFifteenDancers)->Unit(benchmark::kMicrosecond);

void BM_GooseWalkFrame(benchmark::State& state) {
  Harness h;
  App& app = h.AddApp();
  App::Scope scope(app);
  // Four rows of 400 one-unit cells, all open; the walk below runs between the centres of the two
  // end cells of one row.
  nav::PathFinder::Of(app).SetGrid(
      nav::WalkGrid::FromRows({0, -2}, 1.0f, std::vector<std::string>(4, std::string(400, '.'))).value());
  GameObject* go = GameObject::Create("goldenGoose");
  go->AddComponent<nav::PathAgent>();
  auto* goose = go->AddComponent<brisora::GoldenGoose>();  // no manager: the walk only
  goose->MoveToPath({0.5f, 0.5f}, {399.5f, 0.5f});
  // These frames let the walk begin before counting starts; the check after them ends the
  // benchmark without a pass if it has not.
  h.Step(30);
  if (goose->curState != brisora::GooseAnimState::Walk) state.SkipWithError("no path");
  const long before = gAllocations.load();
  long passes = 0;
  for (auto _ : state) {
    // Called directly instead of stepping the harness, so the count holds the goose's own update
    // and not the rest of an App frame.
    goose->Update();
    ++passes;
  }
  Report(state, gAllocations.load() - before, passes, "a goose frame allocated");
}
BENCHMARK(BM_GooseWalkFrame)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
