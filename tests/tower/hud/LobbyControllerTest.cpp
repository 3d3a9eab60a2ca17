/*
 * Checks what the lobby does around its start and in two short animations: the camera's opening
 * turn, the question for a name, the room edit flash and a sliding icon. Each test starts from the
 * lobby the fixture has loaded and steps frames until a state is reached. Where something must not
 * happen, extra frames run first, so that a late effect would still be caught.
 */
#include <gtest/gtest.h>

#include "platform/data/Settings.h"
#include "tests/tower/hud/LobbyFixture.h"
#include "tower/building/hud/UI_MoveUI.h"
#include "tower/building/scene/S_LobbyUIController.h"

using namespace brisora;

namespace {

class LobbyControllerTest : public hudtest::LobbyTest {};

TEST_F(LobbyControllerTest, TheTowerCameraOpensWithAQuarterTurnIntoItsView) {
  // Has to come before any further waiting, as the turn runs on with each frame.
  EXPECT_NE(lobby->towerCamera().yawOffset(), 0) << "still turning at the start";
  ASSERT_TRUE(h.RunUntil([&] { return !lobby->towerCamera().isTurning(); }, 120));
  EXPECT_FLOAT_EQ(lobby->towerCamera().yawOffset(), 0);
}

TEST_F(LobbyControllerTest, ANameIsAskedForAtStartOnlyOnceTheTutorialIsComplete) {
  Settle();
  const std::pair<TutorialProgress, bool> cases[] = {{TutorialProgress::CreateRoom, false},
                                                     {TutorialProgress::Complete, true}};
  for (const auto& [progress, asked] : cases) {
    // The progress is saved before the scene loads, so the new lobby finds it during its start.
    platform::data::Settings::Instance().SetInt(M_DataManager::kTutorialProgressKey, static_cast<int>(progress));
    app.scenes().LoadScene("TowerLobby");
    ASSERT_TRUE(h.RunUntil(
        [&] {
          // Looked up anew in each frame, because loading the scene replaces the controller and
          // there may be none for a while.
          auto* ui = S_LobbyUIController::Instance();
          return ui && ui->startChecked() && M_DataManager::Instance()->isLoaded;
        },
        300));
    h.Step(30);  // past the 0.3 s of the start sequence
    EXPECT_EQ(IsOpen("SetName"), asked) << static_cast<int>(progress);
  }
}

TEST_F(LobbyControllerTest, TwoRoomEditFlashesCloseTogetherGiveOneThatFadesAfterTheSecond) {
  Settle();
  S_LobbyUIController* ui = S_LobbyUIController::Instance();
  platform::ui::Image* flash = ui->roomEditFadeImage.get();
  ui->TriggerRoomEditFadeImage();
  h.Step(3);
  ui->TriggerRoomEditFadeImage();
  // The first flash has had three frames by now; the second must bring the image back to full
  // rather than carry on from there.
  EXPECT_FLOAT_EQ(flash->color().a, 1) << "opaque again at the second";
  ASSERT_TRUE(h.RunUntil([&] { return flash->color().a < 1; }, 60));
  ASSERT_TRUE(h.RunUntil([&] { return flash->color().a == 0; }, 120));
  EXPECT_TRUE(flash->gameObject()->activeSelf()) << "the image stays, transparent";
}

TEST_F(LobbyControllerTest, ASlideOutStoppedByASlideInEndsShownInPlace) {
  Settle();
  auto* quest = platform::GameObject::Find("QuestIcon")->GetComponent<UI_MoveUI>();
  // False slides the icon out and true slides it in; the three frames between leave the first
  // slide unfinished.
  quest->Move(false);
  h.Step(3);
  quest->Move(true);
  ASSERT_TRUE(h.RunUntil([&] { return quest->isSettled(); }, 120));
  h.Step(30);  // past the slide-out's end: its hiding must not come
  EXPECT_TRUE(quest->gameObject()->activeSelf());
  EXPECT_TRUE(quest->isIn());
}

}  // namespace
