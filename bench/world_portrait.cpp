// Player portraits, headless with the software renderer: one whole render as the portrait queue
// runs it (dress the off-screen rig, a frame, the 512 px body and 256 px face shots read back, a
// frame), and a frame of a world App whose portrait queue is idle with 15 portrayed players, with
// the heap allocations of that frame (none are expected: an idle queue runs nothing); the idle
// frames are measured once the renderer has let go of what the renders left in its caches.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/CountingNew.h"
#include "platform/core/GameObject.h"
#include "platform/core/Harness.h"
#include "platform/render/Renderer.h"
#include "world/character/Character.h"
#include "world/character/CharacterManager.h"
#include "world/portrait/DisplayCharacter.h"
#include "world/portrait/DisplayCharacterManager.h"

namespace {

using namespace platform;
using namespace brisora;

constexpr int kPlayers = 15;

// An avatar outside any room: a Character with a published record and no rig of its own.
world::Character* Avatar(int i) {
  auto* c = GameObject::Create("Character" + std::to_string(i))->AddComponent<world::Character>();
  WorldCharInfo info;
  info.userId = "player" + std::to_string(i);
  info.charData.name = "Avatar " + std::to_string(i);
  info.charData.frontHair = 120001 + i % 10;
  info.charData.backHair = 130001 + i % 30;
  info.charData.inner = 210001 + i % 10;
  info.charData.pant = 230001 + i % 10;
  info.charData.shoes = 260001 + i % 10;
  info.charData.skinColorIndex = i % 5;
  c->set_worldCharInfo(info);
  return c;
}

struct PortraitScene {
  Harness h;
  App& app = h.AddApp();
  App::Scope scope{app};
  CharacterManager* characters = nullptr;
  DisplayCharacterManager* portraits = nullptr;
  std::vector<world::Character*> avatars;

  PortraitScene() {
    (void)render::Renderer::Create(app, {.width = 540, .height = 960});
    GameObject* world = GameObject::Create("World");
    characters = world->AddComponent<CharacterManager>();
    portraits = GameObject::Create("DisplayCharacterManager", world)->AddComponent<DisplayCharacterManager>();
    h.Step();
    portraits->InitDisplayCharacterMgr();
    characters->OnJoinPlayer.Add(portraits, [p = portraits](const std::string& uId) { p->JoinPlayer(uId); });
    for (int i = 0; i < kPlayers; ++i) {
      avatars.push_back(Avatar(i));
      characters->JoinPlayer(*avatars.back());
    }
    for (int frame = 0; frame < 10 * kPlayers && portraits->renderCor; ++frame) h.Step();
    // The renderer drops its cached copies of the rig's parts 120 frames after their last use.
    h.Step(300);
  }
};

void BM_PortraitRender(benchmark::State& state) {
  PortraitScene scene;
  DisplayCharacter* display = scene.portraits->displayCharacter.get();
  display->gameObject()->SetActive(true);
  int i = 0;
  for (auto _ : state) {
    bool done = false;
    DisplayCharacter::TexturePtr whole, face;
    const bool started = display->UpdataDisplayCharacter(
        *scene.avatars[static_cast<size_t>(i++ % kPlayers)],
        [&](auto w, auto f) { whole = std::move(w), face = std::move(f), done = true; });
    if (!started) {
      state.SkipWithError("the renderer was busy");
      break;
    }
    while (!done) scene.h.Step();
    benchmark::DoNotOptimize(whole);
    benchmark::DoNotOptimize(face);
  }
  state.SetLabel("512 px body + 256 px face, two frames included");
}
BENCHMARK(BM_PortraitRender)->Unit(benchmark::kMillisecond);

void BM_PortraitQueueIdleFrame(benchmark::State& state) {
  PortraitScene scene;
  FrameAllocations counted;
  for (auto _ : state) counted.Count([&] { scene.h.Step(); });
  const size_t entries = scene.portraits->userDisplayProfileList.size();
  if (entries != static_cast<size_t>(kPlayers) || !scene.portraits->needToRenderUIdList.empty())
    state.SkipWithError("the players were not all portrayed before the idle frames");
  state.counters["allocs_per_frame"] = counted.PerFrame();
  state.counters["portraits"] = static_cast<double>(entries);
}
BENCHMARK(BM_PortraitQueueIdleFrame);

}  // namespace

BENCHMARK_MAIN();
