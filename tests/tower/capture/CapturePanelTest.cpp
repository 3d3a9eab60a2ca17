/*
 * Plays capture mode through the running lobby: taps enter it, take a picture, save it and leave
 * again, and drags must not turn the edit camera meanwhile. The picture is shared through
 * S_Capture as createdTexture, which appears with the shutter and goes once its popup has closed.
 * Popups open and fade over several frames, so the harness runs until each change has happened
 * before the test goes on.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/base/LanguageManager.h"
#include "platform/render/Screen.h"
#include "platform/ui/Label.h"
#include "tests/tower/hud/LobbyFixture.h"
#include "tower/building/capture/UI_CapturePanel.h"
#include "tower/building/capture/UI_PopUp_Capture.h"
#include "tower/core/capture/S_Capture.h"

using namespace brisora;

namespace {

class CapturePanelTest : public hudtest::LobbyTest {
 protected:
  UI_CapturePanel* panel() { return app.FindObjectOfType<UI_CapturePanel>(); }
};

TEST_F(CapturePanelTest, CaptureModeSwapsTheControlsAndTheShutterShowsThePictureToSave) {
  Furnish();
  ASSERT_TRUE(finger.Tap("btnCapture"));
  EXPECT_TRUE(panel()->isCaptureMode());
  EXPECT_TRUE(lobby->captureMode());
  for (const char* hidden : {"MainPanel", "AssetPanel", "leaveButton", "btnRotateLeft"})
    EXPECT_FALSE(Shown(hidden)) << hidden << " is not in the picture";
  EXPECT_TRUE(Shown("CaptureFrame"));
  h.Step(2);
  Shoot("capture-mode.png", "BRISORA_CAPTURE_MODE_PNG");

  ASSERT_TRUE(finger.Tap("btnCaptureShutter"));
  ASSERT_TRUE(h.RunUntil([&] { return IsOpen(UI_PopUp_Capture::kId); }, 60));
  S_Capture* capture = S_Capture::Instance();
  ASSERT_TRUE(capture->createdTexture);
  // the frame's part of a 9:16 screen: its whole width, 1 / 0.85 as high
  EXPECT_EQ(capture->createdTexture->width(), platform::render::Screen::width());
  // A screen 540 wide would give 540 / 0.85 = 635.3, so one pixel of tolerance covers the rounding
  // to whole rows.
  EXPECT_NEAR(capture->createdTexture->height(), platform::render::Screen::width() / 0.85, 1);
  h.Step(40);
  Shoot("capture-popup.png", "BRISORA_CAPTURE_POPUP_PNG");

  ASSERT_TRUE(finger.Tap("btnCaptureSave"));
  ASSERT_TRUE(h.RunUntil([&] { return IsOpen("SimpleNotice"); }, 120));
  EXPECT_TRUE(std::filesystem::exists(capture->lastSaved()));
  // Searching backwards from position 0 can match only at the very start, which makes this a
  // prefix test.
  EXPECT_EQ(capture->lastSaved().filename().string().rfind("Screenshot_", 0), 0u);
  const auto* notice =
      S_PopUpController::Instance()->Find("SimpleNotice")->gameObject()->FindChild("popUpWindow/contentText");
  EXPECT_EQ(notice->GetComponent<platform::ui::Label>()->text(),
            LanguageManager::TranslateLanguage("tower_capture_saved"));
  EXPECT_TRUE(IsOpen(UI_PopUp_Capture::kId)) << "the picture stays up after saving";
  Back();  // the notice
  ASSERT_TRUE(h.RunUntil([&] { return !Shown("SimpleNotice"); }));

  // close twice: once; the picture goes only after the fade
  auto* popUp = app.FindObjectOfType<UI_PopUp_Capture>(true);
  platform::GameObject* close = popUp->gameObject()->FindChild("popUpWindow/btnClose");
  ASSERT_TRUE(finger.Tap(close));
  EXPECT_TRUE(capture->createdTexture) << "kept while the dialog fades";
  // The second close is a direct call, so it reaches the popup even if its button no longer takes
  // taps during the fade.
  popUp->ClickClosePopUp();
  ASSERT_TRUE(h.RunUntil([&] { return !capture->createdTexture; }, 60));
  EXPECT_FALSE(popUp->gameObject()->activeSelf());

  ASSERT_TRUE(finger.Tap("btnCaptureBack"));
  EXPECT_FALSE(panel()->isCaptureMode());
  EXPECT_TRUE(Shown("MainPanel"));
  EXPECT_TRUE(Shown("leaveButton"));
  EXPECT_FALSE(Shown("CaptureFrame"));
}

TEST_F(CapturePanelTest, CaptureModeKeepsTheEditCameraStill) {
  Furnish();
  lobby->OpenRoom(0, 1);
  // The room is laid before the angle is read, so nothing but the drag can account for a
  // difference.
  ASSERT_TRUE(h.RunUntil([&] { return !lobby->editRoom().isLaying(); }, 120));
  panel()->ControlActiveCapturePanel(true);
  const float yaw = lobby->editCamera().rotationY();
  finger.Drag({300, 900}, {800, 900});
  EXPECT_FLOAT_EQ(lobby->editCamera().rotationY(), yaw);
  panel()->ControlActiveCapturePanel(false);
  // Repeating the same drag outside capture mode shows that it does turn the camera, so the
  // stillness before came from the mode and not from a drag that missed.
  finger.Drag({300, 900}, {800, 900});
  EXPECT_NE(lobby->editCamera().rotationY(), yaw);
}

}  // namespace
