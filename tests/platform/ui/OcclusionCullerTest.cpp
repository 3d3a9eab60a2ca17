/*
 * Checks that UI items wholly hidden behind opaque ones are left out of the draw commands while
 * the picture stays right. Each case stretches a different image over the same red screen, records
 * the fills of one frame and then reads back a pixel. Commands show what was skipped, and the
 * pixel shows that skipping it did no harm.
 */
#include "platform/ui/OcclusionCuller.h"

#include <gtest/gtest.h>

#include <functional>

#include "UiTestKit.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawRecorder.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace platform::ui {
namespace {

using render::Color32;
using render::DrawRecorder;

// Compares red, green and blue but not alpha, so a translucent fill of the same colour counts too.
bool Filled(const DrawRecorder& r, Color32 c) {
  for (const auto& cmd : r.commands())
    if (cmd.op == DrawRecorder::Op::Fill && cmd.color.r == c.r && cmd.color.g == c.g && cmd.color.b == c.b) return true;
  return false;
}

int Count(const DrawRecorder& r, DrawRecorder::Op op) {
  int n = 0;
  for (const auto& cmd : r.commands()) n += cmd.op == op;
  return n;
}

TEST(OcclusionCullerTest, WhatOpaqueItemsWhollyCoverIsNotDrawn) {
  const Color32 red{255, 0, 0, 255}, yellow{255, 255, 0, 255};
  auto opaque = render::Sprite::Create(render::Texture::Create(8, 8, {0, 0, 255, 255}));
  auto holed = render::Texture::Create(8, 8, {0, 0, 255, 255});
  // One clear texel out of 64 is enough to stop the picture from counting as a cover.
  holed->SetPixel(0, 0, {0, 0, 0, 0});
  auto holedSprite = render::Sprite::Create(holed);
  struct Case {
    const char* what;
    std::function<void(Image&)> top;  // a full-screen image over the red one
    bool redDrawn, yellowDrawn;
    int topHalfRed;  // the frame's red at the top half's middle
  };
  // Half-transparent blue over red leaves 255 * 0.5, about 128. The hole is in a corner of the
  // picture, away from the sampled point, so blue still hides the red there. The half cover ends
  // at y 960: the yellow panel at y 360..560 is hidden, but red shows above.
  const Case cases[] = {
      {"opaque colour", [](Image& i) { i.set_color(Color(0, 0, 1)); }, false, false, 0},
      {"opaque picture", [&](Image& i) { i.set_sprite(opaque); }, false, false, 0},
      {"translucent colour", [](Image& i) { i.set_color(Color(0, 0, 1, 0.5f)); }, true, true, 128},
      {"picture with a hole", [&](Image& i) { i.set_sprite(holedSprite); }, true, true, 0},
      {"covering the bottom half", [](Image& i) {
         i.set_color(Color(0, 0, 1));
         i.rectTransform()->set_anchorMax({1, 0.5f});
       }, true, false, 255},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UiTestKit kit;
    auto& renderer = render::Renderer::Create(kit.app(), {});
    auto* cam = GameObject::Create("Main Camera")->AddComponent<render::Camera>();
    cam->set_backgroundColor(Color(0, 1, 0));
    // Creation order is draw order here: red first, then the panel and the label, and the covering
    // image last.
    auto* bottom = kit.Make("bottom", {0, 0}, {0, 0})->AddComponent<Image>();
    bottom->rectTransform()->Stretch();
    bottom->set_color(Color(1, 0, 0));
    // A small yellow panel and a label, both wholly inside the bottom half.
    kit.Make("panel", {200, 200}, {0, -500})->AddComponent<Image>()->set_color(Color(1, 1, 0));
    auto* label = kit.Make("label", {400, 100}, {0, -700})->AddComponent<Label>();
    label->set_text("under");
    auto* top = kit.Make("top", {0, 0}, {0, 0})->AddComponent<Image>();
    top->rectTransform()->Stretch();
    c.top(*top);

    DrawRecorder recorder;
    renderer.painter().set_recorder(&recorder);
    kit.harness().Step();
    // Detached before the pixel is read and before the local recorder goes away, so it holds the
    // commands of that one step.
    renderer.painter().set_recorder(nullptr);
    EXPECT_EQ(Filled(recorder, red), c.redDrawn);
    EXPECT_EQ(Filled(recorder, yellow), c.yellowDrawn);
    // The red image hides the whole screen: no clear, and the camera draws nothing.
    EXPECT_EQ(Count(recorder, DrawRecorder::Op::Clear), 0);
    // The picture is what drawing everything would give.
    const Color32 topHalf = renderer.ReadScreenPixels(Rect{540, 1500, 1, 1})->GetPixel(0, 0);
    // The margin of 2 allows for rounding when colours are blended.
    EXPECT_NEAR(topHalf.r, c.topHalfRed, 2);
  }
}

}  // namespace
}  // namespace platform::ui
