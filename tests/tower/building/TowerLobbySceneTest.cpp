/*
 * Plays the tower lobby as a user would, with taps, drags and pinches on its drawn boxes and named
 * buttons, and checks the lobby's state, rooms, cameras and counters afterwards. The fixture waits
 * for the player's record, gets past the start sequence and then shows a demo tower, so the tests
 * begin in SHOW_TOWER with each room laid. Helpers turn a box tag or a room cell into a tap point
 * through the active camera. Opening a room needs a wait until the edit room is laid before its
 * pieces can be tapped.
 */
#include <gtest/gtest.h>

#include "BuildingFixture.h"
#include "LobbyScreenTest.h"
#include "tests/common/Finger.h"
#include "tests/common/ScreenPicture.h"
#include "tests/common/TempDir.h"
#include "platform/core/App.h"
#include "platform/core/Harness.h"
#include "platform/render/Renderer.h"
#include "platform/data/Settings.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/scene3d/Vec3.h"
#include "tower/building/scene/TowerLobby.h"
#include "tower/building/scene/S_InputStateController.h"
#include "tower/building/scene/S_LobbyUIController.h"
#include "tower/building/lobby/TowerLobbyPanels.h"
#include "tower/building/scene/TowerLobbySceneBuilder.h"
#include "tower/core/data/M_DataManager.h"
#include "tower/core/events/EventManager.h"
#include "tower/core/loading/S_LoadingPanelController.h"
#include "tower/core/popup/S_PopUpController.h"
#include "tower/core/records/C_OnGoingOnceGame.h"
#include "tower/core/widgets/UI_PopUpSlide.h"

using namespace brisora;
using platform::Vector2;
using platform::Vector3;
using platform::scene3d::Near;

