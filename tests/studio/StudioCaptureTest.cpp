/*
 * Works the studio's screenshot view through its buttons and handles and checks what comes out:
 * the capture box, the PNG in the album, the notice, the share sheet and the quest counts. A
 * fixture test calls OpenShots() first, since it makes the renderer and looks up shot, which Box()
 * and SaveEnded() read. Saves and shares end some frames after the press, so the tests step the
 * app until a condition holds before they look at files or texts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/device/Permissions.h"
#include "platform/device/SimPermissions.h"
#include "platform/device/SimShareSheet.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "records/lobby/QuestEvents.h"
#include "studio/capture/CaptureBoxSizeButton.h"
#include "studio/capture/StudioCaptureBox.h"
#include "studio/capture/StudioScreenShot.h"
#include "tests/studio/StudioKit.h"

namespace brisora::test {
namespace {

namespace device = platform::device;

// A box is given by its centre with y growing upwards, while the capture rectangle counts y from
// the top. For 1080x1921 the centre is 1921 / 2 = 960 in whole pixels, the box's top edge is at
// 960 + 540 = 1500, and the capture starts at 1921 - 1500 = 421.
TEST(StudioCaptureBoxGeometry, SquareAtTheCentreAndItsCaptureRectangle) {
  struct Case {
    int w, h;
    platform::Rect box;
    float captureY;
  };
  for (const Case& c : {Case{1080, 1921, {540, 960, 1080, 1080}, 421}, Case{1080, 1920, {540, 960, 1080, 1080}, 420},
                        Case{720, 1280, {360, 640, 720, 720}, 280}}) {
    const platform::Rect box = StudioCaptureBox::SquareRectOf(c.w, c.h);
    EXPECT_EQ(box, c.box) << c.w << "x" << c.h;
    const platform::Rect capture = StudioCaptureBox::CaptureRectOf(box, c.h);
    EXPECT_EQ(capture, (platform::Rect{0, c.captureY, box.width, box.height})) << c.w << "x" << c.h;
  }
}

class StudioCaptureTest : public StudioKit {
 protected:
  void SetUp() override {
    StudioKit::SetUp();
    platform::App::Scope s(*app);
    QuestEvents::Install([this](QuestGoalType type, int count) {
      if (type == QuestGoalType::SAVE_STUDIO_PNG) saves += count;
      if (type == QuestGoalType::SHARE_SCREENSHOT) shares += count;
    });
  }
  // The studio open in its screenshot view, drawn by a renderer.
  void OpenShots() {
    // The renderer is smaller than the 1080 wide screen in which the box is measured; saved
    // pictures still come out in the box's size.
    ASSERT_TRUE(platform::render::Renderer::Create(*app, {.width = 540, .height = 960}).ok());
    Open();
    Tap("screenShotButton");
    shot = Find("screenShotCanvas")->GetComponent<StudioScreenShot>();
    ASSERT_NE(shot, nullptr);
  }
  StudioCaptureBox* Box() { return shot->studioCaptureBox.get(); }
  device::SimPermissions& Permissions() {
    return *dynamic_cast<device::SimPermissions*>(&device::Permissions::Of(*app));
  }
  std::filesystem::path Album() { return app->config().dataDir / "Gallery" / "Brisora"; }
  // Gives an empty text when the label isn't found, so a non-empty result means that a notice is
  // there.
  std::string ShotNotice() {
    platform::GameObject* text = Find("shotNoticeText");
    return text ? text->GetComponent<platform::ui::Label>()->text() : std::string();
  }
  bool SaveEnded() {
    return h.RunUntil([&] { return !shot->IsSaving(); }, 900);
  }
  bool SizeLook(const char* name) { return Find(name)->GetComponent<CaptureBoxSizeButton>()->IsActiveLook(); }

  StudioScreenShot* shot = nullptr;
  int saves = 0, shares = 0;
};

TEST_F(StudioCaptureTest, HandlesClampTheBoxAndTheSizeButtonsFollow) {
  OpenShots();
  EXPECT_EQ(Box()->BoxRect(), (platform::Rect{540, 960, 1080, 1080}));
  EXPECT_TRUE(SizeLook("squareSizeButton"));
  EXPECT_FALSE(SizeLook("fullSizeButton"));
  // The lower handle dragged up to 50 px under the upper one: the box keeps its least height.
  platform::GameObject* down = Find("downHandle");
  // The upper handle stands at 960 + 540 = 1500. The finger also strays sideways to x = 300, which
  // the handle has to ignore.
  finger->Drag(Screen(down), {300, 1450});
  const platform::Rect& box = Box()->BoxRect();
  EXPECT_FLOAT_EQ(box.height, Box()->minHeight);
  EXPECT_FLOAT_EQ(Screen(Find("upHandle")).y, box.y + box.height / 2);
  EXPECT_FLOAT_EQ(Screen(down).y, box.y - box.height / 2);
  EXPECT_FLOAT_EQ(Screen(down).x, 540) << "handles move only vertically";
  for (const char* name : {"squareSizeButton", "fullSizeButton", "freeSizeButton"}) EXPECT_FALSE(SizeLook(name)) << name;
  Tap("fullSizeButton");
  EXPECT_EQ(Box()->BoxRect(), (platform::Rect{540, 960, 1080, 1920}));
  EXPECT_TRUE(SizeLook("fullSizeButton"));
  // The free button gives a square box here, and the looks follow the box's size rather than the
  // button last pressed, so the square button lights up.
  Tap("freeSizeButton");
  EXPECT_EQ(Box()->BoxRect(), (platform::Rect{540, 960, 1080, 1080}));
  EXPECT_FALSE(SizeLook("freeSizeButton"));
  EXPECT_TRUE(SizeLook("squareSizeButton"));
}

TEST_F(StudioCaptureTest, GrantedSaveWritesTheBoxAsPngOnce) {
  OpenShots();
  Tap("pictureButton");
  EXPECT_FALSE(Find("pictureButton")) << "the controls hide during the save";
  ASSERT_TRUE(SaveEnded());
  const std::filesystem::path file = Album() / "velmo_studio.png";
  ASSERT_TRUE(std::filesystem::exists(file));
  auto png = platform::render::Texture::Load(file);
  ASSERT_TRUE(png.ok());
  EXPECT_EQ(png.value()->width(), 1080);
  EXPECT_EQ(png.value()->height(), 1080);
  EXPECT_EQ(ShotNotice(), Text("studio_note_screenshot_success"));
  EXPECT_EQ(saves, 1);
  EXPECT_TRUE(Find("pictureButton")) << "the controls are back";
}

TEST_F(StudioCaptureTest, RefusedPermissionOrFailedWriteReportsFailure) {
  // Both rounds end in the same checks. The count of saves isn't reset between them, so it has to
  // stay 0 throughout, and OpenShots() looks shot up again after each restart.
  for (const bool refuse : {true, false}) {
    SCOPED_TRACE(refuse ? "refused permission" : "failed write");
    OpenShots();
    if (refuse) {
      Permissions().Set(device::kWriteStoragePermission, device::PermissionState::ShouldAsk);
      Permissions().SetAnswer(device::kWriteStoragePermission, false);
    } else {
      // The album's place is taken by a file: the gallery cannot write.
      std::filesystem::create_directories(Album().parent_path());
      std::ofstream(Album()) << "x";
    }
    Tap("pictureButton");
    ASSERT_TRUE(SaveEnded());
    EXPECT_EQ(ShotNotice(), Text("studio_note_screenshot_fail"));
    EXPECT_EQ(saves, 0);
    // In the failed-write round the album is itself a plain file; exists() reports a path below it
    // as not found rather than throwing.
    EXPECT_FALSE(std::filesystem::exists(Album() / "velmo_studio.png"));
    EXPECT_TRUE(Find("pictureButton"));
    Restart();
    platform::App::Scope s(*app);
    QuestEvents::Install([this](QuestGoalType type, int count) {
      if (type == QuestGoalType::SAVE_STUDIO_PNG) saves += count;
    });
  }
}

TEST_F(StudioCaptureTest, SaveAfterItsTimeOutShowsOneNotice) {
  OpenShots();
  Permissions().Set(device::kWriteStoragePermission, device::PermissionState::ShouldAsk);
  Permissions().SetAnswer(device::kWriteStoragePermission, true);
  // The grant comes one second after the save's time-out: the failure notice is out first, and the
  // late grant still lets the file be written without changing the notice.
  Permissions().SetAnswerDelay(StudioScreenShot::kTimeOutSeconds + 1);
  Tap("pictureButton");
  ASSERT_TRUE(h.RunUntil([&] { return !ShotNotice().empty(); }, 900));
  EXPECT_EQ(ShotNotice(), Text("studio_note_screenshot_fail"));
  // The save is still waiting for its answer here, so this press must not ask for the permission
  // again.
  ASSERT_TRUE(finger->Tap("pictureButton")) << "the controls are back after the time-out";
  ASSERT_TRUE(SaveEnded());
  EXPECT_EQ(ShotNotice(), Text("studio_note_screenshot_fail")) << "no second notice";
  EXPECT_EQ(Permissions().timesAsked(), 1) << "the press during the save did nothing";
  EXPECT_TRUE(std::filesystem::exists(Album() / "velmo_studio.png"));
}

TEST_F(StudioCaptureTest, DoubleShareOpensOneShareWithTheHashtags) {
  OpenShots();
  auto& sheet = device::SimShareSheet::Of(*app);
  Tap("shareButton");
  Tap("shareButton");
  // Waits for both the quest count and the kept picture, so the checks below don't depend on which
  // comes first.
  ASSERT_TRUE(h.RunUntil([&] { return shares > 0 && !sheet.kept().empty(); }, 300));
  ASSERT_EQ(sheet.kept().size(), 1u);
  EXPECT_EQ(shares, 1);
  const auto lines = app->trace().Matching("share ");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("#Brisora"), std::string::npos);
  EXPECT_NE(lines[0].find("[Brisora]"), std::string::npos);
  auto png = platform::render::Texture::Load(sheet.kept()[0]);
  ASSERT_TRUE(png.ok());
  EXPECT_EQ(png.value()->width(), 1080);
  // A later press is a share of its own.
  ASSERT_TRUE(h.RunUntil([&] {
    platform::App::Scope s(*app);
    return !shot->studioShare->IsSharing();
  }, 300));
  Tap("shareButton");
  ASSERT_TRUE(h.RunUntil([&] { return shares == 2; }, 300));
  EXPECT_EQ(sheet.kept().size(), 2u);
}

}  // namespace
}  // namespace brisora::test
