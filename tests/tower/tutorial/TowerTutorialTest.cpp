/*
 * Plays the tower tutorial on a running lobby: where it starts for a given progress and record,
 * its two phases step by step, a buy the player cannot pay for, and the pointing hand. StartWith
 * seeds progress and record before the lobby's start runs on, since that start decides whether and
 * where the tutorial appears. TapIn then waits for a step's panel and taps a named object in it.
 * The steps of a phase build on the lobby state left by the earlier ones, so their order is fixed.
 * Results are read from the lobby, the record, the stored progress and the events.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Tweens.h"
#include "platform/core/Time.h"
#include "platform/data/Settings.h"
#include "tests/tower/core/TowerFixture.h"
#include "tests/tower/store/LobbyFixture.h"
#include "tower/building/store/UI_PopUp_Furniture.h"
#include "tower/building/tutorial/TowerTutorialBuilder.h"
#include "tower/building/tutorial/UI_TutorialCanvas.h"
#include "tower/building/tutorial/UI_TutorialHandAnimation.h"
#include "tower/core/config/VarList.h"

namespace {

using namespace brisora;
using platform::GameObject;

// The inherited Start is used directly by the hand test, which leaves the tutorial pointer null;
// the step helpers here need StartWith to have run.
class TowerTutorialTest : public lobbytest::LobbyTest {
 protected:
  template <class F>
  void StartWith(TutorialProgress stored, F prepare) {
    // Both inventories are emptied first because owned furniture alone completes the tutorial. The
    // caller's prepare runs last, so it can add pieces or a score on top of that clean state.
    // Capturing by reference works since Start calls this before it returns.
    Start([&](C_DBUser& u) {
      u.inventory.haveItemCount.clear();
      u.inventory.availableItemCount.clear();
      data()->SetTutorialProgress(stored);
      prepare(u);
    });
    // Inactive objects are included, as the tutorial may already have hidden itself.
    tutorial = app.FindObjectOfType<UI_TutorialCanvas>(true);
  }
  void StartWith(TutorialProgress stored) {
    StartWith(stored, [](C_DBUser&) {});
  }
  // Waits until the lobby's start has passed and the tutorial showed (or hid) itself.
  bool Settled() {
    // Two outcomes end the wait: the canvas is inactive, or the panel of the current step is
    // visible. Without the first, a record that needs no tutorial would run through all 600 tries.
    return h.RunUntil([&] { return !tutorial->gameObject()->activeSelf() || Shown(tutorial->nowTutorialIndex); }, 600);
  }
  // Asks for the whole parent chain, canvas included, so a panel left active under a hidden canvas
  // does not count. The step indexes the panel list directly and must lie within it.
  bool Shown(int step) {
    GameObject* panel = tutorial->tutorialPanels[static_cast<size_t>(step)].get();
    return tutorial->gameObject()->activeInHierarchy() && panel->activeInHierarchy();
  }
  ::testing::AssertionResult TapIn(int step, const char* name) {
    // There are two separate waits: one for the step's panel and one, of up to 600 frames, for the
    // named object inside it, which may turn active later than its panel. Each has its own failure
    // message, which tells a stuck step from a missing button.
    if (!h.RunUntil([&] { return Shown(step); }, 600)) return ::testing::AssertionFailure() << "step " << step << " never showed";
    GameObject* panel = tutorial->tutorialPanels[static_cast<size_t>(step)].get();
    for (int guard = 0; guard < 600; ++guard) {
      GameObject* go = FindActive(panel, name);
      if (go) return finger.Tap(go);
      h.Step();
    }
    return ::testing::AssertionFailure() << "no active " << name << " in step " << step;
  }
  // Depth first, the root itself included, and the first match in child order wins. Objects with
  // the right name that are not visible are passed over, so the search goes on to a visible one of
  // the same name.
  static GameObject* FindActive(GameObject* root, const char* name) {
    if (root->name() == name && root->activeInHierarchy()) return root;
    for (int i = 0; i < root->childCount(); ++i)
      if (GameObject* go = FindActive(root->GetChild(i), name)) return go;
    return nullptr;
  }
  // Returned as an int so that a failed comparison prints a number.
  int StoredProgress() const { return static_cast<int>(data()->GetTutorialProgress()); }
  // Keeps the order in which the events were built and drops those of other features. Calling
  // rfind with position 0 can match at the very start alone, so it works as a prefix test.
  std::vector<std::string> Events() const {
    std::vector<std::string> names;
    for (const auto& [name, params] : data()->attributionEventData->built())
      if (name.rfind("tower_tutorial_", 0) == 0) names.push_back(name);
    return names;
  }

  UI_TutorialCanvas* tutorial = nullptr;
};

// One row of the start table. The text in what becomes part of the test's name, so it must be
// unique and made of letters, digits or underscores. Prepare is a plain function pointer, so the
// rows' lambdas cannot capture. Step is read when shown is true; hidden rows carry a 0 there.
struct StartCase {
  const char* what;
  TutorialProgress stored;
  void (*prepare)(C_DBUser&);
  bool shown;
  int step;
  TutorialProgress after;
};

class TutorialStartTest : public TowerTutorialTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(TutorialStartTest, TheStoredProgressAndTheRecordChooseWhereItStarts) {
  const StartCase& c = GetParam();
  StartWith(c.stored, c.prepare);
  ASSERT_TRUE(Settled());
  // Further frames give a tutorial that settled wrongly the chance to show or hide itself before
  // the result is read.
  h.Step(30);
  EXPECT_EQ(tutorial->gameObject()->activeSelf(), c.shown);
  if (c.shown) {
    EXPECT_TRUE(Shown(c.step));
  }
  EXPECT_EQ(StoredProgress(), static_cast<int>(c.after));
}

// The record can move the stored progress forward. A top score of 1 skips the puzzle phase and
// stores CreateRoom; one owned piece completes the tutorial from either phase, and so does the
// completed flag. With none of these it begins at step 0 and the progress stays as stored.
INSTANTIATE_TEST_SUITE_P(
    Tutorial, TutorialStartTest,
    ::testing::Values(
        StartCase{"new", TutorialProgress::MainGamePlay, [](C_DBUser&) {}, true, 0, TutorialProgress::MainGamePlay},
        StartCase{"topScore", TutorialProgress::MainGamePlay, [](C_DBUser& u) { u.topScore = 1; }, true,
                  TowerTutorialBuilder::kCreateRoomStart, TutorialProgress::CreateRoom},
        StartCase{"ownsFurniture", TutorialProgress::MainGamePlay,
                  [](C_DBUser& u) { u.inventory.UpdateInventory(101, 1, {}, false); }, false, 0, TutorialProgress::Complete},
        StartCase{"ownsFurnitureInPhase2", TutorialProgress::CreateRoom,
                  [](C_DBUser& u) { u.inventory.UpdateInventory(203, 1, {}, false); }, false, 0, TutorialProgress::Complete},
        StartCase{"completedFlag", TutorialProgress::MainGamePlay, [](C_DBUser& u) { u.isCompletedTutorial = true; },
                  false, 0, TutorialProgress::Complete}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.what); });

TEST_F(TowerTutorialTest, TheFirstPhaseEndsAtThePuzzlesStartAndStoresCreateRoom) {
  StartWith(TutorialProgress::MainGamePlay);
  ASSERT_TRUE(TapIn(0, "tutorialNext"));
  ASSERT_TRUE(h.RunUntil([&] { return Shown(1); }));
  Shoot("tutorial_step.png", "BRISORA_TUTORIAL_PNG");
  // One tap has to do two things: end the phase, which hides the tutorial and stores CreateRoom,
  // and reach the start button underneath, which opens MainGameStart.
  ASSERT_TRUE(TapIn(1, "tutorialTapTarget")) << "the tap area lies over the start button";
  EXPECT_FALSE(tutorial->gameObject()->activeSelf());
  EXPECT_EQ(StoredProgress(), static_cast<int>(TutorialProgress::CreateRoom));
  EXPECT_TRUE(IsOpen("MainGameStart")) << "the start button got the tap";
  EXPECT_EQ(Events(), std::vector<std::string>{"tower_tutorial_Start"});
  // shown again (the lobby's next start), it begins the second phase
  UI_TutorialCanvas::ShowTutorial();
  EXPECT_TRUE(h.RunUntil([&] { return Shown(TowerTutorialBuilder::kCreateRoomStart); }));
}

TEST_F(TowerTutorialTest, TheSecondPhaseBuildsARoomThenBuysAndPlacesTheTutorialKind) {
  StartWith(TutorialProgress::CreateRoom);
  // Enough for both the room and the furniture, so no step of this phase stops for lack of coins.
  user().assetData.SetAssetAmount(AssetType::Coin, 50000);
  // Steps are counted from the phase's first one, so the test holds if the first phase gains or
  // loses steps.
  const int start = TowerTutorialBuilder::kCreateRoomStart;
  ASSERT_TRUE(TapIn(start, "tutorialTapTarget"));  // structure mode
  EXPECT_EQ(lobby->state(), InputState::EDIT_TOWER);
  ASSERT_TRUE(TapIn(start + 1, "tutorialTapTarget"));  // the add button of the lowest cell

  // the model rooms open on the lowest cell after the step's delay; the build button gets the tap
  const float shownAt = platform::Time::time();
  ASSERT_TRUE(h.RunUntil([&] { return Shown(start + 2); }));
  // The time was taken right after the tap on the add button. The delay is 0.8 seconds, and the
  // 0.02 allows for the clock moving in whole frames.
  EXPECT_GE(platform::Time::time() - shownAt, 0.8f - 0.02f) << "the step waits its delay";
  EXPECT_EQ(lobby->state(), InputState::EDIT_WAll);
  EXPECT_TRUE(lobby->tower().isEditingWall());
  ASSERT_TRUE(TapIn(start + 2, "tutorialTapTarget"));
  ASSERT_TRUE(TapIn(start + 3, "tutorialTapTarget"));  // the model room's confirm
  // Floor 0, side 0 is the lowest cell; its controller is null until a room stands there.
  ASSERT_TRUE(h.RunUntil([&] { return lobby->tower().GetGridController(0, 0) != nullptr; })) << "the room is built";
  ASSERT_TRUE(TapIn(start + 4, "tutorialTapTarget"));  // the new room's put icon

  // the room editor on the lowest cell and the store, the tutorial kind's effect covered
  auto* store = app.FindObjectOfType<UI_PopUp_Furniture>(true);
  ASSERT_TRUE(h.RunUntil([&] { return Shown(start + 5) && IsOpen(UI_PopUp_Furniture::kId); }));
  EXPECT_EQ(lobby->state(), InputState::EDIT_ROOM);
  EXPECT_EQ(lobby->editFloor(), 0);
  EXPECT_EQ(lobby->editSide(), 0);
  // Lets the store's slide come to rest, because the cover has to match the label's final place.
  h.Step(30);
  // World positions are compared, as the cover and the label belong to different parents.
  const auto cover = GameObject::Find("coverObject")->transform().position();
  const auto label = store->GetTutorialStoreItemElementEffectText()->transform().position();
  EXPECT_NEAR(cover.x, label.x, 1);
  EXPECT_NEAR(cover.y, label.y, 1);
  ASSERT_TRUE(TapIn(start + 5, "tutorialNext"));

  // buy: the price shown is the store entry's, paid where it is tested
  lobbytest::IntEvents bought(EVENT_TYPE::BUY_FURNITURE);
  ASSERT_TRUE(h.RunUntil([&] { return Shown(start + 6); }));
  Shoot("tutorial_buy.png", "BRISORA_TUTORIAL_BUY_PNG");
  // The wait for the step comes first because the label is looked up by name and used unchecked.
  // The text is then polled until it shows the store entry's price.
  ASSERT_TRUE(h.RunUntil([&] { return GameObject::Find("tutorialItemPriceText")->GetComponent<platform::ui::Label>()->text() == "300"; }));
  // Attached after the room was built, so the write counter sees the purchase and not the
  // building.
  auto document = std::make_unique<towertest::MemoryStore>(app);
  user().set_store(document.get());
  // The room may have cost coins, so the purchase is measured against the balance at this point
  // and not against 50000.
  const int coins = user().assetData.Amount(AssetType::Coin), owned = user().inventory.Owned(VarList::tutorialBuyItemId);
  ASSERT_TRUE(TapIn(start + 6, "tutorialBuy"));
  EXPECT_EQ(user().assetData.Amount(AssetType::Coin), coins - 300);
  EXPECT_EQ(user().inventory.Owned(VarList::tutorialBuyItemId), owned + 1);
  ASSERT_TRUE(h.RunUntil([&] { return Shown(start + 7); }));
  EXPECT_EQ(document->writes, 1) << "the piece, the achievements and the coins in one write";
  // Detached before the piece is placed and before the document is destroyed at the end of the
  // test.
  user().set_store(nullptr);
  EXPECT_EQ(bought.values, std::vector<int>{VarList::tutorialBuyItemId});

  // place: a piece of the kind in the edited room
  lobbytest::IntEvents created(EVENT_TYPE::CREATE_ITEM_IN_ROOM);
  // The store has to be gone first, so that it no longer lies over the edited room.
  ASSERT_TRUE(h.RunUntil([&] { return !IsOpen(UI_PopUp_Furniture::kId); }));
  ASSERT_TRUE(TapIn(start + 7, "tutorialThumbnail"));
  EXPECT_EQ(created.values, std::vector<int>{VarList::tutorialBuyItemId});
  const auto& items = lobby->editRoom().items();
  EXPECT_TRUE(std::any_of(items.begin(), items.end(), [](const auto& piece) { return piece.id() == VarList::tutorialBuyItemId; }));

  ASSERT_TRUE(TapIn(start + 8, "tutorialNext"));
  EXPECT_FALSE(tutorial->gameObject()->activeSelf());
  // Reads the setting itself, past the data manager. The default of -1 makes a key that was never
  // written fail the comparison.
  EXPECT_EQ(platform::data::Settings::Instance().GetInt(M_DataManager::kTutorialProgressKey, -1),
            static_cast<int>(TutorialProgress::Complete));
  // No start event is expected, since this run entered at the second phase.
  EXPECT_EQ(Events(), (std::vector<std::string>{"tower_tutorial_EditRoom", "tower_tutorial_PurchaseFurniture",
                                                "tower_tutorial_End"}));
}

TEST_F(TowerTutorialTest, ATutorialBuyThatIsShortPaysNothingAndLetsThePlayerOn) {
  StartWith(TutorialProgress::CreateRoom);
  // One coin less than the price of 300, the closest balance that must be refused.
  user().assetData.SetAssetAmount(AssetType::Coin, 299);
  // The earlier steps are passed by calling NextTutorial and not by tapping, so no room is built
  // here. The loop relies on those calls raising the index.
  const int buy = TowerTutorialBuilder::kCreateRoomStart + 6;
  while (tutorial->nowTutorialIndex < buy) tutorial->NextTutorial();
  // The label is checked for null first, because the step may not be on screen yet when the
  // polling begins.
  ASSERT_TRUE(h.RunUntil([&] { return GameObject::Find("tutorialItemPriceText") &&
                                      GameObject::Find("tutorialItemPriceText")->GetComponent<platform::ui::Label>()->text() == "300"; }));
  ASSERT_TRUE(TapIn(buy, "tutorialBuy"));
  EXPECT_EQ(user().assetData.Amount(AssetType::Coin), 299);
  EXPECT_EQ(user().inventory.Owned(VarList::tutorialBuyItemId), 0);
  EXPECT_TRUE(IsOpen("Assetless"));
  EXPECT_TRUE(finger.Tap("btnGoStore")) << "the dialog is reachable through the step";
  // After the refusal the step offers a way on without the piece; the next line checks that it
  // leads to the placing step.
  ASSERT_TRUE(TapIn(buy, "tutorialSkip"));
  EXPECT_TRUE(h.RunUntil([&] { return Shown(buy + 1); }));
}

TEST_F(TowerTutorialTest, TheHandPunchesTowardsItsDirectionOnceASecondWhileShown) {
  Start();
  GameObject* go = GameObject::Create("hand");
  // Created inactive so that direction and position are in place before the hand is first shown;
  // the swing is measured from x = 100.
  go->SetActive(false);
  auto* hand = go->AddComponent<UI_TutorialHandAnimation>();
  hand->moveDirection = MoveDirection::Left;
  go->transform().set_localPosition({100, 200, 0});
  go->SetActive(true);
  // Starting from reversed extremes, the first sample sets all four.
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  const float start = platform::Time::time();
  // The predicate samples the position each time it is asked and ends the wait after 2.5 seconds,
  // which covers more than two swings.
  h.RunUntil([&] {
    const auto p = go->transform().localPosition();
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    return platform::Time::time() - start > 2.5f;
  });
  // With a punch of 50 the hand must pass x = 75 and, with half a unit of slack, may not go below
  // 49.5. The swing back to the right has to stay smaller than that, and y must not move.
  EXPECT_LT(minX, 100 - UI_TutorialHandAnimation::kPunch / 2) << "towards the left";
  EXPECT_GE(minX, 100 - UI_TutorialHandAnimation::kPunch - 0.5f) << "at most 50";
  EXPECT_LT(maxX - 100, 100 - minX) << "the swing back is the smaller";
  EXPECT_NEAR(minY, 200, 0.5f);
  EXPECT_NEAR(maxY, 200, 0.5f);
  EXPECT_GT(platform::anim::KillTweens(&go->transform()), 0) << "still running after two seconds";
  go->SetActive(true);
  go->SetActive(false);
  EXPECT_EQ(platform::anim::KillTweens(&go->transform()), 0) << "hidden, it stops";
}

}  // namespace
