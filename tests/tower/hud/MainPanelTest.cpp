/*
 * Drives the lobby's main panel by taps and the back key, and checks that the input state, the
 * tower edit mode and the visible panels change together. Choosing an edit mode leads from
 * SHOW_TOWER to EDIT_TOWER, and from there a cell icon leads on to the wall or room editor and
 * back. State is compared right after a tap, whereas panels slide and are waited for. Most tests
 * need the furnished tower, whose three floors make floor 3 the first empty one.
 */
#include <gtest/gtest.h>

#include "tests/tower/hud/LobbyFixture.h"
#include "tower/building/hud/TowerEditIcons.h"
#include "tower/building/scene/S_InputStateController.h"
#include "tower/building/scene/S_LobbyUIController.h"
#include "tower/core/managers/M_GameManager.h"

using namespace brisora;

namespace {

// Adds short ways to the state, the cell icons and the sliding holders.
class MainPanelTest : public hudtest::LobbyTest {
 protected:
  TowerEditIcons* icons() { return app.FindObjectOfType<TowerEditIcons>(); }
  InputState state() { return S_InputStateController::Instance()->nowInputState; }
  // Waits until the sliding holder `name` has gone (or come back).
  ::testing::AssertionResult SlidOut(const char* name, bool out = true) {
    // With `out` true this waits for the holder to be hidden, with false for it to be shown. A
    // holder that cannot be found counts as hidden.
    if (h.RunUntil([&] { return Shown(name) != out; }, 120)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << name << (out ? " is still shown" : " did not come back");
  }
  // Gives -1 when the cell has no icon object at all, which differs from an icon object that shows
  // nothing and reports kIconCount.
  int IconShown(int side, int floor) {
    UI_TowerEditIcon* icon = icons()->IconOf(side, floor);
    return icon ? icon->shownIcon() : -1;
  }
};

TEST_F(MainPanelTest, StructureModeShowsCellIconsAndFollowsTheWallEditBackToTheTower) {
  Furnish();
  Shoot("lobby.png", "BRISORA_HUD_LOBBY_PNG");
  EXPECT_TRUE(Shown("BottomPanel"));
  EXPECT_EQ(icons()->shownCount(), 0) << "no cell icons while the tower is shown";

  ASSERT_TRUE(TapSettled("EditStructureIcon", "btnEditTower"));
  EXPECT_EQ(state(), InputState::EDIT_TOWER);
  EXPECT_EQ(lobby->towerEditType, TowerEditType::EditStructure);
  EXPECT_TRUE(SlidOut("BottomPanel"));
  ASSERT_TRUE(finger.WaitFor("btnEditDone"));
  ASSERT_TRUE(finger.WaitFor("btnTowerClear")) << "structure editing offers the tower clear";
  // Lets the icons come to rest before the picture is taken and the cells are read.
  h.Step(20);
  Shoot("edit-tower.png", "BRISORA_HUD_EDIT_PNG");
  // side 0 has rooms on floors 0-2: a wall icon on each, the add icon above them
  for (int floor = 0; floor < 3; ++floor) EXPECT_EQ(IconShown(0, floor), UI_TowerEditIcon::kRepair) << floor;
  EXPECT_EQ(IconShown(0, 3), UI_TowerEditIcon::kAdd);
  EXPECT_TRUE(icons()->IconOf(0, 3)->heartShown()) << "a cell that never had a room";

  ASSERT_TRUE(finger.Tap("btnAddRoom"));
  EXPECT_EQ(state(), InputState::EDIT_WAll);
  // Floors count from 0, so the new room on top of floors 0 to 2 is at height 3.
  EXPECT_EQ(lobby->tower().editGridY(), 3);
  EXPECT_TRUE(SlidOut("EditStructureIcon"));
  EXPECT_TRUE(SlidOut("EditTowerCompleteIcon"));
  EXPECT_EQ(icons()->shownCount(), 0);
  ASSERT_TRUE(h.RunUntil([&] { return lobby->landingPuffs() > 0; }, 60)) << "the preview lands in a puff of dust";
  // Set before the build is confirmed, so that the purchase does not hang on what the player
  // happened to own.
  brisora::M_DataManager::Instance()->dbUser.assetData.nowCoin = 100000;
  ASSERT_TRUE(TapSettled("CompleteWallIcon", "btnBuildRoom"));
  // A button inside a dialog that is still growing moves under the finger, so the tap waits for
  // full scale.
  ASSERT_TRUE(h.RunUntil([&] {  // the dialog has grown in
    brisora::UI_PopUp* p = brisora::S_PopUpController::Instance()->Find("CreateRoom");
    return p && p->isNowOpen && p->popUpTrans.get()->transform().localScale().y == 1;
  }, 120));
  ASSERT_TRUE(finger.Tap("btnCreateRoom"));
  ASSERT_TRUE(h.RunUntil([&] { return state() == InputState::EDIT_TOWER; }, 120));
  EXPECT_TRUE(SlidOut("EditStructureIcon", false)) << "back in tower edit mode, the edit icons return";
  ASSERT_TRUE(finger.WaitFor("btnEditDone"));
  // With the room on floor 3 built, the add icon belongs to floor 4 and floor 3 gets the wall icon
  // it lacked before.
  ASSERT_TRUE(h.RunUntil([&] { return IconShown(0, 4) == UI_TowerEditIcon::kAdd; }, 60)) << "the add icon moved up";
  EXPECT_EQ(IconShown(0, 3), UI_TowerEditIcon::kRepair);

  ASSERT_TRUE(TapSettled("EditTowerCompleteIcon", "btnEditDone"));
  EXPECT_EQ(state(), InputState::SHOW_TOWER);
  // Leaving tower editing drops the mode, unlike leaving a room's editor, which returns to
  // EDIT_TOWER with the mode kept.
  EXPECT_EQ(lobby->towerEditType, TowerEditType::None);
  EXPECT_TRUE(SlidOut("BottomPanel", false));
  EXPECT_TRUE(SlidOut("EditTowerCompleteIcon"));
  ASSERT_TRUE(h.RunUntil([&] { return icons()->shownCount() == 0; }, 60));
}

TEST_F(MainPanelTest, RoomModeOpensARoomFromItsIconAndAChosenModeIsNotEnteredTwice) {
  Furnish();
  ASSERT_TRUE(TapSettled("EditRoomIcon", "btnEditRoomMode"));
  EXPECT_EQ(lobby->towerEditType, TowerEditType::EditRoom);
  // The counter shows a repeated change even when it would end in the same state, which comparing
  // states could not.
  const int changes = S_InputStateController::Instance()->changes();
  Main()->ClickEditRoomMode();  // the same mode again: nothing moves, nothing is posted
  EXPECT_EQ(S_InputStateController::Instance()->changes(), changes);
  EXPECT_FALSE(Shown("btnTowerClear")) << "the tower clear is for structure editing only";
  h.Step(20);
  EXPECT_EQ(IconShown(0, 1), UI_TowerEditIcon::kPut);
  EXPECT_EQ(icons()->IconOf(0, 3)->shownIcon(), UI_TowerEditIcon::kIconCount) << "no icon over an empty cell";

  // Passes the button's object instead of a name, since several cells have a put button and the
  // one on floor 1 is meant.
  ASSERT_TRUE(finger.Tap(icons()->IconOf(0, 1)->button(UI_TowerEditIcon::kPut)->gameObject()));
  EXPECT_EQ(state(), InputState::EDIT_ROOM);
  EXPECT_EQ(lobby->editFloor(), 1);
  EXPECT_TRUE(SlidOut("EditRoomIcon"));
  // The room's pieces are laid over several frames; the editor is left once that is done.
  ASSERT_TRUE(h.RunUntil([&] { return !lobby->editRoom().isLaying(); }, 120));
  ASSERT_TRUE(TapSettled("CompleteRoomIcon", "btnDone"));
  EXPECT_EQ(state(), InputState::EDIT_TOWER);
  EXPECT_TRUE(SlidOut("EditRoomIcon", false));
  EXPECT_EQ(lobby->towerEditType, TowerEditType::EditRoom) << "the mode stays chosen";
}

// A room opened while the lobby still opens (its bar slides in over 1.6 s) has the screen to its
// editor: the bottom bar never shows over it, and it is back, buttons at full size, on leaving.
TEST_F(MainPanelTest, ARoomOpenedWhileTheLobbyOpensKeepsTheBottomBarAwayUntilTheTowerShows) {
  // A weak handle turns empty when the old lobby is destroyed, which tells the new lobby from the
  // old one during the change of scene.
  const platform::Weak<TowerLobby> before(lobby);
  app.scenes().LoadScene("TowerLobby");
  ASSERT_TRUE(h.RunUntil([&] {
    // The fixture's pointer has to follow the new lobby, as the calls below go through it.
    lobby = app.FindObjectOfType<TowerLobby>();
    return !before && lobby && Main() && !Main()->opened();
  }, 600));
  ASSERT_TRUE(h.RunUntil([&] { return M_DataManager::Instance() && M_DataManager::Instance()->isLoaded; }, 600));
  PastTheStart();
  // Furnish cannot be used here: it waits until the bar has opened, and the point is to act before
  // that.
  demo = TowerLobby::DemoTower(lobby->catalog(), 3);
  lobby->Show(&demo);
  ASSERT_TRUE(h.RunUntil([&] { return lobby->tower().floors().size() >= 3 && Laid(false); }, 600));
  ASSERT_FALSE(Main()->opened()) << "the tower stands before the bar is in";
  lobby->OpenRoom(0, 1);  // as a tap on the room does
  bool barShown = false;
  ASSERT_TRUE(h.RunUntil([&] { return state() == InputState::EDIT_ROOM; }, 60));
  ASSERT_TRUE(h.RunUntil([&] {
    // Sampled in every frame and kept once true, because a bar that shows for a moment would be
    // gone by a single check at the end.
    barShown |= Shown("BottomPanel");
    return Main()->opened() && !lobby->editRoom().isLaying();
  }, 600));
  // Goes on for 120 frames after the opening, to catch a slide-in that starts late.
  for (int frame = 0; frame < 120; ++frame, h.Step()) barShown |= Shown("BottomPanel");
  EXPECT_FALSE(barShown) << "the bar slid in over the room's editor";
  ASSERT_TRUE(TapSettled("CompleteRoomIcon", "btnDone"));
  EXPECT_TRUE(SlidOut("BottomPanel", false));
  for (const char* button : {"btnTowerStart", "btnTowerStore"}) {
    platform::GameObject* go = platform::GameObject::Find(button);
    ASSERT_TRUE(go) << button;
    // Catches buttons whose growing in was cut short and left them at a smaller scale.
    EXPECT_EQ(go->transform().localScale().x, 1.0f) << button << " stands at full size";
  }
}

TEST_F(MainPanelTest, TheLobbysButtonsOpenTheirDialogs) {
  Furnish();
  // Each button's object name with the id of the dialog it opens; the id also serves as the
  // dialog's object name in the wait below.
  const std::pair<const char*, const char*> buttons[] = {
      {"btnTowerRanking", "Ranking"}, {"btnTowerAchievements", "AchievementList"}, {"btnTowerStart", "MainGameStart"},
      {"btnTowerStore", "Store"},     {"btnTowerSetting", "LobbySetting"},         {"btnTowerName", "SetName"},
      {"btnTowerQuest", "QuestStart"}};
  for (const auto& [button, dialog] : buttons) {
    ASSERT_TRUE(finger.Tap(button)) << button;
    EXPECT_TRUE(IsOpen(dialog)) << button;
    Back();
    // The closing dialog may still cover the next button, so its object has to be gone first.
    ASSERT_TRUE(h.RunUntil([&] { return !Shown(dialog); })) << dialog;
  }
}

TEST_F(MainPanelTest, PanelsLeaveTheTowersDragsAndSwipesToThe3DView) {
  Furnish();
  // over the middle of the screen, between the bar, the icons and the bottom bar
  const float y = lobby->towerCamera().y();
  finger.Drag({540, 800}, {540, 1300});
  EXPECT_NE(lobby->towerCamera().y(), y) << "a vertical drag moves the tower camera";
  finger.Drag({800, 1000}, {150, 1000});  // clear of the mode icons on the right
  EXPECT_TRUE(lobby->tower().IsRotating()) << "a sideways swipe turns the tower";
  // The swipe's turn must end here, or the check after the button would pass on the old rotation.
  ASSERT_TRUE(h.RunUntil([&] { return !lobby->tower().IsRotating(); }, 120));
  // the state buttons stay reachable beside the panels
  ASSERT_TRUE(finger.Tap("btnRotateRight"));
  EXPECT_TRUE(lobby->tower().IsRotating());
}

TEST_F(MainPanelTest, BackKeyClosesTheTopDialogThenTogglesExitButNotDuringTheTutorial) {
  Furnish();
  ASSERT_TRUE(finger.Tap("btnTowerStore"));
  ASSERT_TRUE(IsOpen("Store"));
  Back();
  EXPECT_FALSE(IsOpen("Store"));
  // One press does one thing: it closes the store and does not go on to ask about leaving.
  EXPECT_FALSE(IsOpen("Exit"));
  Back();
  EXPECT_TRUE(IsOpen("Exit"));
  Back();
  EXPECT_FALSE(IsOpen("Exit"));

  platform::GameObject* tutorial = platform::GameObject::Create("TutorialCanvas");
  // Exit is closed at this point, so without the tutorial the next press would open it as before.
  S_LobbyUIController::Instance()->tutorialCanvas = tutorial;
  Back();
  EXPECT_FALSE(IsOpen("Exit")) << "the tutorial keeps the back key";
}

TEST_F(MainPanelTest, TheLobbyFadesInThenOpensRateUsWhenAsked) {
  // the first lobby has faded in by now; a second one asked to rate opens "RateUs" after it
  Settle();
  EXPECT_FALSE(Shown("FadeImage"));
  // The request is set before the load because the new lobby reads it as it opens; it is cleared
  // again so that the question comes once.
  M_GameManager::Instance()->isTurnRateUs = true;
  app.scenes().LoadScene("TowerLobby");
  ASSERT_TRUE(h.RunUntil([&] { return IsOpen("RateUs"); }, 300));
  EXPECT_FALSE(M_GameManager::Instance()->isTurnRateUs);
}

// The score step whose reward was last taken, and whether the alarm should then be lit.
struct AlarmCase {
  int gained;
  bool lit;
};

TEST_F(MainPanelTest, TheAchievementAlarmFollowsTheBestScoreSteps) {
  Settle();
  M_DataManager* data = M_DataManager::Instance();
  for (auto& [kind, a] : data->achievementList()) a.nowProcessValue = 0;  // no other reward due
  data->catalog.achievementBestScoreList.clear();
  // Each step is stored under its own target score, so the key and the value agree.
  for (int target : {100, 500, 1000}) data->catalog.achievementBestScoreList[target].targetScore = target;
  data->dbUser.topScore = 600;
  // With a best score of 600 the steps 100 and 500 are reached. Having taken 0 or 100 leaves one
  // due; after 500 the next is 1000, still out of reach, and after 1000 none is left.
  const AlarmCase cases[] = {{0, true}, {100, true}, {500, false}, {1000, false}};
  for (const AlarmCase& c : cases) {
    data->dbUser.gainedRewardScore = c.gained;
    S_LobbyUIController::Instance()->UpdatePossibleAchievementRewardAlarm();
    EXPECT_EQ(Shown("AchievementAlarm"), c.lit) << "gained " << c.gained;
  }
}

}  // namespace
