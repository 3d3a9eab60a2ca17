#include "platform/render/Painter.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/core/Harness.h"
#include "platform/render/DrawRecorder.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

namespace platform::render {
namespace {

TEST(PainterTest, OnlyWhatCanShowThroughIsBlended) {
  Harness h;
  App& app = h.AddApp();
  App::Scope scope(app);
  Renderer& renderer = Renderer::Create(app, {.width = 200, .height = 200});
  ASSERT_TRUE(renderer.ok()) << renderer.error();
  Painter& painter = renderer.painter();
  auto opaque = Texture::Create(10, 10, {40, 80, 120, 255});
  auto holed = Texture::Create(10, 10, {40, 80, 120, 255});
  holed->SetPixel(3, 3, {0, 0, 0, 0});
  const Affine2D none;
  const Affine2D turned{0.8f, 0.6f, -0.6f, 0.8f, 50, 50};
  const Rect same{0, 0, 10, 10}, bigger{0, 0, 30, 30};
  struct Case {
    const char* what;
    std::function<void()> draw;
    SDL_BlendMode blend;
  };
  const Case cases[] = {
      {"opaque fill", [&] { painter.FillRect(bigger, none, Color(1, 0, 0)); }, SDL_BLENDMODE_NONE},
      {"translucent fill", [&] { painter.FillRect(bigger, none, Color(1, 0, 0, 0.5f)); }, SDL_BLENDMODE_BLEND},
      {"opaque picture", [&] { painter.DrawTexture(*opaque, same, none, Color::White()); }, SDL_BLENDMODE_NONE},
      {"opaque picture scaled", [&] { painter.DrawTexture(*opaque, bigger, none, Color::White()); }, SDL_BLENDMODE_NONE},
      {"opaque picture faded", [&] { painter.DrawTexture(*opaque, same, none, Color(1, 1, 1, 0.5f)); },
       SDL_BLENDMODE_BLEND},
      {"opaque picture turned", [&] { painter.DrawTexture(*opaque, bigger, turned, Color::White()); },
       SDL_BLENDMODE_BLEND},
      {"picture with a hole", [&] { painter.DrawTexture(*holed, same, none, Color::White()); }, SDL_BLENDMODE_BLEND},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DrawRecorder recorder;
    painter.set_view({});
    painter.set_recorder(&recorder);
    c.draw();
    painter.set_recorder(nullptr);
    ASSERT_FALSE(recorder.commands().empty());
    EXPECT_EQ(recorder.commands().back().blend, c.blend);
  }
}

}  // namespace
}  // namespace platform::render
