/*
 * Plays the ranking dialog over seeded nodes: how its rows appear over several frames, how the
 * daily country reward is paid, and how its gift picture moves. Nodes seeded before the lobby
 * button is tapped reach the dialog through its own source; a test that wants to choose the moment
 * hands a node straight to the parse methods. Rows are added frame by frame, so the tests step
 * until the expected number is shown before they look at the list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/device/Device.h"
#include "platform/device/SimDevice.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "tests/tower/screens/TowerScreensFixture.h"
#include "tower/core/data/M_DataManager.h"
#include "tower/core/rankings/UI_PopUp_Ranking.h"

namespace {

using namespace brisora;
using towertest::Json;
using List = UI_PopUp_Ranking::List;

class RankingPopupTest : public towertest::TowerScreensTest {
 protected:
  UI_PopUp_Ranking* popUp() { return app.FindObjectOfType<UI_PopUp_Ranking>(true); }
  // Scores fall by one from 1000, so "P0" is first and the order expected is the order of the
  // numbers.
  void SeedPlayers(int count) {
    Json node = Json::object();
    for (int i = 0; i < count; ++i) node["uid" + std::to_string(i)] = {{"name", "P" + std::to_string(i)}, {"best", 1000 - i}};
    seeded->nodes[RankingSource::PersonalPath()] = node;
  }
  // "US" is placed fourth on purpose: the reward test expects that place and its 2000 coins. "FR"
  // adds a fifth row below it.
  void SeedCountries() {
    seeded->nodes[RankingSource::CountryScorePath()] = Json::parse(
        R"({"KR":{"score":"9000000"},"JP":{"score":"8000000"},"BR":{"score":"7000000"},"US":{"score":"6000000"},
            "FR":{"score":"100"}})");
  }
  // A label that is gone reads as "?", which fails the comparison instead of dereferencing an
  // empty pointer.
  std::string Text(const platform::Weak<platform::ui::Label>& label) { return label ? label->text() : "?"; }
  int Coins() { return M_DataManager::Instance()->dbUser.assetData.Amount(AssetType::Coin); }
};

TEST_F(RankingPopupTest, RowsComeAtMostElevenAFrame) {
  SeedPlayers(30);
  ASSERT_TRUE(finger.Tap("btnTowerRanking"));
  UI_PopUp_Ranking* p = popUp();
  size_t last = 0;
  int growingFrames = 0;
  ASSERT_TRUE(h.RunUntil([&] {
    const size_t now = p->RowsShown(List::Personal);
    // Both counts are unsigned, so a list that shrank would wrap to a huge difference and fail
    // here too.
    EXPECT_LE(now - last, static_cast<size_t>(UI_PopUp_Ranking::kRowsPerFrame));
    growingFrames += now > last;
    last = now;
    return now == 30;
  }));
  // At most eleven rows a frame means 30 rows need at least three frames, as in 11 + 11 + 8.
  EXPECT_GE(growingFrames, 3);
  EXPECT_EQ(p->Row(List::Personal, 0)->transform().Find("nameText")->gameObject()->GetComponent<platform::ui::Label>()->text(), "P0");
}

TEST_F(RankingPopupTest, TwoParsesCloseTogetherListTheRowsOnce) {
  SeedPlayers(20);
  ASSERT_TRUE(finger.Tap("btnTowerRanking"));
  ASSERT_TRUE(Revealed(UI_PopUp_Ranking::kId));  // slid into place
  UI_PopUp_Ranking* p = popUp();
  const Json node = seeded->nodes[RankingSource::PersonalPath()];
  p->ParseRanking(node);
  // The second parse comes before any frame has passed, while the rows of the first are still to
  // be listed; it has to replace them, not add to them.
  p->ParseRanking(node);
  ASSERT_TRUE(h.RunUntil([&] { return p->RowsShown(List::Personal) == 20; }));
  // Extra frames for rows of the first parse that might still arrive after the count reached 20.
  for (int i = 0; i < 5; ++i) h.Step();
  EXPECT_EQ(p->RowsShown(List::Personal), 20u);
  // Counts the objects in the list as well, since leftover rows could be on screen without being
  // part of RowsShown.
  EXPECT_EQ(ActiveChildren(p->lists[0].content.get()), 20);
}

TEST_F(RankingPopupTest, CountryRewardWaitsForItsAmountAndPaysOnce) {
  const int coins = Coins();
  ASSERT_TRUE(finger.Tap("btnTowerRanking"));
  ASSERT_TRUE(Revealed(UI_PopUp_Ranking::kId));  // slid into place
  ASSERT_TRUE(finger.Tap("tab2"));
  UI_PopUp_Ranking* p = popUp();
  // No countries were seeded before opening, so the place, and with it the amount, is still open.
  EXPECT_FALSE(p->countryScoreRewardButton->interactable());  // no amount known yet
  SeedCountries();
  p->ParseCountryScoreRanking(seeded->nodes[RankingSource::CountryScorePath()]);
  ASSERT_TRUE(h.RunUntil([&] { return p->RowsShown(List::CountryScore) == 5; }));
  EXPECT_EQ(p->myCountryRanking, 4);  // "US", the country with no location answer
  EXPECT_EQ(Text(p->countryScoreMyRewardAmountText), "2000");
  // The top score 9000000 has seven digits and is shortened to thousands.
  EXPECT_EQ(p->Row(List::CountryScore, 0)->transform().Find("scoreText")->gameObject()->GetComponent<platform::ui::Label>()->text(), "9000K");
  ASSERT_TRUE(p->countryScoreRewardButton->interactable());
  ASSERT_TRUE(finger.Tap("btnCountryReward"));
  EXPECT_EQ(Coins(), coins + 2000);
  EXPECT_TRUE(M_DataManager::Instance()->dbUser.countryRewardData.IsGainedRewardToday());
  EXPECT_FALSE(p->countryScoreRewardButton->interactable());
  // Called directly, past the disabled button, to show that the day's claim itself is remembered
  // and not just the button state.
  p->ClickCountryScoreReward();  // even a press that reaches it
  EXPECT_EQ(Coins(), coins + 2000);
}

TEST_F(RankingPopupTest, OfflineClaimShowsTheNoInternetPanelUntilReachable) {
  SeedCountries();
  ASSERT_TRUE(finger.Tap("btnTowerRanking"));
  ASSERT_TRUE(Revealed(UI_PopUp_Ranking::kId));  // slid into place
  ASSERT_TRUE(finger.Tap("tab2"));
  UI_PopUp_Ranking* p = popUp();
  // The list has to arrive while the device is still online, so that the claim is the one step
  // that meets the lost connection.
  ASSERT_TRUE(h.RunUntil([&] { return p->countryScoreRewardButton->interactable(); }));
  auto& device = static_cast<platform::device::SimDevice&>(platform::device::Device::Instance());
  device.SetReachability(platform::device::Reachability::NotReachable);
  const int coins = Coins();
  ASSERT_TRUE(finger.Tap("btnCountryReward"));
  EXPECT_EQ(Coins(), coins);
  platform::GameObject* panel = platform::GameObject::Find("loadingPanel");
  ASSERT_TRUE(panel);
  // The panel must stay up for as long as the connection is away, not merely flash.
  for (int i = 0; i < 30; ++i) h.Step();
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_TRUE(platform::GameObject::Find("noInternetText")->activeSelf());
  device.SetReachability(platform::device::Reachability::ViaLAN);
  ASSERT_TRUE(h.RunUntil([&] { return !panel->activeSelf(); }));
  // Coming back online closes the panel but does not carry out the earlier claim; the coins are
  // unchanged.
  EXPECT_EQ(Coins(), coins);
}

// The reward's gift: turned to 8 degrees on opening, punched every 2 s, over a turning background.
TEST_F(RankingPopupTest, TheRewardGiftWobblesOverItsTurningBackground) {
  ASSERT_TRUE(finger.Tap("btnTowerRanking"));
  UI_PopUp_Ranking* p = popUp();
  platform::Transform& gift = p->giftImageTrans->transform();
  platform::Transform& back = p->giftBackground->transform();
  EXPECT_FLOAT_EQ(gift.localEulerAngles().z, 8);
  const float backAngle = back.localEulerAngles().z;
  int frames = 0;
  ASSERT_TRUE(h.RunUntil([&] {
    ++frames;
    // More than half a degree away from the resting 8 counts as the first punch.
    return std::abs(gift.localEulerAngles().z - 8) > 0.5f;
  }));
  // Turns the pause into frames at 60 a second, less one for the frame in which the dialog opened.
  EXPECT_GE(frames, static_cast<int>(UI_PopUp_Ranking::kGiftWobbleSeconds * 60) - 1) << "still until the first punch";
  EXPECT_NE(back.localEulerAngles().z, backAngle);
}

}  // namespace