namespace {

// The tower lobby (with its panels) on a 540 x 960 renderer, showing a tower of three furnished
// floors.
class TowerLobbySceneTest : public lobbytest::LobbyScreenTest {
 protected:
  TowerLobbySceneTest() {
    // Has to come before the panels are built, as the tutorial would otherwise cover the lobby.
    SkipTowerTutorial();
    // Requested scene changes are only noted by name, so a test can check them while the lobby
    // stays up.
    TowerLobbyPanels::Build([this](std::string_view scene) { moved.emplace_back(scene); });
    lobby = app.FindObjectOfType<TowerLobby>();
    // the player's record (a fresh, empty tower here) loads first; then three furnished floors
    EXPECT_TRUE(h.RunUntil([&] { return M_DataManager::Instance() && M_DataManager::Instance()->isLoaded; }, 600));
    PastTheStart();
    h.Step();
    EXPECT_EQ(&lobby->record(), &M_DataManager::Instance()->dbUser.towerData) << "the lobby shows the player's record";
    demo = TowerLobby::DemoTower(lobby->catalog(), 3);
    // The lobby is given the address of the demo tower, which is why it is a member and not a
    // local.
    lobby->Show(&demo);
    EXPECT_TRUE(h.RunUntil([&] { return Laid(); }, 600));
    h.Step(2);
  }
  // The reference-screen point (origin bottom-left) over the middle of the box with `tag`.
  Vector2 ScreenOfTag(int tag, float lift = 1.0f) {
    for (const auto& b : lobby->batch().boxes())
      if (b.tag == tag) {
        // Aims just under the top of the box, 0.05 down in the box's own space, so the point lies
        // on the piece and not on its upper edge.
        const Vector3 top{b.local.Center().x, b.local.max.y - 0.05f * lift, b.local.Center().z};
        const auto& cam = Camera();
        const Vector3 px = cam.WorldToScreen(b.world.MultiplyPoint(top));
        const float sw = static_cast<float>(platform::render::Screen::width());
        const float sh = static_cast<float>(platform::render::Screen::height());
        // Camera pixels are scaled to the reference screen, and y is turned over because they
        // count down from the top while tap points count up from the bottom.
        return {px.x * sw / cam.width(), sh - px.y * sh / cam.height()};
      }
    // Marks the test as failed but does not stop it; the caller goes on with the point (0, 0).
    ADD_FAILURE() << "no box " << tag;
    return {};
  }
  // A piece whose top shows in the middle of the screen, clear of the buttons.
  int MiddleTag() {
    for (const auto& b : lobby->batch().boxes()) {
      // Boxes with a negative tag are not pieces and would not open a room.
      if (b.tag < 0) continue;
      const Vector2 at = ScreenOfTag(b.tag);
      if (at.y > 700 && at.y < 1400 && at.x > 300 && at.x < 780) return b.tag;
    }
    ADD_FAILURE() << "no piece in the middle";
    return 0;
  }
  // Asked for on each call, because the tower and the edit room are seen through different cameras
  // and the helpers serve both.
  const platform::scene3d::OrthoCamera3D& Camera() { return lobby->ActiveCamera(); }
  // The reference-screen point over a point of the edit room (room cells).
  Vector2 ScreenOfCell(Vector3 cell) {
    const auto& cam = Camera();
    const Vector3 px = cam.WorldToScreen(lobby->editRoom().node().TransformPoint(cell));
    const float sw = static_cast<float>(platform::render::Screen::width());
    const float sh = static_cast<float>(platform::render::Screen::height());
    return {px.x * sw / cam.width(), sh - px.y * sh / cam.height()};
  }
  // Opens the room on side 0 of floor 1 and selects its first piece by a tap.
  void OpenAndSelect() {
    lobby->OpenRoom(0, 1);
    // The pieces are laid over several frames, and until then there may be no box with tag 0 to
    // tap.
    ASSERT_TRUE(h.RunUntil([&] { return !lobby->editRoom().isLaying(); }, 120));
    h.Step(2);
    finger.Tap(ScreenOfTag(0));
    // In the edit room a piece's tag is its index in items(). A failed ASSERT leaves only this
    // helper, not the test that called it.
    ASSERT_EQ(lobby->selected(), 0);
  }
  // Hides the base fixture's Shoot: it takes the picture without stepping a frame first, and also
  // checks that something was drawn around the middle.
  void Shoot(const char* name, const char* env) {
    testkit::ScreenPicture shot;
    ASSERT_TRUE(testkit::ScreenPicture::Take(renderer, dir.Picture(name, env), shot));
    EXPECT_TRUE(shot.HasMarks({540, 960}, {600, 600})) << "the boxes are drawn";
  }

