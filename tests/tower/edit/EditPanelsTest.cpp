/*
 * Drives the whole tower lobby with simulated taps and checks the panels, the lobby state and the
 * player's record together. A test sets up what the player owns and which rooms stand, opens a
 * panel, taps through it, then reads coins, gems, hearts, rooms and furniture counts. Taps land at
 * screen positions, so a sliding part or growing pop-up has to come to rest first, which SlidIn
 * and Settled wait for on the harness clock. Furniture is counted in two maps, pieces owned and
 * pieces not placed in a room, and the edits move counts between these and the rooms.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/App.h"
#include "platform/core/Harness.h"
#include "platform/core/Subscription.h"
#include "platform/data/Settings.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "tests/common/Finger.h"
#include "tests/common/ScreenPicture.h"
#include "tests/common/TempDir.h"
#include "tests/tower/building/LobbyScreenTest.h"
#include "platform/core/Behaviour.h"
#include "platform/ui/RectTransform.h"
#include "tower/building/edit/UI_Element_Item.h"
#include "tower/building/edit/UI_FilterBrandSelection.h"
#include "tower/building/edit/UI_PopUp_CreateRoom.h"
#include "tower/building/edit/UI_RoomEditPanel.h"
#include "tower/building/edit/UI_WallEditPanel.h"
#include "tower/building/lobby/TowerLobbyPanels.h"
#include "tower/building/scene/S_LobbyUIController.h"
#include "tower/building/scene/TowerLobby.h"
#include "tower/core/data/M_DataManager.h"
#include "tower/core/loading/S_AssetGainShowController.h"
#include "tower/core/loading/S_LoadingPanelController.h"
#include "tower/core/popup/S_PopUpController.h"

using namespace brisora;
using platform::GameObject;
using platform::Vector2;

namespace {

// Notes, in order, the parts that come into view ("+name") and leave it ("-name").
class ViewProbe : public platform::Behaviour<ViewProbe> {
 public:
  // Not owned. The probe stays on its object after a test is done with it, so whoever lends a
  // vector must set this back to null before the vector dies; null silences the probe.
  std::vector<std::string>* log = nullptr;
  void OnEnable() override { Note("+"); }
  void OnDisable() override { Note("-"); }

 private:
  void Note(const char* sign) {
    if (log) log->push_back(sign + gameObject()->name());
  }
};

// The whole tower lobby with its edit panels on a 540 x 960 renderer; the player's record (in
// memory, a fresh tower) has loaded.
class EditPanelsTest : public lobbytest::LobbyScreenTest {
 protected:
  EditPanelsTest() {
    SkipTowerTutorial();
    TowerLobbyPanels::Build([](std::string_view) {});
    lobby = app.FindObjectOfType<TowerLobby>();
    // Fatal assertions contain a plain return and cannot be used in a constructor, hence EXPECT.
    // The wait comes before anything touches dbUser, which the tests change directly.
    EXPECT_TRUE(h.RunUntil([&] { return M_DataManager::Instance() && M_DataManager::Instance()->isLoaded; }, 600));
    PastTheStart();
    h.Step(3);
  }
  C_DBUser& user() { return M_DataManager::Instance()->dbUser; }
  C_Inventory& inventory() { return user().inventory; }
  // These rooms in the player's tower, shown once laid.
  void Rooms(const std::vector<RoomData>& rooms) {
    // The record gets its rooms before Show, and the wait lasts until they are laid, so a test can
    // tap their cells at once. A failed ASSERT in here leaves just this helper; the calling test
    // goes on.
    for (const RoomData& r : rooms) user().towerData.SetRoomData(r);
    lobby->Show(&user().towerData);
    ASSERT_TRUE(h.RunUntil([&] { return Laid(false); }, 600));
    h.Step(2);
  }
  // Owned and unplaced counts start out equal, meaning that no piece stands in a room. A test that
  // wants placed pieces lowers availableItemCount afterwards.
  void Own(std::map<int, int> pieces) { inventory().haveItemCount = inventory().availableItemCount = std::move(pieces); }
  // False for an object that is missing as well as for one that is hidden, so a misspelt name
  // would satisfy a check for hidden.
  static bool Shown(std::string_view name) {
    GameObject* go = GameObject::Find(name);
    return go && go->activeInHierarchy();
  }
  static std::string TextOf(std::string_view name, const char* child = nullptr) {
    GameObject* go = GameObject::Find(name);
    if (go && child) go = go->FindChild(child);
    auto* label = go ? go->GetComponentInChildren<platform::ui::Label>(true) : nullptr;
    return label ? label->text() : "<none>";
  }
  static GameObject* ChildOf(std::string_view name, const char* path) {
    GameObject* go = GameObject::Find(name);
    return go ? go->FindChild(path) : nullptr;
  }
  static bool Interactable(std::string_view name) {
    GameObject* go = GameObject::Find(name);
    return go && go->GetComponent<platform::ui::Button>()->interactable();
  }
  static bool IsOpen(const char* popUp) { return S_PopUpController::Instance()->IsNowOpen(popUp); }
  // Open, and its window grown to full size (a tap lands where its buttons stay).
  bool Settled(const char* popUp) {
    // isNowOpen can already be true while the window is still growing, so the scale is checked
    // too. The comparison is exact and relies on the animation ending on precisely 1.
    return h.RunUntil([popUp] {
      UI_PopUp* p = S_PopUpController::Instance()->Find(popUp);
      return p && p->isNowOpen && p->popUpTrans.get()->transform().localScale().y == 1;
    }, 120);
  }
  // The currency each opening of "Assetless" names.
  std::vector<AssetType>& AssetlessOpenings() {
    // The first call subscribes and later calls return the same vector, so call it before the
    // opening to be caught. Callers may hold the reference and see later openings appear in it.
    // The any_cast throws if the pop-up is opened with data of another type.
    if (!assetlessSub_.active())
      assetlessSub_ = S_PopUpController::Instance()->Find("Assetless")->onOpenEventWithData.Subscribe(
          [this](const UI_PopUp::SendData& d) { assetless_.push_back(std::any_cast<AssetType>(d)); });
    return assetless_;
  }
  bool LoadingDown() {
    return h.RunUntil([] { return !S_LoadingPanelController::Instance()->loadingPanel.get()->activeSelf(); }, 120);
  }
  int Achieved(AchievementKind kind) { return M_DataManager::Instance()->achievementList().at(kind).nowProcessValue; }
  void Shoot(const char* name, const char* env) {
    // Gives the latest change time to reach the screen before the picture is taken.
    h.Step(2);
    testkit::ScreenPicture shot;
    ASSERT_TRUE(testkit::ScreenPicture::Take(renderer, dir.Picture(name, env), shot));
  }
  // Structure edit mode, then the add cell of the side shown.
  void AddRoom() {
    // Starts from the plain tower view; once structure edit mode is on, a test taps btnAddRoom by
    // itself. The cell is the next free one upwards: y 0 on an empty tower, y 2 above rooms at y 0
    // and 1.
    ASSERT_TRUE(finger.Tap("btnEditTower"));
    ASSERT_TRUE(finger.Tap("btnAddRoom"));
    ASSERT_EQ(lobby->state(), InputState::EDIT_WAll);
    h.Step();
  }

  std::vector<AssetType> assetless_;
  // Declared after the vector, so it is destroyed before the vector its callback writes to.
  platform::Subscription assetlessSub_;
};

TEST_F(EditPanelsTest, TheFurnitureListFollowsPlacementsAndItsCountsAreWrittenBackOnCompletion) {
  Own({{105, 2}, {201, 1}});
  Rooms({RoomData(0, 0, WallType::AllPossible)});
  lobby->OpenRoom(0, 0);  // as the cell's edit icon does
  ASSERT_TRUE(finger.WaitFor("FurnitureRow_105"));
  EXPECT_EQ(app.FindObjectOfType<UI_RoomEditPanel>()->setTypeSelection.get()->nowSelectionIndex, 0) << "walls and floor: all kinds";
  EXPECT_EQ(TextOf("FurnitureRow_105", "countBack"), "2");
  EXPECT_TRUE(Shown("FurnitureRow_201"));

  // The row already exists while its panel is still sliding, so finding it is not enough for a tap
  // to hit it.
  ASSERT_TRUE(SlidIn("ItemListPanel"));
  // Tapping a row takes one piece out of the list and puts it, selected, in the room. Of two lamps
  // the first tap leaves 1 and the second leaves 0, at which the row disappears.
  ASSERT_TRUE(finger.Tap("FurnitureRow_105"));
  EXPECT_EQ(lobby->state(), InputState::SELECTED_FURNITURE);
  EXPECT_EQ(TextOf("FurnitureRow_105", "countBack"), "1") << "the list shows the change at once";
  ASSERT_TRUE(Shown("SelectedBar"));
  EXPECT_FALSE(Interactable("btnDone")) << "a selected piece is set down first";
  Shoot("edit-room-list.png", "BRISORA_EDIT_LIST_PNG");
  ASSERT_TRUE(finger.Tap("btnItemSet"));
  EXPECT_EQ(lobby->state(), InputState::EDIT_ROOM);
  EXPECT_FALSE(Shown("SelectedBar"));

  ASSERT_TRUE(finger.Tap("FurnitureRow_105"));  // the last unplaced lamp
  EXPECT_FALSE(Shown("FurnitureRow_105"));
  ASSERT_TRUE(finger.Tap("btnRemove"));
  // The count returns after the piece has gone from the room, not at the tap, so the row has to be
  // waited for.
  ASSERT_TRUE(h.RunUntil([] { return Shown("FurnitureRow_105"); }, 120)) << "given back once it has gone";
  EXPECT_EQ(TextOf("FurnitureRow_105", "countBack"), "1");

  ASSERT_TRUE(SlidIn("CompleteRoomIcon"));
  ASSERT_TRUE(finger.Tap("btnDone"));
  EXPECT_EQ(lobby->state(), InputState::SHOW_TOWER);
  EXPECT_TRUE(h.RunUntil([] { return !Shown("ItemListPanel"); }, 120)) << "slid out";
  // Two lamps less the one set down leaves 1; the removed lamp is back in the count and the
  // untouched painting keeps its 1.
  EXPECT_EQ(inventory().availableItemCount, (std::map<int, int>{{105, 1}, {201, 1}})) << "one lamp stays placed";
  ASSERT_EQ(user().towerData.GetRoomData(0, 0)->itemList.size(), 1u);
  // Opening the room again shows the count the record now holds, 1, rather than the 2 the player
  // started with.
  lobby->OpenRoom(0, 0);
  ASSERT_TRUE(finger.WaitFor("FurnitureRow_105"));
  EXPECT_EQ(TextOf("FurnitureRow_105", "countBack"), "1");
}

TEST_F(EditPanelsTest, FiltersNarrowTheRowsAndCancelLeavesRoomAndCountsAsTheyWere) {
  Own({{105, 1}, {201, 1}, {202, 1}});  // lamp (floor, brand 0), painting (wall, brand 0), clock (wall, brand 2)
  Rooms({RoomData(0, 0, WallType::Left)});
  lobby->OpenRoom(0, 0);
  ASSERT_TRUE(finger.WaitFor("FurnitureRow_201"));
  EXPECT_FALSE(Shown("FurnitureRow_105")) << "a room without a floor opens on the wall-hung kinds";
  ASSERT_TRUE(SlidIn("ItemListPanel"));

  ASSERT_TRUE(finger.Tap("btnBrandFilter"));
  // The brand filter works on top of the wall-kind filter already set: painting and clock both
  // hang on walls, but just the clock is brand 2. The lamp needs both filters lifted before it
  // shows.
  ASSERT_TRUE(finger.Tap("btnBrand_2"));
  EXPECT_FALSE(Shown("FurnitureRow_201"));
  EXPECT_TRUE(Shown("FurnitureRow_202"));
  EXPECT_TRUE(Shown("nowSelectedBrandImage"));
  ASSERT_TRUE(finger.Tap("btnBrandFilter"));
  ASSERT_TRUE(finger.Tap("btnBrandAll"));
  EXPECT_FALSE(Shown("nowSelectedBrandImage"));
  ASSERT_TRUE(finger.Tap("btnKindFilter"));
  ASSERT_TRUE(finger.Tap("btnKindAll"));
  EXPECT_TRUE(Shown("FurnitureRow_105"));

  // The clock is placed and left selected. Cancelling is possible in that state, unlike btnDone,
  // and drops the piece from the room without lowering the stored count.
  ASSERT_TRUE(finger.Tap("FurnitureRow_202"));
  ASSERT_TRUE(SlidIn("CancelRoomIcon"));
  ASSERT_TRUE(finger.Tap("btnCancelRoom"));
  EXPECT_EQ(lobby->state(), InputState::SHOW_TOWER);
  EXPECT_TRUE(user().towerData.GetRoomData(0, 0)->itemList.empty());
  EXPECT_EQ(inventory().availableItemCount.at(202), 1);
}

TEST_F(EditPanelsTest, WallChoicesArePricedPerCellAndTooFewCoinsOpenAssetless) {
  Rooms({RoomData(0, 0, WallType::AllPossible), RoomData(0, 1, WallType::AllPossible)});
  AddRoom();
  ASSERT_TRUE(finger.WaitFor("WallChoices"));
  EXPECT_EQ(lobby->tower().editGridY(), 2);
  // The price depends on the floor and not on the wall type. The prices in these tests fit 6000
  // times the floor counted from one: 6000 at y 0, 12000 at y 1 and 18000 here at y 2.
  for (int type = 1; type <= 9; ++type) EXPECT_EQ(TextOf("btnWall_" + std::to_string(type), "price"), "18000");
  Shoot("wall-edit.png", "BRISORA_WALL_EDIT_PNG");

  // One coin short of 18000. It is set after the panel has opened, so the refusal must come from
  // the coins held when btnBuildRoom is tapped.
  user().assetData.nowCoin = 17999;
  // Has to subscribe before the tap that opens the pop-up, or that opening would go unrecorded.
  const auto& assetless = AssetlessOpenings();
  ASSERT_TRUE(SlidIn("WallListPanel"));
  ASSERT_TRUE(finger.Tap("btnWall_3"));
  EXPECT_EQ(lobby->tower().NowWallType(), WallType::Bottom);
  ASSERT_TRUE(finger.Tap("btnBuildRoom"));
  EXPECT_TRUE(Settled("Assetless"));
  EXPECT_EQ(assetless, std::vector<AssetType>{AssetType::Coin});
  EXPECT_FALSE(IsOpen("CreateRoom"));
  EXPECT_EQ(lobby->state(), InputState::EDIT_WAll) << "the panel and the preview stay";
  // The pop-up has to be closed and gone before the test returns to the panel's own buttons.
  ASSERT_TRUE(finger.Tap(ChildOf("Assetless", "popUpWindow/btnClose")));
  ASSERT_TRUE(h.RunUntil([&] { return !IsOpen("Assetless"); }, 60));
  ASSERT_TRUE(finger.Tap("btnCancelWall"));
  EXPECT_EQ(lobby->state(), InputState::EDIT_TOWER);
  EXPECT_FALSE(lobby->tower().isEditingWall());
  // A null result means that the cell holds no room: the preview was never written to the record.
  EXPECT_EQ(user().towerData.GetRoomData(0, 2), nullptr);
  EXPECT_EQ(user().assetData.nowCoin, 17999);
}

TEST_F(EditPanelsTest, NewWallsOfAStandingRoomCostGemsAndCancelShowsTheRoomAgain) {
  Rooms({RoomData(0, 0, WallType::Left)});
  ASSERT_TRUE(finger.Tap("btnEditTower"));
  app.FindObjectOfType<UI_WallEditPanel>()->ClickEditWall({0, 0});  // as the cell's repair icon does
  h.Step();
  // The standing room is hidden, not removed, so cancelling just has to make the same cell visible
  // again.
  EXPECT_FALSE(lobby->tower().GetGridController(0, 0)->visible()) << "the preview stands in its place";
  ASSERT_NE(ChildOf("btnWall_1", "price/txtPrice"), nullptr);
  // Button 1 stands for the walls this room already has, and its price text is switched off rather
  // than set to zero. Other walls on a standing room cost gems, not the coins a new room costs.
  EXPECT_FALSE(ChildOf("btnWall_1", "price/txtPrice")->activeSelf()) << "its own walls cost nothing";
  EXPECT_EQ(TextOf("btnWall_2", "price"), "100");
  ASSERT_TRUE(SlidIn("CancelWallIcon"));
  ASSERT_TRUE(finger.Tap("btnCancelWall"));
  EXPECT_TRUE(lobby->tower().GetGridController(0, 0)->visible());
  EXPECT_EQ(lobby->state(), InputState::EDIT_TOWER);
}

TEST_F(EditPanelsTest, TheFirstRoomOnACellRefillsTheHeartsAndARoomBuiltThereAgainDoesNot) {
  user().assetData.nowCoin = 100000;
  user().assetData.nowHeart = 3;
  // Kept as a baseline, so that the check further down measures the 6000 spent here and not the
  // total.
  const int used = Achieved(AchievementKind::UseCoin);
  AddRoom();
  EXPECT_EQ(TextOf("btnWall_7", "price"), "6000");
  ASSERT_TRUE(SlidIn("CompleteWallIcon"));
  ASSERT_TRUE(finger.Tap("btnBuildRoom"));
  ASSERT_TRUE(Settled("CreateRoom"));
  EXPECT_EQ(app.FindObjectOfType<UI_PopUp_CreateRoom>()->body, UI_PopUp_CreateRoom::Body::FirstRoom);
  ASSERT_TRUE(finger.Tap("btnCreateRoom"));
  ASSERT_TRUE(h.RunUntil([&] { return !IsOpen("CreateRoom"); }, 120));
  EXPECT_EQ(user().assetData.nowCoin, 94000);
  // Hearts go from 3 to 5, the limit without VIP, and the two gained are the two seen flying
  // below.
  EXPECT_EQ(user().assetData.nowHeart, 5);
  EXPECT_EQ(S_AssetGainShowController::Instance()->Flying(), 2) << "the two hearts gained fly to the bar";
  // The cell is remembered apart from the room itself. The mark outlives the tower clear below,
  // which is how the second build is told from a first one.
  EXPECT_TRUE(user().alreadyCreatedGridData.Has({0, 0}));
  EXPECT_EQ(Achieved(AchievementKind::UseCoin), used + 6000);
  ASSERT_NE(user().towerData.GetRoomData(0, 0), nullptr);
  EXPECT_EQ(lobby->state(), InputState::EDIT_TOWER);
  EXPECT_TRUE(h.RunUntil([] { return !Shown("WallChoices"); }, 120)) << "slid out";
  EXPECT_TRUE(LoadingDown());

  // torn down (3000 back), then built again on the same cell: no hearts this time
  S_PopUpController::Instance()->OpenPopUp("TowerClear");
  ASSERT_TRUE(Settled("TowerClear"));
  ASSERT_TRUE(finger.Tap("btnTowerClearConfirm"));
  ASSERT_TRUE(h.RunUntil([&] { return !IsOpen("TowerClear"); }, 120));
  // Half of the 6000 paid comes back: 94000 + 3000.
  EXPECT_EQ(user().assetData.nowCoin, 97000);
  // Lowered again so that a wrongly repeated refill would show; at 5 it would go unnoticed.
  user().assetData.nowHeart = 3;
  // AddRoom is not used here because the lobby is still in structure edit mode after the first
  // build.
  ASSERT_TRUE(finger.Tap("btnAddRoom"));
  ASSERT_TRUE(SlidIn("CompleteWallIcon"));
  ASSERT_TRUE(finger.Tap("btnBuildRoom"));
  ASSERT_TRUE(Settled("CreateRoom"));
  EXPECT_EQ(app.FindObjectOfType<UI_PopUp_CreateRoom>()->body, UI_PopUp_CreateRoom::Body::RoomAgain);
  ASSERT_TRUE(finger.Tap("btnCreateRoom"));
  ASSERT_TRUE(h.RunUntil([&] { return !IsOpen("CreateRoom"); }, 120));
  // The full 6000 is charged again: 97000 - 6000.
  EXPECT_EQ(user().assetData.nowCoin, 91000);
  EXPECT_EQ(user().assetData.nowHeart, 3);
  EXPECT_TRUE(LoadingDown());
}

TEST_F(EditPanelsTest, ATowerClearRefundsHalfOfWhatItsRoomsCostAndGivesTheirFurnitureBack) {
  Own({{105, 1}});
  // Owned stays at 1 and unplaced becomes none, to match the lamp put into a room below.
  inventory().availableItemCount.clear();  // the lamp stands in a room
  RoomData furnished(1, 0, WallType::AllPossible);
  furnished.itemList.emplace_back(105, std::vector<float>{7, 1, 7, 0});
  Rooms({RoomData(0, 0, WallType::AllPossible), furnished, RoomData(0, 1, WallType::Left)});
  // Stores the room at (0, 1) a second time. It must replace the first and not be refunded twice.
  user().towerData.SetRoomData(RoomData(0, 1, WallType::Left));
  const int coins = user().assetData.nowCoin;
  ASSERT_TRUE(finger.Tap("btnEditTower"));
  S_PopUpController::Instance()->OpenPopUp("TowerClear");  // as the main panel's tower-clear button does
  ASSERT_TRUE(Settled("TowerClear"));
  // Half the price of each cell: 3000 for each of the two rooms at y 0 and 6000 for the one at y
  // 1. Counting the room stored twice would give 18000.
  EXPECT_EQ(TextOf("TowerClear", "popUpWindow/coinAmountText"), "+12000");
  ASSERT_TRUE(finger.Tap("btnTowerClearConfirm"));
  ASSERT_TRUE(h.RunUntil([&] { return !IsOpen("TowerClear"); }, 120));
  EXPECT_EQ(user().assetData.nowCoin, coins + 12000);
  EXPECT_EQ(user().towerData.GetTotalRoomCount(), 0);
  EXPECT_EQ(inventory().availableItemCount, (std::map<int, int>{{105, 1}}));
  EXPECT_TRUE(LoadingDown());
}

TEST_F(EditPanelsTest, EachPanelSlidesItsPartsInAndOutInTurn) {
  Own({{105, 1}, {201, 1}});
  Rooms({RoomData(0, 0, WallType::AllPossible)});
  struct Case {
    const char* panel;
    std::vector<const char*> parts;  // in the order they slide in
    std::function<void()> open;
    const char* cancel;
    const char *slidingShot = nullptr, *openShot = nullptr;
  };
  // The cases share one lobby and depend on their order. Cancelling the room panel returns to the
  // plain tower view, so the wall case enters edit mode again through AddRoom; cancelling the wall
  // panel stays in edit mode, so the model room case does not tap btnEditTower. An ASSERT that
  // fails inside a lambda leaves the lambda alone, and the wait on the log then fails.
  const Case cases[] = {
      {"RoomEditPanel",
       {"CancelRoomIcon", "CompleteRoomIcon", "ItemListPanel"},
       [&] {
         ASSERT_TRUE(finger.Tap("btnEditTower"));
         ASSERT_TRUE(SlidIn("EditRoomIcon"));
         ASSERT_TRUE(finger.Tap("btnEditRoomMode"));
         ASSERT_TRUE(finger.Tap(ChildOf("TowerEditIcon_0_0", "btnIconPut")));
       },
       "btnCancelRoom",
       "edit-room-sliding.png", "edit-room-open.png"},
      {"WallEditPanel", {"WallListPanel", "CompleteWallIcon", "CancelWallIcon"}, [&] { AddRoom(); }, "btnCancelWall"},
      {"ModelRoomPanel",
       {"ModelRoomListPanel", "CompleteModelRoomIcon", "CancelModelRoomIcon"},
       [&] {
         ASSERT_TRUE(SlidIn("ModelRoomIcon"));
         ASSERT_TRUE(finger.Tap("btnModelRoomMode"));
         ASSERT_TRUE(finger.Tap(ChildOf("TowerEditIcon_0_1", "btnIconModelRoom")));
       },
       "btnCancelModelRoom"},
  };
  const auto at = [](UI_MoveUI* m) { return m->gameObject()->GetComponent<platform::ui::RectTransform>()->anchoredPosition(); };
  // Half a unit of tolerance, since slide positions are floating point.
  const auto near = [](Vector2 a, Vector2 b) { return std::abs(a.x - b.x) < 0.5f && std::abs(a.y - b.y) < 0.5f; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.parts[0]);
    std::vector<std::string> log, in, out;
    std::vector<UI_MoveUI*> moves;
    for (const char* part : c.parts) {
      GameObject* go = ChildOf(c.panel, part);
      ASSERT_NE(go, nullptr) << part;
      ASSERT_FALSE(go->activeSelf()) << "hidden until opened";
      // The parts are still inactive here, so the probes write nothing until the panel opens.
      go->AddComponent<ViewProbe>()->log = &log;
      moves.push_back(go->GetComponent<UI_MoveUI>());
      ASSERT_NE(moves.back(), nullptr);
      in.push_back(std::string("+") + part);
      out.push_back(std::string("-") + part);
    }
    c.open();
    ASSERT_TRUE(h.RunUntil([&] { return log.size() >= in.size(); }, 60));
    // Coming in, the order is part of the check, so the log is compared as written.
    EXPECT_EQ(log, in);
    // Read as soon as the last part is in view, when none may have arrived yet.
    for (UI_MoveUI* m : moves) EXPECT_FALSE(near(at(m), m->afterPos)) << "slides in rather than appears";
    if (c.slidingShot) {
      h.Step(6);
      Shoot(c.slidingShot, "BRISORA_EDIT_SLIDING_PNG");
    }
    for (const char* part : c.parts) ASSERT_TRUE(SlidIn(part)) << part;
    for (UI_MoveUI* m : moves) EXPECT_TRUE(near(at(m), m->afterPos));
    if (c.openShot) Shoot(c.openShot, "BRISORA_EDIT_OPEN_PNG");

    // Emptied before the tap, so that whatever it holds afterwards was caused by the cancel.
    log.clear();
    ASSERT_TRUE(finger.Tap(c.cancel));
    EXPECT_TRUE(log.empty()) << "still in view while sliding out";
    ASSERT_TRUE(h.RunUntil([&] { return log.size() == out.size(); }, 120));
    // Going out, just the set of parts matters, so both lists are sorted before they are compared.
    std::sort(log.begin(), log.end());
    std::sort(out.begin(), out.end());
    EXPECT_EQ(log, out) << "each hidden once out";
    // Back at the starting position, ready to slide in again at another opening.
    for (UI_MoveUI* m : moves) EXPECT_TRUE(near(at(m), m->beforePos));
    // The log is local to this pass of the loop while the probes stay on the panels, and later
    // cases may still show or hide these parts.
    for (UI_MoveUI* m : moves) m->gameObject()->GetComponent<ViewProbe>()->log = nullptr;
  }
}

TEST_F(EditPanelsTest, TheWallPanelListsEveryOwnedKindUnderTheChoices) {
  Own({{105, 2}, {201, 1}});
  // The lamp has no unplaced piece left, so its row can come from haveItemCount alone.
  inventory().availableItemCount = {{201, 1}};  // both lamps stand in rooms: still owned
  AddRoom();
  ASSERT_TRUE(SlidIn("WallListPanel"));
  ASSERT_TRUE(h.RunUntil([] { return Shown("OwnedRow_105") && Shown("OwnedRow_201"); }, 60));
  EXPECT_FALSE(Shown("OwnedRow_202"));
  EXPECT_EQ(TextOf("OwnedRow_105", "countBack"), "0") << "the list keeps no counts";
  Shoot("wall-edit-owned.png", "BRISORA_WALL_OWNED_PNG");
  ASSERT_TRUE(finger.Tap("OwnedRow_105"));
  EXPECT_EQ(lobby->state(), InputState::EDIT_WAll) << "a row makes nothing";
  ASSERT_TRUE(finger.Tap("btnWall_3")) << "the choices stay uncovered";
  EXPECT_EQ(lobby->tower().NowWallType(), WallType::Bottom);

  ASSERT_TRUE(SlidIn("CancelWallIcon"));
  ASSERT_TRUE(finger.Tap("btnCancelWall"));
  inventory().haveItemCount[202] = 1;  // bought meanwhile
  // The panel must have left before it is opened again, as its rows are gathered at an opening.
  ASSERT_TRUE(h.RunUntil([] { return !Shown("WallListPanel"); }, 120));
  ASSERT_TRUE(finger.Tap("btnAddRoom"));
  ASSERT_TRUE(h.RunUntil([] { return Shown("OwnedRow_202"); }, 60)) << "listed at the next opening";
}

TEST_F(EditPanelsTest, ANameTooWideForItsRowIsShortenedToFitEndingInAnEllipsis) {
  Own({{105, 1}});
  Rooms({RoomData(0, 0, WallType::AllPossible)});
  lobby->OpenRoom(0, 0);
  ASSERT_TRUE(SlidIn("ItemListPanel"));
  GameObject* go = app.Find("FurnitureRow_105");
  ASSERT_NE(go, nullptr);
  auto* row = go->GetComponent<UI_Element_Item>();
  platform::ui::Label* label = row->itemNameText.get();
  // The name is faded in, so full opacity is the sign that its text is final and can be read.
  ASSERT_TRUE(h.RunUntil([&] { return label->color().a == 1; }, 120)) << "a name that fits fades in";
  EXPECT_EQ(label->text(), lobby->catalog().Find(105)->name);

  const C_ItemStaticInfo* kind = row->itemInfo;
  // One name in single-byte letters and one in Hangul, where a syllable takes three bytes in UTF-8
  // and a cut by bytes could split it.
  for (const std::string name : {"A lamp with a name far too long for its row", "아주 오래된 할머니의 커다란 스탠드 조명"}) {
    SCOPED_TRACE(name);
    row->HideInCamera();  // out of view and back, as the list does
    row->SetLook(name, platform::Color::White());
    row->SetData(kind, 1);
    row->UpdateData(true);
    ASSERT_TRUE(h.RunUntil([&] { return label->color().a == 1; }, 300));
    const std::string shown = label->text();
    ASSERT_TRUE(shown.ends_with("...")) << shown;
    // The dots are three single-byte characters, so three bytes come off the end.
    const std::string kept = shown.substr(0, shown.size() - 3);
    // Being strictly shorter also keeps name[kept.size()] below within the name.
    ASSERT_TRUE(name.starts_with(kept) && kept.size() < name.size()) << shown;
    // UTF-8 continuation bytes have the form 10xxxxxx. The first byte cut off must not be one, or
    // a character would have been split.
    EXPECT_NE(static_cast<unsigned char>(name[kept.size()]) & 0xC0, 0x80) << "cut between characters";
    EXPECT_LE(label->preferredWidth(), row->maxTextWidth);
    // Finds the end of the first character cut off by stepping over its continuation bytes: one
    // byte on for a Latin letter, three for a Hangul syllable. With that character added back, the
    // text must be too wide.
    size_t next = kept.size() + 1;
    while (next < name.size() && (static_cast<unsigned char>(name[next]) & 0xC0) == 0x80) ++next;
    EXPECT_GT(label->GetPreferredValues(name.substr(0, next) + "...").x, row->maxTextWidth) << "the longest that fits";
  }
  Shoot("row-name.png", "BRISORA_ROW_NAME_PNG");
}

// Every piece of a model room, once each (catalogue ids).
std::map<int, int> PiecesOf(const ModelRoom& room) {
  std::map<int, int> pieces;
  // A new id starts at 0, so two pieces with id 109 end as {109, 2}.
  for (const auto& item : room.items) ++pieces[item.item_id];
  return pieces;
}

TEST_F(EditPanelsTest, AModelRoomOnAnEmptyFloorOneCellCostsItsWallsWhenAllItsFurnitureIsOwned) {
  const ModelRoom& living = lobby->catalog().modelRooms()[0];
  // Exactly the pieces the room needs, so no furniture has to be bought and none is left over.
  Own(PiecesOf(living));
  Rooms({RoomData(0, 0, WallType::AllPossible)});
  user().assetData.nowCoin = 20000;
  user().assetData.nowHeart = 2;
  ASSERT_TRUE(finger.Tap("btnEditTower"));
  ASSERT_TRUE(finger.Tap("btnModelRoomMode"));
  ASSERT_TRUE(finger.Tap(ChildOf("TowerEditIcon_0_1", "btnIconModelRoom")));  // the cell above the room
  ASSERT_TRUE(finger.WaitFor("ModelRooms"));
  // The cell is at y 1, so its walls cost 12000; 20000 - 12000 leaves the 8000 checked below.
  EXPECT_EQ(TextOf("btnModelRoom_0", "txtCoinPrice"), "12000");
  EXPECT_EQ(TextOf("btnModelRoom_0", "txtGemPrice"), "0");
  ASSERT_TRUE(SlidIn("CompleteModelRoomIcon"));
  // No row is tapped first, so the panel must open with model room 0 chosen for its pieces to be
  // the ones built.
  ASSERT_TRUE(finger.Tap("btnBuildModelRoom"));
  ASSERT_TRUE(Settled("CreateModelRoom"));
  EXPECT_FALSE(Shown("furnitureGemPrice")) << "no gem line";
  Shoot("model-room.png", "BRISORA_MODEL_ROOM_PNG");
  ASSERT_TRUE(finger.Tap("btnCreateModelRoom"));
  ASSERT_TRUE(h.RunUntil([&] { return !IsOpen("CreateModelRoom"); }, 120));
  EXPECT_EQ(user().assetData.nowCoin, 8000);
  // From 2 to 5: a model room on a new cell refills the hearts as a plain room does.
  EXPECT_EQ(user().assetData.nowHeart, 5);
  ASSERT_NE(user().towerData.GetRoomData(0, 1), nullptr);
  EXPECT_EQ(user().towerData.GetRoomData(0, 1)->itemList.size(), living.items.size());
  // An id whose count reaches 0 is erased; an entry left at 0 would make this fail.
  EXPECT_TRUE(inventory().availableItemCount.empty()) << "every piece is placed now";
  EXPECT_EQ(lobby->state(), InputState::EDIT_TOWER);
  EXPECT_TRUE(LoadingDown());
}

TEST_F(EditPanelsTest, LackingModelRoomPiecesArePricedPerPieceAndBoughtWithIt) {
  const ModelRoom& kitchen = lobby->catalog().modelRooms()[2];
  std::map<int, int> pieces = PiecesOf(kitchen);
  // Makes sure the catalogue still has a repeated piece here, which the price per piece and the
  // achievement check both need.
  ASSERT_EQ(pieces.at(109), 2) << "two chairs";
  int coins = 0, gems = 0;
  for (const auto& [id, n] : pieces) {
    const C_ItemStaticInfo& k = lobby->catalog().Find(id)->info;
    (k.buyType == BuyType::Gem ? gems : coins) += k.price * n;
  }
  // With no gem price, one gem less would be negative and the shortage below would prove nothing.
  ASSERT_GT(gems, 0);
  Rooms({RoomData(0, 0, WallType::AllPossible)});
  user().assetData.nowCoin = 100000;
  user().assetData.nowGem = gems - 1;
  const int collected = Achieved(AchievementKind::CollectFurniture);
  const auto& assetless = AssetlessOpenings();
  ASSERT_TRUE(finger.Tap("btnEditTower"));
  ASSERT_TRUE(finger.Tap("btnModelRoomMode"));
  ASSERT_TRUE(finger.Tap(ChildOf("TowerEditIcon_0_1", "btnIconModelRoom")));  // the cell above the room
  ASSERT_TRUE(SlidIn("ModelRoomListPanel"));
  ASSERT_TRUE(finger.Tap("btnModelRoom_2"));
  EXPECT_EQ(TextOf("btnModelRoom_2", "txtCoinPrice"), std::to_string(12000 + coins));
  EXPECT_EQ(TextOf("btnModelRoom_2", "txtGemPrice"), std::to_string(gems));
  ASSERT_TRUE(finger.Tap("btnBuildModelRoom"));
  EXPECT_TRUE(Settled("Assetless"));
  // 100000 coins cover the coin part, so gems alone are named, and the pop-up opens once.
  EXPECT_EQ(assetless, std::vector<AssetType>{AssetType::Gem}) << "one gem short";
  ASSERT_TRUE(finger.Tap(ChildOf("Assetless", "popUpWindow/btnClose")));
  ASSERT_TRUE(h.RunUntil([&] { return !IsOpen("Assetless"); }, 60));

  // Exactly enough, so the balance must end at 0. The model room stays chosen after the refusal,
  // and the build button can be tapped again directly.
  user().assetData.nowGem = gems;
  ASSERT_TRUE(finger.Tap("btnBuildModelRoom"));
  ASSERT_TRUE(Settled("CreateModelRoom"));
  ASSERT_TRUE(finger.Tap("btnCreateModelRoom"));
  ASSERT_TRUE(h.RunUntil([&] { return !IsOpen("CreateModelRoom"); }, 120));
  EXPECT_EQ(user().assetData.nowCoin, 100000 - 12000 - coins);
  EXPECT_EQ(user().assetData.nowGem, 0);
  EXPECT_EQ(inventory().haveItemCount, pieces) << "every lacking piece bought";
  // The bought pieces go straight into the room, so they count as owned but not as unplaced.
  EXPECT_TRUE(inventory().availableItemCount.empty());
  // The achievement rises by the number of different kinds, not of pieces: the two chairs add 1.
  EXPECT_EQ(Achieved(AchievementKind::CollectFurniture), collected + static_cast<int>(pieces.size()));
  EXPECT_TRUE(LoadingDown());
}

}  // namespace
