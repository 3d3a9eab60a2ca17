/*
 * Checks what a finished mini-game pays, first as plain arithmetic and then on the real result
 * screen. The table tests call static functions for coins, crystals, the advertisement multiple
 * and the split into flying icons, so they need no app. The screen tests open a scene inside a
 * simulated app, replace both random draws with fixed values and run the clock until coins arrive
 * or the screen reports that it has finished. They then compare the player's coins, the texts, the
 * recorded icon flights and the analytics trace, which must all tell the same story.
 */
#include <gtest/gtest.h>

#include "minigames/result/ArrangeBoxLogControl.h"
#include "minigames/result/MiniGameClearUI.h"
#include "minigames/result/MiniGameRewardAds.h"
#include "minigames/result/MiniGameRewardCounter.h"
#include "minigames/result/MiniGameRewardFly.h"
#include "minigames/result/PlumriseRewardCounter.h"
#include "minigames/result/ThreeSortRewardCounter.h"
#include "minigames/scene/MiniGameClearUIBuilder.h"
#include "platform/ads/SimAdMediation.h"
#include "records/online/LocalDataLoader.h"
#include "shop/wealth/WealthUIManager.h"
#include "tests/minigames/MiniGameKit.h"

namespace brisora {
namespace {

TEST(RewardTables, CoinsByScoreBandAndCrystalsFromAMillion) {
  struct Case {
    const char* game;
    int score;
    int coin;
    int crystal;
  };
  // Scores are taken right at the band edges: one point more than 9'999 lifts the coins from 69 to
  // 133. At a million the coins drop from 2166 to 1950, because crystals start there. Both games
  // reach a coin ceiling, 3000 and 2000, and crystals stand at 100 for 9 million as well as for 50
  // million.
  for (const Case c : {Case{"cat_match3", 9'999, 69, 0}, Case{"cat_match3", 10'000, 133, 0},
                       Case{"cat_match3", 999'999, 2166, 0}, Case{"cat_match3", 1'000'000, 1950, 20},
                       Case{"cat_match3", 2'500'000, 3000, 30}, Case{"cat_match3", 50'000'000, 3000, 100},
                       Case{"Plumrise", 0, 150, 0}, Case{"Plumrise", 199'999, 1833, 0},
                       Case{"Plumrise", 200'000, 2000, 0}, Case{"Plumrise", 9'000'000, 2000, 100}}) {
    auto table = MiniGameRewardCounter::ForGame(c.game);
    ASSERT_TRUE(table) << c.game;
    EXPECT_EQ(table->BaseCoin(c.score), c.coin) << c.game << " " << c.score;
    // Crystals depend on the score alone, so no game's table is involved.
    EXPECT_EQ(MiniGameRewardCounter::CrystalsFor(c.score), c.crystal) << c.score;
  }
  // An unknown game has no table, so callers must check for null before asking for coins.
  EXPECT_EQ(MiniGameRewardCounter::ForGame("other"), nullptr);
}

TEST(RewardTables, TheDrawMovesCoinsByUpToTenPercentTruncated) {
  // The change is what gets truncated, not the sum: 3 % of 25 is 0.75, which becomes 0 and leaves
  // 25. Truncating 24.25 would have given 24.
  EXPECT_EQ(MiniGameRewardCounter::Adjust(25, -3), 25);
  EXPECT_EQ(MiniGameRewardCounter::Adjust(200, 10), 220);
  EXPECT_EQ(MiniGameRewardCounter::Adjust(200, -10), 180);
  EXPECT_EQ(MiniGameRewardCounter::Adjust(69, 0), 69);
}

TEST(RewardAds, TheMultipleFollowsTheDraw) {
  // Each band includes its lower edge: 0.349 still doubles while 0.35 triples. The bands end below
  // 1, so a draw of exactly 1.0 falls back to 2.
  for (auto [r, multiple] : {std::pair{0.0f, 2}, std::pair{0.349f, 2}, std::pair{0.35f, 3}, std::pair{0.7f, 4},
                             std::pair{0.9f, 5}, std::pair{1.0f, 2}})
    EXPECT_EQ(MiniGameRewardAds::MultipleFor(r), multiple) << r;
  EXPECT_EQ(MiniGameRewardAds::GetAddCoinText(12345), "(+12,345)");
}

TEST(RewardFly, UpToFiftyIconsOfOneThenFiftyOfAnEqualShare) {
  using I = MiniGameRewardFly::Icons;
  // Above fifty the share is a whole division: 120 / 50 gives 2 and 240 / 50 gives 4. The
  // remainder is not shown by the icons, which are a display and not the payment. Zero and
  // negative amounts give no icons.
  for (auto [amount, icons] : {std::pair{0, I{}}, std::pair{-5, I{}}, std::pair{1, I{1, 1}}, std::pair{50, I{50, 1}},
                               std::pair{51, I{50, 1}}, std::pair{120, I{50, 2}}, std::pair{240, I{50, 4}}})
    EXPECT_EQ(MiniGameRewardFly::IconsFor(amount), icons) << amount;
}

// The result screen on its own, in the colour-sort game's name, its draws fixed.
class ResultScreen : public testkit::MiniGameKit {
 protected:
  // Opens the screen and fixes its draws before handing the app back. No tick is asked for between
  // activating the screen and returning, so a test can still read the coins from before the
  // payment.
  platform::App& ShowResult(int score, float multipleDraw, int percent = 0) {
    platform::App& app = Player();
    {
      platform::App::Scope s(app);
      // The callback runs when the scene is opened, not here, and it is what fills ui. Everything
      // below that uses ui therefore has to follow Open.
      app.scenes().Register("Result", [this](platform::Scene&) {
        auto* log = platform::GameObject::Create("PlayLog")->AddComponent<ArrangeBoxLogControl>();
        ui = MiniGameClearUIBuilder::Build(&Move, MiniGameType::THREE_SORT, "cat_match3", log);
      });
    }
    EXPECT_TRUE(Open(app, "Result"));
    platform::App::Scope s(app);
    ui->gameObject()->SetActive(true);
    ui->miniGameRewardAds.get()->drawValue = [multipleDraw] { return multipleDraw; };
    ui->SetScore(score);
    ui->RewardCounter()->drawPercent = [percent] { return percent; };
    WealthUIManager* display = WealthUIManager::Instance();
    // EXPECT does not leave the function, and ASSERT cannot be used in one that returns a value,
    // so the pointer is tested again before use.
    EXPECT_TRUE(display);
    if (display)
      display->startWealthEffectCallback.Add(ui, [this, display](WealthType type) {
        flights.push_back({type, display->curSpawnCoin()});
      });
    return app;
  }
  int Coins(platform::App& app) { return Data(app).coin; }
  // Null until ShowResult has opened the scene.
  MiniGameClearUI* ui = nullptr;
  // Each fly-to-counter start: its kind and the coin icons then on their way.
  std::vector<std::pair<WealthType, int>> flights;
};

TEST_F(ResultScreen, PaysOnceBeforeTheButtonsAndKeepsTheBest) {
  platform::App& app = ShowResult(9'999, 0.5f);
  const int before = Coins(app);
  // Stops at the first change of the balance, so the next checks see the moment of payment, before
  // the count-up is over.
  ASSERT_TRUE(h.RunUntil([&] { return Coins(app) != before; }, 600));
  EXPECT_EQ(Coins(app), before + 69);
  EXPECT_EQ(app.Find("toListButton"), nullptr) << "the buttons come after the count-up";
  ASSERT_TRUE(h.RunUntil([&] { return ui->Finished(); }, 600));
  // Read a second time after the finish, to catch a payment repeated by the end of the count-up.
  EXPECT_EQ(Coins(app), before + 69) << "paid once";
  const std::vector<std::pair<WealthType, int>> oneFlight = {{WealthType::COIN, 50}};
  EXPECT_EQ(flights, oneFlight) << "69 coins fly as 50 icons; no crystals, none fly";
  EXPECT_EQ(Text(app, "scoreText"), "9,999");
  EXPECT_EQ(Text(app, "coinText"), "69");
  EXPECT_EQ(Text(app, "bestScoreText"), "9,999");
  {
    platform::App::Scope s(app);
    // The best score must also reach the stored data, not just the label.
    EXPECT_EQ(LocalDataLoader::Instance().GetLocalIntigerData("miniGameBestScoreThreeSort"), 9'999);
  }
  ASSERT_TRUE(Tap(app, "toListButton"));
  EXPECT_TRUE(h.RunUntil([&] { return InScene(app, "MiniGameList"); }, 30));
}

TEST_F(ResultScreen, AWatchedAdvertisementPaysTheMultipleOnceAndIsLogged) {
  platform::App& app = ShowResult(10'000, 0.5f, -10);  // 133 coins less 10 %: 120, x3
  ASSERT_TRUE(h.RunUntil([&] { return ui->Finished(); }, 600));
  const int before = Coins(app);
  auto& ads = platform::ads::SimAdMediation::Of(app);
  ads.SetVideoSeconds(0.5);
  // The outcome is queued before the button is tapped, so it is already waiting when the
  // advertisement is asked for.
  ads.QueueRewardedOutcome(platform::ads::RewardedOutcome::Completed);
  ASSERT_TRUE(Tap(app, "rewardAdsButton"));
  ASSERT_TRUE(Tap(app, kYes, 60));
  ASSERT_TRUE(h.RunUntil([&] { return Coins(app) != before; }, 600));
  // A draw of 0.5 lies in the band for 3. The first 120 coins are already paid, so the
  // advertisement adds the other two shares: 120 * 3 - 120 = 240.
  EXPECT_EQ(Coins(app), before + 240);
  EXPECT_EQ(Text(app, "coinText"), "120(+240)");
  EXPECT_EQ(app.Find("rewardAdsButton"), nullptr) << "once per result";
  ASSERT_EQ(flights.size(), 2u) << "the reward's coins, then the advertisement's";
  EXPECT_EQ(flights[1].first, WealthType::COIN);
  const auto watched = app.trace().Matching("analytics show_reward_ads");
  ASSERT_EQ(watched.size(), 1u);
  EXPECT_NE(watched[0].find(R"("reward_n_times":3)"), std::string::npos) << watched[0];
  ASSERT_TRUE(Tap(app, "toListButton"));
  const auto logged = app.trace().Matching("analytics reward_minigame");
  ASSERT_EQ(logged.size(), 1u);
  // The logged coins are the base reward of 120 without the advertisement's 240; the multiple is a
  // field of its own.
  EXPECT_NE(logged[0].find(R"("get_coin":120)"), std::string::npos) << logged[0];
  EXPECT_NE(logged[0].find(R"("reward_n_times":3)"), std::string::npos) << "the multiple paid: " << logged[0];
}

}  // namespace
}  // namespace brisora