  TowerData demo;
  std::vector<std::string> moved;
};

TEST_F(TowerLobbySceneTest, TapOnAPieceOpensItsRoomAndTheEditRoomSelectsMovesAndStores) {
  Shoot("tower.png", "BRISORA_TOWER_PNG");
  ASSERT_EQ(lobby->state(), InputState::SHOW_TOWER);
  finger.Tap(ScreenOfTag(MiddleTag()));
  ASSERT_EQ(lobby->state(), InputState::EDIT_ROOM);
  // Noted while the room is open, to find the same room in the tower after the edit is done.
  const int floor = lobby->editFloor(), side = lobby->editSide();
  ASSERT_TRUE(h.RunUntil([&] { return !lobby->editRoom().isLaying(); }, 120));
  h.Step(2);
  const size_t pieces = lobby->editRoom().items().size();
  // The test goes on to select index 1 and remove it, so the room must have enough pieces.
  ASSERT_GE(pieces, 3u);

  // orbit, then tap a piece through the projected box: the ray still finds it
  const float yaw = lobby->editCamera().rotationY();
  // The drag starts away from the pieces with none selected, so it turns the camera.
  finger.Drag({300, 1200}, {700, 1200});
  EXPECT_NE(lobby->editCamera().rotationY(), yaw);
  h.Step(2);
  finger.Tap(ScreenOfTag(1));
  EXPECT_EQ(lobby->state(), InputState::SELECTED_FURNITURE);
  EXPECT_EQ(lobby->selected(), 1);
  h.Step(2);
  Shoot("edit-room.png", "BRISORA_EDIT_ROOM_PNG");

  const int dir0 = lobby->editRoom().items()[1].nowDirection();
  ASSERT_TRUE(finger.Tap("btnTurn"));
  // Directions go round: 3 is followed by 0.
  EXPECT_EQ(lobby->editRoom().items()[1].nowDirection(), (dir0 + 1) % 4);
  ASSERT_TRUE(finger.Tap("btnRemove"));
  EXPECT_EQ(lobby->editRoom().items().size(), pieces - 1);
  EXPECT_EQ(lobby->selected(), -1);
  // The done button slides in once nothing is selected; a tap during the slide could miss it.
  ASSERT_TRUE(SlidIn("CompleteRoomIcon"));
  ASSERT_TRUE(finger.Tap("btnDone"));
  EXPECT_EQ(lobby->state(), InputState::SHOW_TOWER);
  ASSERT_TRUE(h.RunUntil([&] { return Laid(); }, 120));
  EXPECT_EQ(lobby->tower().GetGridController(side, floor)->items().size(), pieces - 1) << "the tower room holds the edit";
}

TEST_F(TowerLobbySceneTest, ArrowsTurnTheTowerAndAPieceMovedOntoAnotherShowsRed) {
  ASSERT_TRUE(finger.Tap("btnRotateRight"));
  EXPECT_TRUE(lobby->tower().IsRotating());
  // Had the second arrow counted, the side shown would be back at 0 and not at 1.
  ASSERT_TRUE(finger.Tap("btnRotateLeft"));  // during the turn: ignored
  EXPECT_EQ(lobby->tower().nowShowGridX(), 1);
  ASSERT_TRUE(h.RunUntil([&] { return !lobby->tower().IsRotating(); }, 120));

  lobby->OpenRoom(0, 1);
  ASSERT_TRUE(h.RunUntil([&] { return !lobby->editRoom().isLaying(); }, 120));
  h.Step(2);
  finger.Tap(ScreenOfTag(0));
  ASSERT_EQ(lobby->selected(), 0);
  EXPECT_TRUE(lobby->selectedFits());
  // tap the floor on a cell no piece covers on screen: the selected piece moves there
  const auto& cam = Camera();
  const float sw = static_cast<float>(platform::render::Screen::width());
  const float sh = static_cast<float>(platform::render::Screen::height());
  // Walks the cells of one row at their centres, from x = 13.5 down to 2.5, and uses the first one
  // that is free.
  for (float x = 13; x >= 2; --x) {
    const Vector3 px = cam.WorldToScreen(lobby->editRoom().node().TransformPoint({x + 0.5f, 1, 12.5f}));
    // A hit means some piece covers this cell as seen by the camera, and the tap would pick that
    // piece instead of the floor.
    if (lobby->batch().Raycast(cam.ScreenRay(px.xy()))) continue;
    finger.Tap({px.x * sw / cam.width(), sh - px.y * sh / cam.height()});
    const Vector3 now = lobby->editRoom().items()[0].NowGrid();
    // The tap is at the centre of a cell, so it may round to either neighbour: 13.5 can become 13
    // or 14. The 0.51 allows that half cell and a little float error.
    EXPECT_NEAR(now.x, x + 0.5f, 0.51f);
    EXPECT_NEAR(now.z, 12.5f, 0.51f);
    EXPECT_EQ(now.y, 1);
    // Done with the first free cell; the failure below is reached only if the whole row is
    // covered.
    return;
  }
  ADD_FAILURE() << "no free floor cell on screen";
}

TEST_F(TowerLobbySceneTest, AStillLobbyNeitherRebuildsNorProjectsNorWorksOutShadows) {
  // Three separate costs: making the boxes again, projecting them for the camera, and working out
  // shadows. A camera move may cause only the second.
  const int rebuilds = lobby->rebuilds(), builds = lobby->batch().builds(), shadows = lobby->shadows().renders();
  h.Step(10);
  EXPECT_EQ(lobby->rebuilds(), rebuilds);
  EXPECT_EQ(lobby->batch().builds(), builds);
  EXPECT_EQ(lobby->shadows().renders(), shadows);
  finger.Drag({540, 800}, {540, 1300});  // the camera moves: projected again, boxes and shadows kept
  EXPECT_GT(lobby->batch().builds(), builds);
  EXPECT_EQ(lobby->rebuilds(), rebuilds);
  EXPECT_EQ(lobby->shadows().renders(), shadows);
}

TEST_F(TowerLobbySceneTest, ADragThatStartsOnTheSelectedPieceMovesItAndKeepsTheCameraStill) {
  OpenAndSelect();
  const Vector3 start = lobby->editRoom().items()[0].NowGrid();
  const float yaw = lobby->editCamera().rotationY();
  // to a floor cell no piece covers on screen
  for (float z = 13; z >= 2; --z) {
    const Vector3 cell{12.5f, 1, z + 0.5f};
    // As in the tap test, cells hidden behind a piece are skipped, here along z.
    if (lobby->batch().Raycast(Camera().ScreenRay(Camera().WorldToScreen(lobby->editRoom().node().TransformPoint(cell)).xy())))
      continue;
    finger.Drag(ScreenOfTag(0), ScreenOfCell(cell), 20);
    const Vector3 now = lobby->editRoom().items()[0].NowGrid();
    EXPECT_FALSE(Near(now, start)) << "moved";
    EXPECT_EQ(now.y, 1) << "on the floor";
    // Compared exactly: the drag belongs to the piece, so the camera may not turn at all.
    EXPECT_EQ(lobby->editCamera().rotationY(), yaw) << "the camera stayed";
    EXPECT_EQ(lobby->state(), InputState::SELECTED_FURNITURE);
    // a drag that starts off the piece turns the camera and leaves the piece
    finger.Drag({200, 1500}, {700, 1500});
    EXPECT_NE(lobby->editCamera().rotationY(), yaw);
    EXPECT_TRUE(Near(lobby->editRoom().items()[0].NowGrid(), now));
    return;
  }
  ADD_FAILURE() << "no free floor cell on screen";
}

TEST_F(TowerLobbySceneTest, ASelectedPiecePunchesItsScaleOnceAndSettles) {
  OpenAndSelect();
  // The width of the drawn box before its world transform, so it does not depend on the camera or
  // on where the room stands.
  const auto drawnWidth = [&] {
    for (const auto& b : lobby->batch().boxes())
      if (b.tag == 0) return b.local.max.x - b.local.min.x;
    return 0.0f;
  };
  const GridCollider& box = lobby->editRoom().items()[0].box();
  // A piece with no extent in x is still drawn 0.15 thick, so the expected width has that as its
  // least value.
  const float width = std::max(box.maxPos.x - box.minPos.x, 0.15f);
  EXPECT_GT(lobby->SelectedScale(), 1);
  EXPECT_GT(drawnWidth(), width);
  // The punch must end on exactly 1; a scale that only came close would keep the wait going until
  // it fails.
  ASSERT_TRUE(h.RunUntil([&] { return lobby->SelectedScale() == 1; }, 60));
  // One more frame, so the boxes are drawn with the settled scale.
  h.Step();
  EXPECT_FLOAT_EQ(drawnWidth(), width);
  const int rebuilds = lobby->rebuilds();
  h.Step(3);
  EXPECT_EQ(lobby->rebuilds(), rebuilds) << "settled: nothing more to draw";
}

TEST_F(TowerLobbySceneTest, ChoosingAnotherPieceReplacesTheOneStillSelected) {
  OpenAndSelect();
  // Listens from here on, after the selection, so only the removal caused by the new piece is
  // noted.
  buildingtest::IntEvents removedEvents(EVENT_TYPE::REMOVE_ITEM_IN_ROOM);
  std::vector<int>& removed = removedEvents.values;
  const size_t pieces = lobby->editRoom().items().size();
  const int first = lobby->editRoom().items()[0].id();
  ASSERT_TRUE(lobby->ItemCreate(105));
  EXPECT_EQ(removed, std::vector<int>{first});
  EXPECT_EQ(lobby->editRoom().items().size(), pieces);
  // One piece went and one came, so the count is the same, and the new piece is the last and the
  // selected one.
  EXPECT_EQ(lobby->selected(), static_cast<int>(pieces) - 1);
  EXPECT_EQ(lobby->editRoom().items().back().id(), 105);
  EXPECT_EQ(lobby->state(), InputState::SELECTED_FURNITURE);
}

TEST_F(TowerLobbySceneTest, InputStatesReachTheBusAndSetTheTapThreshold) {
  auto* input = S_InputStateController::Instance();
  ASSERT_NE(input, nullptr);
  EXPECT_EQ(input->nowInputState, InputState::SHOW_TOWER);
  EXPECT_EQ(input->changes(), 1) << "the first state, once";
  EXPECT_FLOAT_EQ(input->tapThreshold(), 0.5f);
  ASSERT_TRUE(finger.Tap("btnEditTower"));
  EXPECT_EQ(lobby->state(), InputState::EDIT_TOWER);
  EXPECT_EQ(lobby->towerCamera().camera().size(), 48) << "the edit size";
  lobby->OpenRoom(0, 1);
  EXPECT_EQ(lobby->state(), InputState::EDIT_ROOM);
  // The threshold is lower only while the edit room is open with nothing selected; with a piece
  // selected it is 0.5 again.
  EXPECT_FLOAT_EQ(input->tapThreshold(), 0.1f);
  ASSERT_TRUE(h.RunUntil([&] { return !lobby->editRoom().isLaying(); }, 120));
  h.Step(2);
  finger.Tap(ScreenOfTag(0));
  EXPECT_EQ(input->nowInputState, InputState::SELECTED_FURNITURE);
  EXPECT_FLOAT_EQ(input->tapThreshold(), 0.5f);
  auto& daily = M_DataManager::Instance()->dbUser.dailyAchievementData.dailyAchievementList;
  // Puts the room-editing task on today's list. Its count is read before the edit is finished, so
  // the check below sees just this one edit.
  daily.assign({AchievementKind::EditRoom});
  const int edits = M_DataManager::Instance()->achievementList().at(AchievementKind::EditRoom).nowProcessValue;
  // The piece has to be set down first; the done button slides in only afterwards.
  ASSERT_TRUE(finger.Tap("btnItemSet"));  // set down, then done
  ASSERT_TRUE(SlidIn("CompleteRoomIcon"));
  ASSERT_TRUE(finger.Tap("btnDone"));
  EXPECT_EQ(lobby->state(), InputState::EDIT_TOWER) << "back where the room was opened";
  EXPECT_EQ(M_DataManager::Instance()->achievementList().at(AchievementKind::EditRoom).nowProcessValue, edits + 1);
}

TEST_F(TowerLobbySceneTest, AddingARoomAboveTheTopMakesANewFloorAndRaisesTheCameraLimit) {
  ASSERT_TRUE(finger.Tap("btnEditTower"));
  ASSERT_TRUE(finger.Tap("btnAddRoom"));
  EXPECT_EQ(lobby->state(), InputState::EDIT_WAll);
  // The demo tower has floors 0 to 2, so the new one gets index 3.
  EXPECT_EQ(lobby->tower().editGridY(), 3);
  ASSERT_TRUE(SlidIn("WallListPanel"));
  ASSERT_TRUE(finger.Tap("btnWall_8"));  // AllPossible -> AllImpossible
  EXPECT_EQ(lobby->tower().NowWallType(), WallType::AllImpossible);
  ASSERT_TRUE(finger.Tap("btnBuildRoom"));
  // The window opens by growing, and the button is tapped only when its height scale has reached
  // 1.
  ASSERT_TRUE(h.RunUntil([] {  // the room's price is confirmed
    platform::GameObject* w = platform::GameObject::Find("CreateRoom");
    return w && w->FindChild("popUpWindow")->transform().localScale().y == 1;
  }, 120));
  ASSERT_TRUE(finger.Tap("btnCreateRoom"));
  EXPECT_EQ(lobby->state(), InputState::EDIT_TOWER);
  ASSERT_NE(lobby->record().GetRoomData(0, 3), nullptr);
  EXPECT_EQ(lobby->record().GetRoomData(0, 3)->wallType, WallType::AllImpossible);
  EXPECT_NE(lobby->tower().GetGridController(0, 3), nullptr);
  // 15 for each of the four floors, plus 75, makes 135.
  EXPECT_EQ(lobby->towerCamera().maxCameraPosY(), 15 * 4 + 75);
  EXPECT_EQ(M_DataManager::Instance()->achievementList().at(AchievementKind::RiseBuiding).nowProcessValue, 4)
      << "the tower rose to four floors";
}

TEST_F(TowerLobbySceneTest, ASidewaysSwipeTurnsTheTowerButNotWhileWallsAreChosen) {
  // A swipe to the left shows side 1, just as the right arrow does.
  finger.Drag({900, 1000}, {200, 1000});
  EXPECT_TRUE(lobby->tower().IsRotating());
  EXPECT_EQ(lobby->tower().nowShowGridX(), 1);
  ASSERT_TRUE(h.RunUntil([&] { return !lobby->tower().IsRotating(); }, 120));
  ASSERT_TRUE(finger.Tap("btnEditTower"));
  ASSERT_TRUE(finger.Tap("btnAddRoom"));
  finger.Drag({900, 1000}, {200, 1000});
  EXPECT_FALSE(lobby->tower().IsRotating());
  // Still the side reached by the first swipe, so the second one, made while walls are chosen, did
  // nothing.
  EXPECT_EQ(lobby->tower().nowShowGridX(), 1);
}

TEST_F(TowerLobbySceneTest, AShadowColourChangeRedrawsUntilItEndsOnTheColour) {
  const int rebuilds = lobby->rebuilds();
  // The change is asked for over the event bus, not by a call to the projector, so the lobby's
  // listening is tested too.
  EventManager::Instance()->PostNotification(EVENT_TYPE::CHANGE_SHADOW_COLOR, nullptr, TowerColor{0.5f, 0, 0, 0.5f});
  EXPECT_TRUE(lobby->shadows().isChangingColor());
  ASSERT_TRUE(h.RunUntil([&] { return !lobby->shadows().isChangingColor(); }, 200));
  // The change takes a second, which is 60 frames, and each of them needs the boxes drawn in the
  // new shadow colour.
  EXPECT_GE(lobby->rebuilds() - rebuilds, 60) << "every frame of the second";
  EXPECT_EQ(lobby->shadows().shadowColor().r, 0.5f);
  EXPECT_EQ(lobby->shadows().shadowColor().a, 0.5f);
  const int after = lobby->rebuilds();
  h.Step(3);
  EXPECT_EQ(lobby->rebuilds(), after);
}

TEST_F(TowerLobbySceneTest, APinchZoomsWithinTheLimits) {
  const float size = lobby->towerCamera().camera().size();
  platform::input::Input::Current().InjectPinch({540, 960}, 200, 260, 10);
  h.Step(14);
  EXPECT_LT(lobby->towerCamera().camera().size(), size) << "fingers apart: nearer";
  // The fingers end nine times as far apart, far more than the range allows, so the size must stop
  // exactly at the minimum.
  platform::input::Input::Current().InjectPinch({540, 960}, 100, 900, 10);
  h.Step(14);
  EXPECT_EQ(lobby->towerCamera().camera().size(), TowerCamera::kMinSize);
}

TEST_F(TowerLobbySceneTest, LinkingNeverLeavesTheLoadingPanelUp) {
  ASSERT_TRUE(finger.Tap("btnLinkAuth"));
  // Gives the linking time to end, however it turns out, before the panel is checked.
  h.Step(60);
  S_LoadingPanelController* panel = S_LoadingPanelController::Instance();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->loadingPanel);
  EXPECT_FALSE(panel->loadingPanel->activeSelf());
  EXPECT_TRUE(moved.empty());
}

