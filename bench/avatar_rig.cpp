// Avatar rigs headless at 540 x 960 with the software renderer: a frame of 15 (and of 30) dressed
// avatars (both rigs each, alternate views shown), still and with every bone rotating and scaling as a
// walk would, each against SDL's renderer replaying the same drawing (bench/FramePeer.h): the
// drawing peer (vs_sdl_replay) draws every bent picture from its source as textured triangles,
// the copies peer (vs_sdl_copies) repeats our calls, a bent picture as the copy of our bake.
// BRISORA_BENCH_PNG=<folder> keeps the last frame as we drew it and as the drawing peer did
// (*_sdl.png); BRISORA_BENCH_FRAMES=<folder> writes each frame's times and blit cache work (*.csv).
// Then the same frame with every avatar animating, the animator pass alone (which must not
// allocate), and the cost of wearing one item on both rigs.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "avatar/rig/Character.h"
#include "avatar/rig/CharacterBone.h"
#include "avatar/rig/CharacterDirection.h"
#include "bench/FramePeer.h"
#include "bench/CountingNew.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Harness.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace {

using namespace platform;
using brisora::CharacterData;
using brisora::CharacterDirection;
using brisora::CharacterDirectionType;
using brisora::CharacterPartType;

CharacterData Outfit(int i) {
  CharacterData d;
  d.frontHair = 120001 + i % 10;
  d.backHair = 130001 + i % 30;
  d.eye = 140001 + i % 9;
  d.eyebrow = 150001 + i % 10;
  d.mouth = 160001 + i % 10;
  d.inner = 210001 + i % 10;
  d.outer = 220001 + i % 10;
  if (i % 3 == 0)
    d.skirt = 240001 + i % 10;  // a skirt on every third avatar, trousers on the others
  else
    d.pant = 230001 + i % 10;
  d.shoes = 260001 + i % 10;
  d.socks = 270001 + i % 10;
  d.acc_head = 280001 + i % 10;
  d.skinColorIndex = i % 5;
  return d;
}

// 15 avatars stand 3 across, 30 (a crowded room) 5 across, overlapping a little.
std::vector<CharacterDirection*> BuildAvatars(int count) {
  auto* cam = GameObject::Create("Main Camera")->AddComponent<render::Camera>();
  cam->gameObject()->set_tag("MainCamera");
  cam->set_orthographicSize(8);
  cam->transform().set_localPosition({0, 0, -10});
  std::vector<CharacterDirection*> avatars;
  for (int a = 0; a < count; ++a) {
    CharacterDirection* dir = CharacterDirection::Build(nullptr, ("Avatar" + std::to_string(a)).c_str());
    if (count <= 15) dir->transform().set_localPosition({-3.0f + (a % 3) * 3.0f, -7.5f + (a / 3) * 3.0f, 0});
    else dir->transform().set_localPosition({-3.6f + (a % 5) * 1.8f, -7.5f + (a / 5) * 2.5f, 0});
    dir->transform().set_localScale({0.7f, 0.7f, 1});
    const CharacterData outfit = Outfit(a);
    dir->FrontCharacter()->SetPartsData(outfit);
    dir->SideCharacter()->SetPartsData(outfit);
    dir->SetDirection(a % 2 ? CharacterDirectionType::S : CharacterDirectionType::F);
    avatars.push_back(dir);
  }
  return avatars;
}

// Every bone of the shown rigs swings and breathes around its rest pose: rotations up to 12
// degrees and scales of 1 +- 6 %, each bone on its own phase of a 1.1 s cycle.
class BoneSwing {
 public:
  explicit BoneSwing(const std::vector<CharacterDirection*>& avatars) {
    for (CharacterDirection* dir : avatars)
      for (auto* rig : {dir->FrontCharacter(), dir->SideCharacter()})
        for (int i = 0; i < brisora::CharacterBone::kCount; ++i)
          if (GameObject* bone = rig->CharacterBone()->Get(static_cast<brisora::CharacterBone::Index>(i)))
            bones_.push_back({&bone->transform(), bone->transform().localEulerAngles(), bone->transform().localScale(),
                              static_cast<float>(bones_.size() % 7) * 0.9f});
  }
  void Pose(double seconds) {
    for (const Bone& b : bones_) {
      const float phase = static_cast<float>(seconds * 2 * 3.14159265 / 1.1) + b.phase;
      const float k = 1 + 0.06f * std::sin(phase * 2);
      b.transform->set_localEulerAngles(b.euler + platform::Vector3{0, 0, 12 * std::sin(phase)});
      b.transform->set_localScale({b.scale.x * k, b.scale.y * k, b.scale.z});
    }
  }

