/*
 * Renders the consent dialog for a German device and checks two pixels: one in the screen corner,
 * one on the popup.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/consent/GDPRPolicyCanvas.h"
#include "app/consent/GDPRPolicyManager.h"
#include "platform/core/Harness.h"
#include "platform/device/SimDevice.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "tests/common/TempDir.h"

namespace brisora {
namespace {

// The first popup is drawn over the darkened screen ($BRISORA_CONSENT_PNG keeps the picture).
TEST(ConsentScreenshot, FirstPopupDrawsOverTheBlocker) {
  platform::Harness h;
  platform::App& app = h.AddApp();
  platform::App::Scope scope(app);
  auto& renderer = platform::render::Renderer::Create(app, {.width = 1080, .height = 1920});
  ASSERT_TRUE(renderer.ok()) << renderer.error();
  // Set before the dialog starts, so that it finds the region from the beginning.
  platform::device::SimDevice::Of(app).SetRegionName("Germany");
  BuildGDPRPolicyCanvas(nullptr);
  GDPRPolicyManager::Instance().StartGDPRPolicy(nullptr);
  // Gives the popup time to finish growing, or the panel sample could miss it.
  h.StepSeconds(1);

  const testkit::TempDir dir;
  const std::filesystem::path file = dir.Picture("consent.png", "BRISORA_CONSENT_PNG");
  ASSERT_TRUE(renderer.Screenshot(file).ok());
  auto shot = platform::render::Texture::Load(file);
  ASSERT_TRUE(shot.ok()) << shot.error();
  // The sums run from 0 to 765. Below 200 is a dark corner, and above 600 means the panel averages
  // more than 200 per channel.
  const auto corner = (*shot)->GetPixel(5, 5);
  const auto panel = (*shot)->GetPixel(540, 320);
  EXPECT_LT(corner.r + corner.g + corner.b, 200) << "the blocker darkens the screen";
  EXPECT_GT(panel.r + panel.g + panel.b, 600) << "the popup's light panel";

  // Runs only when the variable is set: it saves a picture of the next popup to that path and
  // checks no pixels.
  if (const char* wait = std::getenv("BRISORA_CONSENT_WAIT_PNG")) {
    GDPRPolicyManager::Instance().OnDisagreePopupJustAMoment();
    h.StepSeconds(1);
    ASSERT_TRUE(renderer.Screenshot(wait).ok());
  }
}

}  // namespace
}  // namespace brisora
