// The photo studio's hot paths, headless: a frame of a full picture while a sticker is dragged by
// its corner handle (turn, snap and scale each frame; animated stickers running), and storing and
// reading back a full composition (the JSON text of every pool's objects).

#include <benchmark/benchmark.h>

#include <cmath>

#include "CountingNew.h"
#include "app/widgets/UiKit.h"
#include "avatar/items/CharacterSlots.h"
#include "studio/objects/StudioSpriteContainer.h"
#include "studio/records/StudioSaveData.h"
#include "studio/scene/StudioPoolsBuilder.h"
#include "platform/core/GameObject.h"
#include "platform/core/Harness.h"
#include "platform/render/AtlasLibrary.h"
#include "platform/ui/EventSystem.h"

namespace {

using namespace platform;
using namespace brisora;

// Sets up the picture the drag benchmark works on. h must stay declared before app, because
// members are initialized in declaration order and app comes from h.AddApp(). The scope opened in
// the constructor ends with it, so code that uses the fixture has to open its own App::Scope on
// app.
struct Studio {
  Harness h;
  App& app = h.AddApp();
  StudioPoolsBuilder::Pools pools;

  Studio() {
    App::Scope scope(app);
    ui::EventSystem::Of(app);
    auto* sprites = GameObject::Create("StudioSpriteContainer")->AddComponent<StudioSpriteContainer>();
    sprites->atlas = render::AtlasLibrary::Of(app).Get(StudioSpriteContainer::kAtlasName);
    GameObject* canvas = UiKit::Canvas("stickerCanvs", nullptr, 1);
    pools = StudioPoolsBuilder::Build(canvas, nullptr);
    h.Step(2);
    // Every sticker in the picture, the first two animated.
    for (int i = 0; i < StudioPoolsBuilder::kStickers; ++i) pools.stickers->Spawn(i < 2 ? 1 + i : 3 + i % 6);
    h.Step(2);
  }
};

void BM_StudioHandleDragFrame(benchmark::State& state) {
  Studio s;
  App::Scope scope(s.app);
  // The pointer is borrowed from the pool's first entry, so that entry has to stay in the pool for
  // the whole run.
  StudioObject* target = s.pools.stickers->GetStudioObjectPool()->Pool()[0].get();
  s.pools.scaler->SetTarget(target, target->raycastedRectTransform.get());
  // Read once before the loop, so the handle circles a fixed point whatever the drag does to the
  // sticker.
  const Vector3 centre = target->transform().position();
  FrameAllocations allocs;
  int frame = 0;
  for (auto _ : state) {
    const float a = static_cast<float>(frame++) * 0.05f;
    // The reach swings between 50 and 250 while the angle grows 0.05 radians a frame. A full turn
    // takes about 126 frames and a full swing about 180, so turn and scale keep meeting in new
    // combinations. Frame 0 puts the handle 150 to the right of the centre.
    const float reach = 150 + 100 * std::sin(a * 0.7f);
    allocs.Count([&] {
      // The handle moves before the step, so both the drag and the frame that follows it fall
      // inside the allocation count.
      s.pools.scaler->SetHandle({centre.x + reach * std::cos(a), centre.y + reach * std::sin(a)});
      s.app.Step(1.0 / 60.0);
    });
  }
  state.counters["allocs_per_frame"] = allocs.PerFrame();
  // Fixed text that does not follow kStickers, so a change to the sticker setup needs a change
  // here too.
  state.SetLabel("10 stickers, 2 animated, handle dragged");
}
BENCHMARK(BM_StudioHandleDragFrame)->Unit(benchmark::kMicrosecond);

// Fills every list from its pool's own count, with values that depend only on the loop index. Both
// JSON benchmarks therefore work on the same data in every run.
StudioSaveData FullComposition() {
  StudioSaveData d;
  for (int i = 0; i < StudioPoolsBuilder::kStickers; ++i) {
    StickerData s;
    s.studioObjectType = StudioObjectType::STICKER;
    // Cycles through 1 to 8, so i = 8 starts again at 1.
    s.index = 1 + i % 8;
    s.position = {100.0f + i * 37.5f, 900.0f + i * 11.25f};
    s.rotation = StudioQuaternionData::FromZAngle(i * 17.0f);
    // Odd stickers get a negative x scale, so the stored text holds signed and uneven scales as
    // well as plain ones.
    s.scale = {i % 2 ? -1.25f : 1.5f, 1.5f};
    s.siblingIndex = 4 + i;
    d.studioObjectDataList.push_back(s);
  }
  for (int i = 0; i < StudioPoolsBuilder::kSpeechBubbles; ++i) {
    SpeechBubbleData b;
    b.studioObjectType = StudioObjectType::SPEECH_BUBBLE;
    b.index = 1 + i % 4;
    b.bubbleText = "Hello from the studio, bubble " + std::to_string(i);
    d.speechBubbleDataList.push_back(b);
  }
  for (int i = 0; i < StudioPoolsBuilder::kFrames; ++i) {
    FrameData f;
    f.studioObjectType = StudioObjectType::FRAME;
    f.index = 1 + i;
    f.path = "/home/player/Pictures/photo-" + std::to_string(i) + ".png";
    d.frameDataList.push_back(f);
  }
  for (int i = 0; i < StudioPoolsBuilder::kCharacterImages; ++i) {
    CharacterImageData c;
    c.studioObjectType = StudioObjectType::CHARACTER_IMAGE;
    c.characterPose = "Wave";
    c.characterData.name = "Avatar " + std::to_string(i);
    d.characterImageDataList.push_back(c);
  }
  d.backgroundImageData = BackgroundImageData{3, ""};
  return d;
}

void BM_StudioStoreComposition(benchmark::State& state) {
  const StudioSaveData d = FullComposition();
  size_t bytes = 0;
  for (auto _ : state) {
    std::string text = d.ToJson();
    // The composition never changes between iterations, so the last size stands for all of them.
    bytes = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.counters["json_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_StudioStoreComposition)->Unit(benchmark::kMicrosecond);

void BM_StudioReadComposition(benchmark::State& state) {
  // The text is made once outside the loop, which leaves parsing, and freeing the result, as the
  // timed work.
  const std::string text = FullComposition().ToJson();
  for (auto _ : state) {
    auto d = StudioSaveData::FromJson(text);
    benchmark::DoNotOptimize(d);
  }
}
BENCHMARK(BM_StudioReadComposition)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
