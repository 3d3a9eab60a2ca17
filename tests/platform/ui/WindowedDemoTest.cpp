#include <gtest/gtest.h>

#include <cstdlib>
#include <chrono>
#include <filesystem>
#include <thread>

#include "DemoCanvas.h"
#include "platform/core/Harness.h"
#include "platform/input/SdlEventPump.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "tests/common/Finger.h"
#include "tests/common/TempDir.h"

namespace platform::ui {
namespace {

// Needs a display: run with BRISORA_WINDOW_TEST=1 under a real or virtual X server, e.g.
//   xvfb-run -a env SDL_VIDEODRIVER=x11 BRISORA_WINDOW_TEST=1 platform_ui_tests --gtest_filter='Windowed*'
TEST(WindowedDemoTest, OpensAWindowAndDrawsTheDemo) {
  const char* on = std::getenv("BRISORA_WINDOW_TEST");
  if (!on || std::string(on) != "1") GTEST_SKIP() << "set BRISORA_WINDOW_TEST=1 with a display";
  Harness h;
  App& app = h.AddApp();
  App::Scope scope(app);
  auto& renderer = render::Renderer::Create(app, {.windowed = true, .width = 540, .height = 960});
  ASSERT_TRUE(renderer.ok()) << renderer.error();
  ASSERT_TRUE(renderer.windowed());
  input::SdlEventPump::Install(app);
  testkit::Finger finger(h, app, 3);
  DemoCanvas demo = DemoCanvas::Build();
  int clicks = 0;
  demo.button->onClick.Add([&] { ++clicks; });
  h.Step(10);
  finger.Tap({540, 960 - 250});
  EXPECT_EQ(clicks, 1);

  const testkit::TempDir dir;
  const std::filesystem::path file = dir.Picture("demo_window.png", "BRISORA_DEMO_WINDOW_PNG");
  ASSERT_TRUE(renderer.Screenshot(file).ok());
  auto shot = render::Texture::Load(file);
  ASSERT_TRUE(shot.ok());
  EXPECT_EQ((*shot)->width(), renderer.outputWidth());
  EXPECT_EQ((*shot)->GetPixel(10, 10), render::Color32::From(Color(0.86f, 0.92f, 1.0f)));
  // BRISORA_WINDOW_HOLD_MS keeps the window up (drawing at 60 frames a second) to look at it.
  if (const char* hold = std::getenv("BRISORA_WINDOW_HOLD_MS"))
    for (int ms = std::atoi(hold); ms > 0; ms -= 16) {
      h.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
}

}  // namespace
}  // namespace platform::ui
