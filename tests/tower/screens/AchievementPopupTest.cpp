/*
 * Drives the achievement pop-up through simulated taps and checks what the player sees against
 * what the user data holds. A test first sets scores or VIP state, then opens the pop-up and waits
 * for the reveal, and only then looks up objects or taps. Objects are addressed by "parent/child"
 * paths, so the same child name can be used in every row.
 */
#include <gtest/gtest.h>

#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "tests/tower/screens/TowerScreensFixture.h"
#include "tower/core/achievements/UI_PopUp_AchievementList.h"
#include "tower/core/data/M_DataManager.h"

namespace {

using namespace brisora;

class AchievementPopupTest : public towertest::TowerScreensTest {
 protected:
  C_DBUser& user() { return M_DataManager::Instance()->dbUser; }
  // "parent/child": the child of the first active object named parent.
  platform::GameObject* At(const std::string& path) {
    // Without a slash the whole path is the parent name and the parent itself is returned. A
    // missing parent or child gives nullptr, which Shown reports as not visible.
    const size_t slash = path.find('/');
    platform::GameObject* parent = app.Find(path.substr(0, slash));
    if (!parent || slash == std::string::npos) return parent;
    platform::Transform* child = parent->transform().Find(path.substr(slash + 1));
    return child ? child->gameObject() : nullptr;
  }
  bool Shown(const std::string& path) {
    platform::GameObject* go = At(path);
    return go && go->activeInHierarchy();
  }
};

// With a top score of 700 and rewards taken up to 100, target 100 is complete, 500 is claimable
// and 900 is still open. The expected 50 % fits 700 lying halfway between 500 and 900: (700 - 500)
// / (900 - 500).
TEST_F(AchievementPopupTest, BestScoreTrackClaimsTheLowestOpenTargetOnce) {
  user().SetTopScore(700);
  user().SetGainedRewardScore(100);
  const int gems = user().assetData.Amount(AssetType::Gem);
  ASSERT_TRUE(finger.Tap("btnTowerAchievements"));
  ASSERT_TRUE(Revealed(UI_PopUp_AchievementList::kId));  // slid into place
  ASSERT_TRUE(h.RunUntil([&] { return Shown("bestScoreElement500/rewardButton"); }));
  EXPECT_TRUE(Shown("bestScoreElement100/rewardComplete"));
  EXPECT_TRUE(Shown("bestScoreElement900/rewardYet"));
  EXPECT_EQ(At("bestScoreElement900/rewardYet")->GetComponent<platform::ui::Label>()->text(), "50 %");
  EXPECT_TRUE(Shown("bestScoreElement900/topScoreText"));
  ASSERT_TRUE(finger.Tap(At("bestScoreElement500/rewardButton")));
  EXPECT_EQ(user().assetData.Amount(AssetType::Gem), gems + 10);
  EXPECT_EQ(user().gainedRewardScore, 500);
  EXPECT_FALSE(Shown("bestScoreElement500/rewardButton"));
  EXPECT_TRUE(Shown("bestScoreElement500/rewardComplete"));
  // The claim moved gainedRewardScore to 500, so a direct second claim of the same target must be
  // refused even without the button.
  EXPECT_FALSE(user().ClaimBestScoreReward(500));
}

TEST_F(AchievementPopupTest, RowRewardsPayCoinsOrGemsOnce) {
  struct Case {
    AchievementKind kind;
    int progress;
    AssetType paid;
    int amount;
  };
  // an Item reward pays gems
  const Case cases[] = {{AchievementKind::ClearQuest, 10, AssetType::Coin, 1000},
                        {AchievementKind::RedBlockSameTimePop, 5, AssetType::Gem, 3}};
  // VIP keeps the cover off the rows from the fourth on, so both kinds can be tapped wherever they
  // stand in the list.
  user().SetIsActiveVip(true);
  ASSERT_TRUE(finger.Tap("btnTowerAchievements"));
  ASSERT_TRUE(Revealed(UI_PopUp_AchievementList::kId));  // slid into place
  auto* popUp = app.FindObjectOfType<UI_PopUp_AchievementList>(true);
  for (const Case& c : cases) {
    M_DataManager::Instance()->catalog.Achievement(c.kind)->SetNowProcess(0, c.progress);
    // Progress is changed behind the open pop-up's back, so it has to redraw before the reward
    // button can be pressed.
    popUp->Redraw();
    const auto row = std::find_if(popUp->rows.begin(), popUp->rows.end(), [&](const auto& r) { return r.kind == c.kind; });
    ASSERT_NE(row, popUp->rows.end());
    const std::string button = row->go->name() + "/btnReward";
    const int before = user().assetData.Amount(c.paid);
    ASSERT_TRUE(finger.Tap(At(button)));
    EXPECT_EQ(user().assetData.Amount(c.paid), before + c.amount) << row->go->name();
    EXPECT_FALSE(At(button)->GetComponent<platform::ui::Button>()->interactable()) << row->go->name();
  }
}

TEST_F(AchievementPopupTest, RowsFromTheFourthAreCoveredWithoutVip) {
  user().SetIsActiveVip(false);
  ASSERT_TRUE(finger.Tap("btnTowerAchievements"));
  ASSERT_TRUE(Revealed(UI_PopUp_AchievementList::kId));  // slid into place
  auto* popUp = app.FindObjectOfType<UI_PopUp_AchievementList>(true);
  ASSERT_TRUE(finger.WaitFor("achievementRows"));
  // The index counts from zero, so rows 0 to 2 are free and row 3 is the first one covered.
  for (size_t i = 0; i < popUp->rows.size(); ++i)
    EXPECT_EQ(Shown(popUp->rows[i].go->name() + "/vipCover"), i >= 3) << i;
}

}  // namespace
