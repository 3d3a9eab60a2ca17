// One slot portrait (256 x 256) of a dressed avatar, headless with the software renderer: dress
// both rigs, render the capture camera, then scale and read the picture back (the two frames of a
// capture, without the wait between them).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "avatar/rig/Character.h"
#include "avatar/capture/CharacterCaptureCamera.h"
#include "avatar/rig/CharacterDirection.h"
#include "platform/core/GameObject.h"
#include "platform/core/Harness.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace {

using namespace platform;
using brisora::CharacterCaptureCamera;
using brisora::CharacterData;

// Builds a repeatable outfit from a counter: back hair cycles through 30 items, the other parts
// through 10 and the skin colour through 5, so the sequence repeats after 30. For i = 12 the front
// hair is 120003, the back hair 130013 and the skin colour 2. Neighbouring values of i differ in
// every field set here.
CharacterData Outfit(int i) {
  CharacterData d;
  d.frontHair = 120001 + i % 10;
  d.backHair = 130001 + i % 30;
  d.inner = 210001 + i % 10;
  d.outer = 220001 + i % 10;
  d.pant = 230001 + i % 10;
  d.shoes = 260001 + i % 10;
  d.acc_head = 280001 + i % 10;
  d.skinColorIndex = i % 5;
  return d;
}

void BM_CapturePortrait(benchmark::State& state) {
  Harness h;
  App& app = h.AddApp();
  App::Scope scope(app);
  render::Renderer::Create(app, {.width = 540, .height = 960});
  CharacterCaptureCamera* capture = CharacterCaptureCamera::Build();
  h.Step(2);
  capture->gameObject()->SetActive(true);
  capture->character->gameObject()->SetActive(true);
  render::Camera* cam = capture->renderCamera.get();
  cam->gameObject()->SetActive(true);
  // The target is made once, before timing, and each iteration draws over it; LoadTexture below
  // then reads from this same texture.
  cam->set_targetTexture(render::RenderTexture::Create(256, 256));
  int i = 0;
  // Declared outside the loop so that the last portrait is still there to be saved after timing.
  CharacterCaptureCamera::TexturePtr picture;
  for (auto _ : state) {
    // The counter moves on each iteration, so both rigs get a changed outfit rather than the one
    // they already wear.
    const CharacterData outfit = Outfit(i++);
    capture->character->FrontCharacter()->SetPartsData(outfit);
    capture->character->SideCharacter()->SetPartsData(outfit);
    cam->Render();
    picture = capture->LoadTexture(*cam->targetTexture(), 256, 256);
    benchmark::DoNotOptimize(picture);
  }
  // Saving comes after the loop, so it adds nothing to the measured time; a failed save is
  // ignored.
  if (const char* dir = std::getenv("BRISORA_BENCH_PNG"); dir && picture)
    (void)picture->SavePNG(std::string(dir) + "/avatar_capture.png");
  state.SetLabel("256x256, dress + render + read");
}
BENCHMARK(BM_CapturePortrait)->Unit(benchmark::kMillisecond);

// A whole request as callers see it: AddCapture until its callback (two frames).
void BM_AddCaptureRequest(benchmark::State& state) {
  Harness h;
  App& app = h.AddApp();
  App::Scope scope(app);
  render::Renderer::Create(app, {.width = 540, .height = 960});
  CharacterCaptureCamera* capture = CharacterCaptureCamera::Build();
  h.Step(2);
  int i = 0;
  for (auto _ : state) {
    bool done = false;
    CharacterCaptureCamera::TexturePtr picture;
    // The callback writes to this iteration's locals by reference, so the loop below steps the App
    // until done is set, before they go out of scope. One outfit is requested, and its picture is
    // the front of the list.
    capture->CaptureInstanceCharacter({Outfit(i++)}, [&](const auto& t) { picture = t.front(), done = true; },
                                      CharacterCaptureCamera::kSlotSize, CharacterCaptureCamera::kSlotSize);
    while (!done) app.Step(1.0 / 60.0);
    benchmark::DoNotOptimize(picture);
  }
  state.SetLabel("one 256x256 request, frames included");
}
BENCHMARK(BM_AddCaptureRequest)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