 private:
  struct Bone {
    Transform* transform;
    platform::Vector3 euler, scale;
    float phase;
  };
  std::vector<Bone> bones_;
};

void BM_AvatarFrame(benchmark::State& state) {
  const bool animated = state.range(0) != 0;
  const int count = static_cast<int>(state.range(1));
  Harness h;
  App& app = h.AddApp();
  App::Scope scope(app);
  render::Renderer::Create(app, {.width = 540, .height = 960});
  const std::vector<CharacterDirection*> avatars = BuildAvatars(count);
  h.Step(3);  // placeholder art and uploads happen once, before timing
  BoneSwing swing(avatars);
  bench::FramePeer peer(app);
  int frame = 0;
  FrameAllocations counted;
  for (auto _ : state) {
    if (animated) swing.Pose(++frame / 60.0);
    state.SetIterationTime(counted.Count([&] { return peer.Step(); }));
  }
  peer.Report(state);
  state.counters["allocs_per_frame"] = counted.PerFrame();
  state.counters["draw_calls"] = render::Renderer::Of(app).frameDrawCalls();
  const std::string name = std::string(animated ? "/avatar_rig_animated" : "/avatar_rig") + (count == 15 ? "" : "_" + std::to_string(count));
  if (const char* dir = std::getenv("BRISORA_BENCH_PNG")) peer.WritePictures(dir + name);
  if (const char* dir = std::getenv("BRISORA_BENCH_FRAMES")) peer.WriteFrames(dir + name + ".csv");
  state.SetLabel(std::to_string(count) + (animated ? " avatars, bones rotating and scaling" : " avatars, both rigs each"));
}
BENCHMARK(BM_AvatarFrame)->Args({0, 15})->Args({0, 30})->UseManualTime()->Unit(benchmark::kMillisecond);
// A long run: the blit cache's working set settles, frames must not grow.
BENCHMARK(BM_AvatarFrame)->Args({1, 15})->Iterations(2000)->UseManualTime()->Unit(benchmark::kMillisecond);

// Every avatar plays a looping clip of its view (a dance in front, a walk at the side).
void Animate(const std::vector<CharacterDirection*>& avatars) {
  for (CharacterDirection* dir : avatars)
    dir->GetComponent<anim::Animator>()->Play(dir->NowDirection() == CharacterDirectionType::S ? "S_Walk" : "F_Dance");
}

void BM_AvatarFrameAnimating(benchmark::State& state) {
  Harness h;
  App& app = h.AddApp();
  App::Scope scope(app);
  render::Renderer::Create(app, {.width = 540, .height = 960});
  Animate(BuildAvatars(15));
  h.Step(3);
  for (auto _ : state) app.Step(1.0 / 60.0);
  state.counters["draw_calls"] = render::Renderer::Of(app).frameDrawCalls();
  state.SetLabel("15 avatars animating");
}
BENCHMARK(BM_AvatarFrameAnimating)->Unit(benchmark::kMillisecond);

// The animator pass of 15 animating avatars: clip sampling onto both rigs' bones.
void BM_AnimatorPass(benchmark::State& state) {
  Harness h;
  App& app = h.AddApp();
  App::Scope scope(app);
  Animate(BuildAvatars(15));
  h.Step(3);
  anim::AnimatorSystem& animators = anim::AnimatorSystem::Of(app);
  long passes = 0;
  const long before = gAllocations.load();
  for (auto _ : state) {
    animators.Update(16667, 16667);
    ++passes;
  }
  const long allocations = gAllocations.load() - before;
  state.counters["allocs_per_pass"] = passes ? static_cast<double>(allocations) / passes : 0;
  if (allocations != 0) state.SkipWithError("an animator pass allocated");
  state.SetLabel("15 avatars");
}
BENCHMARK(BM_AnimatorPass)->Unit(benchmark::kMicrosecond);

// One item worn on both rigs of an avatar (lookups, clothes rules, event, sorter pass).
void BM_SetPartItem(benchmark::State& state) {
  Harness h;
  App& app = h.AddApp();
  App::Scope scope(app);
  CharacterDirection* dir = BuildAvatars(1).front();
  const auto type = static_cast<CharacterPartType>(state.range(0));
  const int base = static_cast<int>(state.range(1));
  int i = 0;
  for (auto _ : state) {
    const int code = base + 1 + (i++ % 9);
    dir->FrontCharacter()->SetPartItem(type, code);
    dir->SideCharacter()->SetPartItem(type, code);
  }
}
BENCHMARK(BM_SetPartItem)
    ->Args({static_cast<int>(CharacterPartType::HAIR_BACK), 130000})
    ->Args({static_cast<int>(CharacterPartType::ONEPIECE), 250000})
    ->Args({static_cast<int>(CharacterPartType::TOP_OUTER), 220000})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
