// Re-sorting 15 avatars (a front and a side rig each, 57 renderers a rig), as after an animation
// step. Counts heap allocations during the passes: a pass must make none.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "avatar/sort/CharacterFrontSpriteSort.h"
#include "avatar/sort/CharacterSideSpriteSort.h"
#include "bench/CountingNew.h"
#include "platform/core/Harness.h"

namespace {

using namespace platform;
using brisora::CharacterDirectionType;
using brisora::CharacterSpriteSort;

template <class Sorter>
CharacterSpriteSort* BuildRig(GameObject* avatar, CharacterDirectionType view, const char* name) {
  auto* rig = GameObject::Create(name, avatar);
  for (int s = 0; s < CharacterSpriteSort::kSlotCount; ++s)
    GameObject::Create(CharacterSpriteSort::RendererName(static_cast<CharacterSpriteSort::Slot>(s), view), rig)
        ->AddComponent<render::SpriteRenderer>();
  return rig->AddComponent<Sorter>();
}

void BM_ResortAvatars(benchmark::State& state) {
  Harness h;
  App& app = h.AddApp();
  App::Scope scope(app);
  std::vector<CharacterSpriteSort*> sorters;
  for (int a = 0; a < 15; ++a) {
    auto* avatar = GameObject::Create("Avatar" + std::to_string(a));
    sorters.push_back(BuildRig<brisora::CharacterFrontSpriteSort>(avatar, CharacterDirectionType::F, "front"));
    sorters.push_back(BuildRig<brisora::CharacterSideSpriteSort>(avatar, CharacterDirectionType::S, "side"));
  }
  for (auto* s : sorters) s->Render();  // binds the renderers and sets every layer once
  const long before = gAllocations.load();
  long passes = 0;
  for (auto _ : state) {
    for (auto* s : sorters) {
      s->isShirtTucking = (passes & 1) != 0;  // alternate orders, as outfit changes would
      s->Render();
    }
    ++passes;
  }
  const long allocations = gAllocations.load() - before;
  state.counters["allocs_per_frame"] = passes ? static_cast<double>(allocations) / passes : 0;
  if (allocations != 0) state.SkipWithError("a sorting pass allocated");
}
BENCHMARK(BM_ResortAvatars)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
