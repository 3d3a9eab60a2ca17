// The tower lobby's frame: a tower of 10 and of 20 furnished floors (model rooms on all four sides)
// turned into boxes and projected into triangles at 540 x 960, counted for heap allocations once
// the buffers have grown; and a tap's ray against every piece of the tower.

#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/CountingNew.h"
#include "bench/FramePeer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Harness.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene3d/BoxView.h"
#include "platform/scene3d/BoxBatch.h"
#include "tower/building/camera/TowerCamera.h"
#include "tower/building/structure/TowerStack.h"
#include "tower/building/view/RoomBoxes.h"
#include "tower/building/view/ShadowProjector.h"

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
  ShadowProjector shadows;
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
    Boxes();
    batch.Build(camera.camera());
  }
  void Boxes() {
    batch.Clear();
    int base = 0;
    for (const auto& [n, floor] : stack.floors())
      for (const auto& [side, room] : floor->rooms()) {
        RoomBoxes::Add(*room, batch, base, look, {-1, true}, &shadows.ShadowsOf(*room));
        base += static_cast<int>(room->items().size());
      }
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

// The whole frame on the software renderer at 540 x 960: boxes, projection, the geometry calls and
// the present, as the tower lobby draws it (boxes are rebuilt every frame here, the lobby rebuilds
// them only when something changed).
// range(1): 0 all is still (the projected boxes are kept), 1 the camera moves every frame (a drag:
// projected again), 2 the camera moves and the boxes are rebuilt every frame (a turning tower).
void BM_TowerDrawnFrame(benchmark::State& state) {
  Tower t(static_cast<int>(state.range(0)));
  const bool moving = state.range(1) >= 1, rebuilt = state.range(1) == 2;
  const float y = t.camera.y();
  int frame = 0;
  platform::render::Renderer::Create(t.app, {.width = 540, .height = 960});
  platform::GameObject* camGo = platform::GameObject::Create("Main Camera");
  camGo->AddComponent<platform::render::Camera>()->set_backgroundColor({0.62f, 0.80f, 0.95f, 1});
  camGo->transform().set_position({0, 0, -10});
  platform::GameObject::Create("TowerView")->AddComponent<platform::scene3d::BoxView>()->Bind(&t.batch, &t.camera.camera());
  t.Boxes();
  t.h.Step(3);
  bench::FramePeer peer(t.app);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (moving) t.camera.set_y(y + ((++frame & 1) ? 0.5f : 0.0f));
    if (rebuilt) t.Boxes();
    const double boxes = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(boxes + peer.Step());
  }
  peer.Report(state);
  state.counters["faces"] = t.batch.facesDrawn();
  if (const char* dir = std::getenv("BRISORA_BENCH_PNG"))
    (void)platform::render::Renderer::Of(t.app).Screenshot(std::string(dir) + "/tower_" + std::to_string(state.range(0)) + "_" + std::to_string(state.range(1)) + ".png");
}
BENCHMARK(BM_TowerDrawnFrame)->ArgsProduct({{10, 20}, {0, 1, 2}})->UseManualTime()->Unit(benchmark::kMillisecond);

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
