/*
 * Checks the screenshot path from reading the pixels to the saved file and the share sheet.
 * Pictures go to a simulated gallery, with simulated permissions and a simulated sheet, so a test
 * can read the album folder and decide the player's answer. A picture must have been taken before
 * it can be saved or shared; Take does that directly, while the panel test goes through the lobby
 * button.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "platform/device/Permissions.h"
#include "platform/device/SimGallery.h"
#include "platform/device/SimPermissions.h"
#include "platform/device/SimShareSheet.h"
#include "platform/render/Screen.h"
#include "tests/tower/screens/TowerScreensFixture.h"
#include "tower/core/capture/CaptureRegion.h"
#include "tower/core/capture/S_Capture.h"
#include "tower/core/dialogs/UI_PopUp_SimpleNotice.h"
#include "tower/core/popup/S_PopUpController.h"

namespace {

using namespace brisora;
namespace device = platform::device;

class TowerCaptureTest : public towertest::TowerScreensTest {
 protected:
  S_Capture& capture() { return *S_Capture::Instance(); }
  // The album folder need not exist before the first save, and iterating a missing folder throws,
  // so that case returns an empty list.
  std::vector<std::filesystem::path> Saved() {
    std::vector<std::filesystem::path> files;
    const auto album = device::SimGallery::Of(app).folder() / S_Capture::kAlbum;
    if (std::filesystem::exists(album))
      for (const auto& f : std::filesystem::directory_iterator(album)) files.push_back(f.path());
    return files;
  }
  void Take() {
    bool taken = false;
    // A null texture leaves taken false, so a failed capture ends as a failed wait.
    capture().TakeScreenshot([&](std::shared_ptr<S_Capture::Texture> t) { taken = t != nullptr; },
                             {CaptureRegion::kCenterX, CaptureRegion::kCenterY}, CaptureRegion::kHeightFraction,
                             CaptureRegion::kRatio);
    ASSERT_TRUE(h.RunUntil([&] { return taken; }));
  }
};

TEST_F(TowerCaptureTest, TheOffScreenPartOfTheRegionIsTheBackgroundColour) {
  const int w = platform::render::Screen::width(), hgt = platform::render::Screen::height();
  const platform::Color fill{0.2f, 0.4f, 0.6f, 1};
  // The region starts 10 pixels left of the screen, so columns 0 to 9 of the picture have no
  // screen behind them. Pixels 0 and 9 are the two ends of that strip.
  auto tex = S_Capture::ReadRegion(-10, 0, 30, 20, w, hgt, fill);
  ASSERT_EQ(tex->width(), 30);
  EXPECT_EQ(tex->GetPixel(0, 5), platform::render::Color32::From(fill));
  EXPECT_EQ(tex->GetPixel(9, 5), platform::render::Color32::From(fill));
}

TEST_F(TowerCaptureTest, TheCapturePanelsPictureIsSavedUnderItsTimeNameOncePerPress) {
  ASSERT_TRUE(finger.Tap("btnTowerCapture"));
  // The notice opens at the end of the panel's own save, which makes it the signal that the file
  // can be looked for.
  ASSERT_TRUE(h.RunUntil([&] { return S_PopUpController::Instance()->IsNowOpen(UI_PopUp_SimpleNotice::kId); }));
  const std::optional<CaptureRegion> region =
      CaptureRegion::Of(platform::render::Screen::width(), platform::render::Screen::height());
  ASSERT_TRUE(region && capture().createdTexture);
  EXPECT_EQ(capture().createdTexture->width(), region->width);
  EXPECT_EQ(capture().createdTexture->height(), region->height);
  const auto files = Saved();
  ASSERT_EQ(files.size(), 1u);
  EXPECT_TRUE(std::regex_match(files[0].filename().string(),
                               std::regex(R"(Screenshot_\d\d-\d\d-\d{4}-\d\d-\d\d-\d\d\.png)")));

  int answers = 0;
  capture().SaveImage([&](bool) { ++answers; });
  // No frame passes between the two calls. The dropped one is not queued and its callback is not
  // run, hence one answer.
  capture().SaveImage([&](bool) { ++answers; });  // while the first runs: dropped
  ASSERT_TRUE(h.RunUntil([&] { return !capture().IsSaving(); }));
  h.Step(5);
  EXPECT_EQ(answers, 1);
}

TEST_F(TowerCaptureTest, ARefusedPermissionEndsTheSaveUnwritten) {
  Take();
  auto& permissions = device::SimPermissions::Of(app);
  // The state makes the save ask first, and the prepared answer is no. Both are set before
  // SaveImage.
  permissions.Set(device::kWriteStoragePermission, device::PermissionState::ShouldAsk);
  permissions.SetAnswer(device::kWriteStoragePermission, false);
  // Being optional, it tells "not answered yet" from "answered with false".
  std::optional<bool> saved;
  capture().SaveImage([&](bool ok) { saved = ok; });
  ASSERT_TRUE(h.RunUntil([&] { return saved.has_value(); }));
  EXPECT_FALSE(*saved);
  EXPECT_TRUE(Saved().empty());
}

TEST_F(TowerCaptureTest, ShareSavesThePictureThenOpensTheSheet) {
  Take();
  capture().ShareImage();
  ASSERT_TRUE(h.RunUntil([&] { return !device::SimShareSheet::Of(app).kept().empty(); }, 200));
  // Read once the sheet has the picture, so the file had to be written by then.
  EXPECT_EQ(Saved().size(), 1u);
}

}  // namespace
