// The tower lobby's frame: a tower of 10 and of 20 furnished floors (model rooms on all four sides)
// turned into boxes and projected into triangles at 540 x 960, counted for heap allocations once
// the buffers have grown; and a tap's ray against every piece of the tower.

#include <benchmark/benchmark.h>

#include "bench/CountingNew.h"
#include "platform/core/Harness.h"
#include "platform/scene3d/BoxBatch.h"
#include "tower/building/camera/TowerCamera.h"
#include "tower/building/structure/TowerStack.h"
#include "tower/building/view/RoomBoxes.h"

namespace {

using namespace brisora;

struct Tower {
  platform::Harness h;
  platform::App& app = h.AddApp();
  platform::App::Scope scope{app};
  FurnitureCatalog catalog;
  TowerStack stack{catalog};
  TowerCamera camera;
  platform::scene3d::BoxBatch batch;
  RoomBoxes::Look look;

  explicit Tower(int floors) {
    catalog.Load();
    TowerData data;
    data.floorInfo.clear();
    const auto& rooms = catalog.modelRooms();
    for (int f = 0; f < floors; ++f) {
      FloorData floor(f);
      for (int side = 0; side < 4; ++side) floor.roomInfo.push_back(rooms[(f + side) % rooms.size()].ToRoomData(side, f));
      data.floorInfo.push_back(floor);
    }
    stack.Init(data);
    for (int i = 0; i < 64; ++i) stack.Tick(1.0f / 60);
    camera.camera().set_viewport(540, 960);
    camera.ChangeInputState(InputState::EDIT_TOWER);
    camera.set_y(7.5f * floors);
  }
  void Frame() {
    batch.Clear();
    int base = 0;
    for (const auto& [n, floor] : stack.floors())
      for (const auto& [side, room] : floor->rooms()) {
        RoomBoxes::Add(*room, batch, base, look, {-1, true});
        base += static_cast<int>(room->items().size());
      }
    batch.Build(camera.camera());
  }
};

void BM_TowerFrame(benchmark::State& state) {
  Tower t(static_cast<int>(state.range(0)));
  t.Frame();
  FrameAllocations allocations;
  for (auto _ : state) allocations.Count([&] { t.Frame(); });
  state.counters["boxes"] = static_cast<double>(t.batch.boxes().size());
  state.counters["faces"] = t.batch.facesDrawn();
  state.counters["allocs_per_frame"] = allocations.PerFrame();
}
BENCHMARK(BM_TowerFrame)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);

void BM_TowerTapRay(benchmark::State& state) {
  Tower t(static_cast<int>(state.range(0)));
  t.Frame();
  const auto ray = t.camera.camera().ScreenRay({270, 480});
  for (auto _ : state) benchmark::DoNotOptimize(t.batch.Raycast(ray));
  state.counters["boxes"] = static_cast<double>(t.batch.boxes().size());
}
BENCHMARK(BM_TowerTapRay)->Arg(10)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
