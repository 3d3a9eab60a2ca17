// Hearts in flight on one client: 15 hearts from the effect pool flying onto 15 avatars (first leg,
// eased second leg onto the moving body centre, the arrival pop), stepped frame by frame with the
// heap allocations of those frames (none are expected: the pool's copies are reused and the
// flights move in Update); and the five hearts of the heart advertisement flying to the counter.

#include <benchmark/benchmark.h>

#include <vector>

#include "app/effects/EffectManager.h"
#include "app/effects/EffectScene.h"
#include "bench/CountingNew.h"
#include "platform/core/GameObject.h"
#include "platform/core/Harness.h"
#include "platform/ui/RectTransform.h"
#include "world/character/Character.h"
#include "world/social/CharEffectManager.h"
#include "world/social/HeartBurst.h"
#include "world/social/HeartEffect.h"
#include "world/social/PopEffect.h"
#include "world/social/SocialCharacterPrefab.h"

namespace {

using namespace platform;
using namespace brisora;

constexpr int kHearts = 15;

struct HeartScene {
  Harness h;
  App& app = h.AddApp();
  App::Scope scope{app};
  EffectManager* pool = nullptr;
  std::vector<world::Character*> avatars;

  HeartScene() {
    pool = BuildEffectManager(nullptr)->GetComponent<EffectManager>();
    SocialCharacterPrefab::AddHeartEffect(*pool);
    for (int i = 0; i < kHearts; ++i) {
      GameObject* go = GameObject::Create("Avatar");
      go->transform().set_position({static_cast<float>(i % 5) * 4 - 8, static_cast<float>(i / 5) * 6 - 8, 0});
      GameObject* pop = GameObject::Create(HeartEffect::kArriveEffect, go);
      pop->AddComponent<PopEffect>()->effectName = HeartEffect::kArriveEffect;
      avatars.push_back(go->AddComponent<world::Character>());
      go->AddComponent<CharEffectManager>()->InitCharEffectMgr(*avatars.back());
    }
    Launch();
    h.Step(200);  // every copy made and landed once
  }
  void Launch() {
    for (int i = 0; i < kHearts; ++i) {
      auto* heart = static_cast<HeartEffect*>(pool->GetEffect(HeartEffect::kName));
      heart->gameObject()->SetActive(true);
      heart->transform().set_position(avatars[static_cast<size_t>((i + 1) % kHearts)]->transform().position());
      heart->PlayEffect(avatars[static_cast<size_t>(i)]);
    }
  }
};

void BM_HeartFlightFrame(benchmark::State& state) {
  HeartScene scene;
  FrameAllocations counted;
  long flying = 0;
  int frame = 0;
  for (auto _ : state) {
    if (frame++ % 100 == 0) scene.Launch();  // a flight lasts 90 frames
    counted.Count([&] { scene.h.Step(); });
    for (const auto& copy : scene.pool->usingEffectList)
      if (auto* heart = dynamic_cast<HeartEffect*>(copy.get()); heart && heart->flying()) ++flying;
  }
  state.counters["hearts_in_flight"] = static_cast<double>(flying) / static_cast<double>(counted.frames);
  state.counters["allocs_per_frame"] = counted.PerFrame();
}

void BM_HeartBurstFrame(benchmark::State& state) {
  Harness h;
  App& app = h.AddApp();
  App::Scope scope(app);
  auto* burst = GameObject::Create("heartBurst")->AddComponent<HeartBurst>();
  for (int i = 0; i < 5; ++i) {
    GameObject* go = GameObject::Create("flyingHeart", burst->gameObject());
    burst->hearts.push_back({.rect = go->AddComponent<ui::RectTransform>()});
  }
  FrameAllocations counted;
  int frame = 0;
  for (auto _ : state) {
    if (frame++ % 60 == 0) burst->Play({0, 0}, 5);
    counted.Count([&] { h.Step(); });
  }
  state.counters["allocs_per_frame"] = counted.PerFrame();
}

}  // namespace

BENCHMARK(BM_HeartFlightFrame);
BENCHMARK(BM_HeartBurstFrame);
BENCHMARK_MAIN();