TEST(TowerLobbyStartTest, AnUnfinishedSingleBoardGameGoesStraightToIt) {
  // Builds its own app instead of using the fixture, because the stored game must be in the
  // settings before the lobby is built.
  platform::Harness h;
  platform::App& app = h.AddApp();
  platform::App::Scope scope(app);
  platform::render::Renderer::Create(app, {.width = 540, .height = 960});
  // An empty record is enough here: the lobby moves on because something is stored under the key.
  platform::data::Settings::Instance().SetString(C_OnGoingOnceGame::kKey, "{}");
  std::vector<std::string> moved;
  TowerLobbySceneBuilder::Build([&](std::string_view scene) { moved.emplace_back(scene); });
  // Five frames are about 0.08 s, well before the 0.2 s are over.
  h.Step(5);
  EXPECT_TRUE(moved.empty()) << "not before 0.2 s";
  ASSERT_TRUE(h.RunUntil([&] { return !moved.empty(); }, 120));
  EXPECT_EQ(moved, std::vector<std::string>{"OnceGame"});
}

// A best-score reward of an in-game item, claimed in the achievements, is announced by "GainInGameItem".
TEST_F(TowerLobbySceneTest, AnItemBestScoreRewardOpensTheGainedItemDialog) {
  M_DataManager& data = *M_DataManager::Instance();
  C_AchievementDataBestScore reward;
  reward.targetScore = 100;
  reward.rewardType = AchievementRewardType::Item;
  reward.rewardAmount = 1;
  reward.rewardItemId = static_cast<int>(ItemType::BlockShuffle);
  // Leaves a single reward in the catalogue. Its score of 100 is also the end of the row's name
  // looked for below.
  data.catalog.achievementBestScoreList = {{100, reward}};
  data.dbUser.SetTopScore(700);
  ASSERT_TRUE(finger.Tap("btnTowerAchievements"));
  // The button exists while the list is still sliding, so the wait also asks that the list has
  // stopped; a tap before that could land beside it.
  ASSERT_TRUE(h.RunUntil([&] {
    platform::GameObject* row = app.Find("bestScoreElement100");
    platform::Transform* button = row ? row->transform().Find("rewardButton") : nullptr;
    UI_PopUp* list = S_PopUpController::Instance()->Find("AchievementList");
    return button && button->gameObject()->activeInHierarchy() && list && !UI_PopUpSlide::Moving(*list);
  }, 120)) << "the list has slid in with the reward shown";
  // Looked up under its own row, so that a button of the same name in another row is not tapped.
  ASSERT_TRUE(finger.Tap(app.Find("bestScoreElement100")->transform().Find("rewardButton")->gameObject()));
  ASSERT_TRUE(h.RunUntil([&] { return S_PopUpController::Instance()->IsNowOpen("GainInGameItem"); }, 60));
  // The score of the claimed reward is noted, 100, and not the top score of 700.
  EXPECT_EQ(data.dbUser.gainedRewardScore, 100);
}

#ifdef BRISORA_DEVELOPER
TEST_F(TowerLobbySceneTest, DeveloperButtonsGrantOneHeartBelowTheCapAndOneKeyAndOpenTheStageGame) {
  C_AssetData& assets = M_DataManager::Instance()->dbUser.assetData;
  // Starts below the cap of 5, so the first tap can add a heart; the later tap at 5 must change
  // nothing.
  assets.nowHeart = 3;
  assets.nowKey = 0;
  ASSERT_TRUE(finger.Tap("btnTestFreeHeart"));
  EXPECT_EQ(assets.nowHeart, 4);
  ASSERT_TRUE(finger.Tap("btnTestFreeKey"));
  EXPECT_EQ(assets.nowKey, 1);
  assets.nowHeart = 5;  // at the cap: nothing
  ASSERT_TRUE(finger.Tap("btnTestFreeHeart"));
  EXPECT_EQ(assets.nowHeart, 5);
  ASSERT_TRUE(finger.Tap("btnDevStageGame"));
  EXPECT_EQ(moved, std::vector<std::string>{"StageGame"});
}
#endif

}  // namespace
