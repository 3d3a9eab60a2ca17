// The mini-game list's dialog at 540 x 960 with its two guide avatars filmed onto it every frame,
// against the same dialog once the guides' stage is hidden: the cost of a frame, update and draw,
// with its heap allocations.

#include <benchmark/benchmark.h>

#include "app/widgets/UiKit.h"
#include "bench/CountingNew.h"
#include "minigames/scene/MiniGameListSceneBuilder.h"
#include "minigames/tutorial/TutorialCharacterControl.h"
#include "minigames/tutorial/TutorialDialogManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Harness.h"
#include "platform/render/Renderer.h"

namespace {

using namespace brisora;

struct DialogScene {
  platform::Harness h;
  platform::App& app = h.AddApp();
  platform::App::Scope scope{app};
  platform::GameObject* stage = nullptr;

  DialogScene() {
    (void)platform::render::Renderer::Create(app, {.width = 540, .height = 960});
    platform::GameObject* canvas = UiKit::Canvas("MiniGameTutorialCanvas", nullptr, 20);
    platform::GameObject* dialog = UiKit::Rect("tutorialDialog", canvas, UiKit::Box::Fill());
    UiKit::Panel("dim", dialog, UiPalette::kDim);
    auto* runner = dialog->AddComponent<TutorialDialogManager>();
    stage = MiniGameListSceneBuilder::BuildGuides(dialog, runner);
    UiKit::Image("dialogSpeechBubble", dialog, {{940, 330}, {0, -560}}, UiPalette::kWindow);
    h.Step(2);
    runner->tutorialCharacterControl.get()->ShowRow({"row", {1, 1}, {1, 2}, {false, true}});
    h.Step(2);
  }
};

void Frames(benchmark::State& state, bool guides) {
  DialogScene scene;
  scene.stage->SetActive(guides);
  scene.h.Step(2);
  FrameAllocations counted;
  for (auto _ : state) counted.Count([&] { scene.h.Step(); });
  state.counters["allocs_per_frame"] = counted.PerFrame();
}

void BM_DialogFrameWithGuides(benchmark::State& state) { Frames(state, true); }
void BM_DialogFrameWithoutGuides(benchmark::State& state) { Frames(state, false); }
BENCHMARK(BM_DialogFrameWithGuides)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DialogFrameWithoutGuides)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
