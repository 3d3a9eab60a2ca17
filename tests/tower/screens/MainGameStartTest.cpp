/*
 * Plays the start dialog as a user would: open it, read its texts, switch to the skill page and
 * press start. Hearts, furniture and scores are written to the shared user data before opening,
 * and the labels are read once the dialog has been revealed. Starting the game is replaced by a
 * counter, so the tests can tell one start from none or two. Lookups by name find active objects
 * only, so pointers to parts that will be hidden are taken while they still show.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "tests/tower/screens/TowerScreensFixture.h"
#include "tower/core/data/M_DataManager.h"
#include "tower/core/dialogs/UI_PopUp_MainGameStart.h"
#include "tower/core/popup/S_PopUpController.h"
#include "tower/core/widgets/AssetBarInput.h"

namespace {

using namespace brisora;

class MainGameStartTest : public towertest::TowerScreensTest {
 protected:
  C_AssetData& assets() { return M_DataManager::Instance()->dbUser.assetData; }
  UI_PopUp_MainGameStart* popUp() { return app.FindObjectOfType<UI_PopUp_MainGameStart>(true); }
  bool IsOpen() { return S_PopUpController::Instance()->IsNowOpen(UI_PopUp_MainGameStart::kId); }
  std::string Text(const char* name) { return app.Find(name)->GetComponent<platform::ui::Label>()->text(); }
  // The product of both axes is 0 as soon as one axis is flat, and it is 1 for a part at its
  // normal size. The named object must be active, since the result of the lookup is used
  // unchecked.
  float Scale(const char* name) {
    const platform::Vector3 s = app.Find(name)->transform().localScale();
    return s.x * s.y;
  }
  // Opens the dialog and waits until its parts have grown in.
  void Open() {
    ASSERT_TRUE(finger.Tap("btnTowerStart"));
    ASSERT_TRUE(finger.WaitFor("btnGameStart"));
    // The counter is installed before any test can press start. A failed ASSERT in here leaves
    // only this helper, not the test that called it.
    popUp()->startGame = [this] { ++starts; };
    ASSERT_TRUE(Revealed(UI_PopUp_MainGameStart::kId));
  }
  int starts = 0;
};

TEST_F(MainGameStartTest, PartsGrowInOneAfterTheOtherOnEveryOpening) {
  const std::vector<const char*> order = {"header", "btnClose", "rewardPanelTopLine", "rewardPanelTopImage",
                                          "rewardPanelBackImage", "rewardPanelCoinImage", "rewardPanelKeyBackEffect",
                                          "highScoreHeaderText", "highScoreValueText", "highScoreBonusHeaderText",
                                          "highScoreBonusDescriptionText", "highScoreBonusValueText", "startContentText",
                                          "btnSkill", "btnGameStart"};
  // The second round shows that closing resets the parts; without that they would be visible from
  // the first frame and the order would be lost.
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    ASSERT_TRUE(finger.Tap("btnTowerStart"));
    std::map<std::string, int> firstSeen;
    int frame = 0;
    ASSERT_TRUE(h.RunUntil([&] {
      ++frame;
      for (const char* part : order)
        if (!firstSeen.count(part) && app.Find(part) && Scale(part) > 0) firstSeen[part] = frame;
      return firstSeen.size() == order.size();
    }));
    // The comparison is strict, so two neighbours appearing in the same frame fail as well.
    for (size_t i = 1; i < order.size(); ++i)
      EXPECT_LT(firstSeen[order[i - 1]], firstSeen[order[i]]) << order[i - 1] << " before " << order[i];
    ASSERT_TRUE(Revealed(UI_PopUp_MainGameStart::kId));
    for (const char* part : order) EXPECT_FLOAT_EQ(Scale(part), 1) << part;
    // Taken before closing, because the button can no longer be found by name once the dialog is
    // inactive.
    platform::GameObject* start = app.Find("btnGameStart");
    S_PopUpController::Instance()->ClosePopUp(UI_PopUp_MainGameStart::kId);
    ASSERT_TRUE(h.RunUntil([&] { return !popUp()->gameObject()->activeSelf(); }));
    EXPECT_FLOAT_EQ(start->transform().localScale().x, 0) << "hidden again for the next opening";
  }
}

TEST_F(MainGameStartTest, BonusesAddTheFurnitureSkillsAndTheExtraItems) {
  M_DataManager* data = M_DataManager::Instance();
  auto& catalog = data->itemStaticInfo();
  // Writes straight into the data manager's catalogue, as catalog is a reference. The effect
  // counts once per owned piece.
  auto piece = [&](int id, SkillType skill, int effect) {
    C_ItemStaticInfo info;
    info.id = id;
    info.skillType = skill;
    info.skillEffect = effect;
    catalog[id] = info;
  };
  piece(9001, SkillType::AddScore_RedBlock, 5);
  piece(9002, SkillType::AddScore_RedBlock, 3);
  piece(9003, SkillType::AddMove, 7);
  piece(9004, SkillType::AddScore_RemainBlock, 7);
  piece(9005, SkillType::AddItem_BlockShuffle, 2);
  struct Case {
    std::map<int, int> owned;
    std::map<ItemType, int> extra;
    int topScore;
    const char *red, *blue, *shuffle, *refill, *best, *bonus;
  };
  // In the second case red is 2 x 5 + 1 x 3 = 13, while the AddMove and RemainBlock pieces must
  // not leak into the block bonuses. The score bonus is a tenth rounded down, so 12345 gives 1,234
  // and 999 gives 99. In the third case shuffle is 3 x 2 from furniture plus 1 extra, 7 in all.
  const Case cases[] = {
      {{}, {}, 0, "+0", "+0", "0", "0", "0", "0"},
      {{{9001, 2}, {9002, 1}, {9003, 4}, {9004, 1}}, {}, 12345, "+13", "+0", "0", "0", "12,345", "1,234"},
      {{{9005, 3}}, {{ItemType::BlockShuffle, 1}, {ItemType::Refill, 2}}, 999, "+0", "+0", "7", "2", "999", "99"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.best);
    data->dbUser.inventory.haveItemCount = c.owned;
    data->dbUser.addItemCount.addictionalCount = c.extra;
    data->dbUser.SetTopScore(c.topScore);
    Open();
    EXPECT_EQ(Text("blockBonusText0"), c.red);
    EXPECT_EQ(Text("blockBonusText1"), c.blue);
    EXPECT_EQ(Text("itemCountText2"), c.shuffle);
    EXPECT_EQ(Text("itemCountText4"), c.refill);
    EXPECT_EQ(Text("highScoreValueText"), c.best);
    EXPECT_EQ(Text("highScoreBonusValueText"), c.bonus);
    S_PopUpController::Instance()->ClosePopUp(UI_PopUp_MainGameStart::kId);
    // Gives the dialog time to close before the next case opens it again with new data.
    h.StepSeconds(0.5);
  }
}

TEST_F(MainGameStartTest, TheSkillPageSlidesInAndBack) {
  Open();
  platform::GameObject* skill = app.Find("btnSkill");
  // The position is relative to the anchor: 0 is in place, above 0 waits on the right and below 0
  // has left on the left.
  auto x = [&](const char* name) { return app.Find(name)->GetComponent<platform::ui::RectTransform>()->anchoredPosition().x; };
  EXPECT_GT(x("skillContent"), 0) << "waits beside the window";
  ASSERT_TRUE(finger.Tap("btnSkill"));
  ASSERT_TRUE(h.RunUntil([&] { return x("skillContent") == 0; }));
  EXPECT_LT(x("startContent"), 0);
  EXPECT_FALSE(skill->activeSelf());
  // The back button is looked up only now, when the skill page is in place, and kept because it is
  // inactive at the end.
  platform::GameObject* back = app.Find("btnSkillBack");
  ASSERT_TRUE(finger.Tap(back));
  ASSERT_TRUE(h.RunUntil([&] { return x("startContent") == 0; }));
  EXPECT_GT(x("skillContent"), 0);
  EXPECT_TRUE(skill->activeSelf());
  EXPECT_FALSE(back->activeSelf());
}

TEST_F(MainGameStartTest, ADoublePressSpendsOneHeartAndTheShowEndsInTheGame) {
  // Two hearts are needed for this check: with just one, a second charge would have nothing left
  // to take and could go unnoticed.
  assets().SetAssetAmount(AssetType::Heart, 2);
  std::vector<bool> fades;
  AssetBarInput::Of(app).fadeTopAsset = [&](bool isActive, float) { fades.push_back(isActive); };
  Open();
  platform::GameObject* start = app.Find("btnGameStart");
  ASSERT_TRUE(finger.Tap(start));
  EXPECT_EQ(assets().Amount(AssetType::Heart), 1);
  EXPECT_FALSE(AssetBarInput::Of(app).isTouchPossible) << "the currency bar is off from the accepted start";
  ASSERT_TRUE(finger.Tap(start));  // again, before the heart is stored
  ASSERT_TRUE(h.RunUntil([&] { return popUp()->isStarted; }));
  ASSERT_TRUE(h.RunUntil([&] { return app.Find("heartObject") != nullptr; }));
  ASSERT_TRUE(finger.Tap("btnClose"));
  EXPECT_TRUE(IsOpen()) << "closing is ignored once the start show runs";
  ASSERT_TRUE(h.RunUntil([&] { return starts > 0; }));
  // Exactly one entry is expected, so the bar must be faded out once and not be faded in again
  // during the show.
  EXPECT_EQ(fades, std::vector<bool>{false});
  EXPECT_FLOAT_EQ(Scale("btnGameStart"), 0) << "the button vanished before the game";
  // Runs on after the first start, so that a late second start from the repeated press would be
  // counted.
  h.Step(5);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(assets().Amount(AssetType::Heart), 1);
  EXPECT_FALSE(S_PopUpController::Instance()->IsNowOpen(UI_PopUp_MainGameStart::kBuyHeartId));
}

// A refused start must leave everything usable: the bar stays touchable, no game starts and the
// heart count does not drop below 0.
TEST_F(MainGameStartTest, NoHeartOpensBuyHeartAndLeavesTheBarOn) {
  assets().SetAssetAmount(AssetType::Heart, 0);
  Open();
  ASSERT_TRUE(finger.Tap("btnGameStart"));
  EXPECT_TRUE(S_PopUpController::Instance()->IsNowOpen(UI_PopUp_MainGameStart::kBuyHeartId));
  EXPECT_EQ(starts, 0);
  EXPECT_EQ(assets().Amount(AssetType::Heart), 0);
  EXPECT_TRUE(AssetBarInput::Of(app).isTouchPossible);
}

}  // namespace
