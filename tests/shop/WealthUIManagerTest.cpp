// The currency display: icons fly to their counter, the counter follows the arrivals and ends on the
// player's true total, one end per kind however many effects overlap, and a scene change counts the
// icons in flight out.

#include "shop/wealth/WealthUIManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/display/UIManager.h"
#include "app/widgets/UiKit.h"
#include "online/player/User.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "shop/wealth/IconLoader.h"
#include "shop/wealth/WealthDisplayBuilder.h"
#include "shop/wealth/WealthUI.h"
#include "shop/wealth/WealthUIPanel.h"
#include "tests/shop/ShopKit.h"

namespace {

using namespace brisora;
using platform::App;

constexpr platform::Vector2 kFrom{540, 600};

// A test calls WithCounters, then Started, and then starts effects on the display. The ends
// reported by the display collect in ends_, which both the waits and the final checks read.
class WealthUIManagerTest : public testkit::ShopKit {
 protected:
  // A player in a scene with counters (kept shown when `always`), `coins` coins.
  App& WithCounters(int coins, bool always) {
    App& app = Player(coins, 0);
    App::Scope s(app);
    // `always` is captured by value, because the builder runs after this function has returned and
    // again on each later load of the scene.
    app.scenes().Register("Counters", [always](platform::Scene&) {
      platform::GameObject* canvas = UiKit::Canvas("CountersCanvas", nullptr, 0);
      WealthDisplayBuilder::AddCounters(canvas, always);
    });
    app.scenes().LoadScene("Counters");
    return app;
  }
  // The scene may not be up when WithCounters returns, so this waits for the counter to be
  // registered with the display before listening for ends.
  void Started(App& app) {
    EXPECT_TRUE(Until(app, [] { return WealthUIManager::Instance()->CoinUIPanel() != nullptr; }, 20));
    App::Scope s(app);
    ends_.clear();
    WealthUIManager::Instance()->endWeathEffectCallback.Add([this](WealthType t) { ends_.push_back(t); });
  }
  static WealthUIManager& Display() { return *WealthUIManager::Instance(); }
  static std::string CoinText(App& app) {
    App::Scope s(app);
    return Display().CoinUIPanel()->txt_wealth->text();
  }
  // Steps until the coin effect ends, keeping each new number the counter showed.
  std::vector<std::string> CoinNumbersUntilEnd(App& app) {
    std::vector<std::string> shown;
    Until(app, [&] {
      const std::string t = Display().CoinUIPanel()->txt_wealth->text();
      // Only changes are kept. The text is read before the end is checked, so the number shown
      // when the effect ends is still recorded.
      if (shown.empty() || shown.back() != t) shown.push_back(t);
      return !ends_.empty();
    }, 400);
    return shown;
  }
  std::vector<WealthType> ends_;
};

// Follows one effect of five icons worth 10 each. The player really gains 57, so the icons account
// for 1050 while the true total is 1057, and the two can be told apart.
TEST_F(WealthUIManagerTest, CoinsFlyAndTheCounterClimbsPerArrivalThenShowsTheTrueTotal) {
  App& app = WithCounters(1000, true);
  Started(app);
  {
    App::Scope s(app);
    // A fixed seed makes the random part of the flight the same on each run, and with it which
    // icons land together.
    app.random().Seed(5);
    User::Instance()->AddCoin(57);  // more than the icons carry: the end shows the total
    Display().GetCoin(kFrom, TransformViewType::SCREEN, 5, 10, false);
    EXPECT_EQ(Display().curSpawnCoin(), 5);
    EXPECT_EQ(Display().PoolSize(WealthType::COIN), 5u);
  }
  const std::vector<std::string> shown = CoinNumbersUntilEnd(app);
  // Icons landing in one frame show together; every number before the end is 1000 + 10 per icon.
  ASSERT_GE(shown.size(), 3u);
  EXPECT_EQ(shown.front(), "1000");
  EXPECT_EQ(shown.back(), "1057");
  // The first and the last number are left out: the first is the old total and the last the true
  // one, which is not a multiple of 10 above 1000.
  for (size_t i = 1; i + 1 < shown.size(); ++i) {
    const int v = std::stoi(shown[i]);
    EXPECT_EQ((v - 1000) % 10, 0) << v;
    EXPECT_GT(v, std::stoi(shown[i - 1]));
    EXPECT_LE(v, 1050);
  }
  EXPECT_EQ(shown[shown.size() - 2], "1040") << "the last arrival shows the total instead of 1050";
  EXPECT_EQ(ends_, std::vector<WealthType>{WealthType::COIN});
  // A few more frames, in which a second end for the same effect would show up.
  h.Step(5);
  EXPECT_EQ(ends_.size(), 1u);
  App::Scope s(app);
  EXPECT_EQ(Display().curSpawnCoin(), 0);
  // The pool is reused: a second effect makes no new icons.
  Display().GetCoin(kFrom, TransformViewType::SCREEN, 5, 10, false);
  EXPECT_EQ(Display().PoolSize(WealthType::COIN), 5u);
}

TEST_F(WealthUIManagerTest, OverlappingEffectsEndOnceAfterTheLastIcon) {
  App& app = WithCounters(0, true);
  Started(app);
  {
    App::Scope s(app);
    User::Instance()->AddCoin(80);
    Display().GetCoin(kFrom, TransformViewType::SCREEN, 5, 10, false);
    // Started while the first five icons are still in flight, so none can be reused and the pool
    // grows to 8. The counter of icons in flight is shared, which is why only the last of the
    // eight ends the effect.
    Display().GetCoin({100, 300}, TransformViewType::SCREEN, 3, 10, false);
    EXPECT_EQ(Display().curSpawnCoin(), 8);
    EXPECT_EQ(Display().PoolSize(WealthType::COIN), 8u);
  }
  ASSERT_TRUE(Until(app, [&] { return !ends_.empty(); }, 400));
  App::Scope s(app);
  EXPECT_EQ(ends_.size(), 1u);
  EXPECT_EQ(Display().curSpawnCoin(), 0);
  EXPECT_EQ(Display().CoinUIPanel()->txt_wealth->text(), "80");
}

// The counter is hidden at first. An effect without icons brings it in but has no arrival to end
// it, so it stays until the following effect of two icons ends.
TEST_F(WealthUIManagerTest, HiddenCounterFadesInForAnEffectAndOutAfterIt) {
  App& app = WithCounters(40, false);
  Started(app);
  auto shown = [&app] {
    App::Scope s(app);
    return Display().CoinUIPanel()->gameObject()->activeSelf();
  };
  EXPECT_FALSE(shown());
  {
    App::Scope s(app);
    Display().GetCoin(kFrom, TransformViewType::SCREEN, 0, 10, false);
  }
  h.Step(2);
  EXPECT_TRUE(shown()) << "no icons: it fades in and waits for a later end";
  EXPECT_TRUE(ends_.empty());
  {
    App::Scope s(app);
    Display().GetCoin(kFrom, TransformViewType::SCREEN, 2, 10, false);
  }
  ASSERT_TRUE(Until(app, [&] { return !ends_.empty(); }, 400));
  EXPECT_TRUE(shown());
  // The fade-out begins after the end and takes its time, so up to 480 frames are allowed.
  EXPECT_TRUE(Until(app, [&] { return !shown(); }, 60 * 8)) << "gone after the fade-out";
}

TEST_F(WealthUIManagerTest, SceneChangeCountsTheIconsInFlightOut) {
  App& app = WithCounters(0, true);
  Started(app);
  {
    App::Scope s(app);
    Display().GetCoin(kFrom, TransformViewType::SCREEN, 6, 10, false);
    Display().GetCrystal(kFrom, TransformViewType::SCREEN, 2, 10, false);
    // Loaded in the same step as the effects start, so all eight icons are still on their way when
    // the scene goes.
    app.scenes().LoadScene("Counters");
  }
  h.Step(2);
  App::Scope s(app);
  EXPECT_EQ(Display().curSpawnCoin(), 0);
  EXPECT_EQ(Display().curSpawnCrystal(), 0);
  // Each kind reports one end even though its icons never arrived, so code waiting for the end is
  // not left hanging.
  EXPECT_EQ(ends_, (std::vector<WealthType>{WealthType::COIN, WealthType::CRYSTAL}));
  for (WealthType type : {WealthType::COIN, WealthType::CRYSTAL}) {
    // Called without arguments, this takes an icon from the pool. The size is still 6 afterwards,
    // so it was a returned icon and not a new one.
    WealthUI* icon = type == WealthType::COIN ? Display().GetCoin() : Display().GetCrystal();
    EXPECT_FALSE(icon->gameObject()->activeSelf()) << "back in the pool";
  }
  EXPECT_EQ(Display().PoolSize(WealthType::COIN), 6u);
}

TEST_F(WealthUIManagerTest, CountUpStepsToTheExactTotalAndAStepOfZeroEndsAtOnce) {
  App& app = WithCounters(0, true);
  Started(app);
  struct Case {
    int gain, step;
    std::vector<std::string> shown;
  };
  // The total is 125 and the gain 25, so counting starts at 100. In steps of 10 the next number
  // after 120 would be 130, which is cut to 125. A step of zero or less could never reach the
  // total and shows it straight away.
  const Case cases[] = {
      {25, 10, {"100", "110", "120", "125"}},  // overshooting steps end on the total
      {25, 0, {"125"}},
      {25, -3, {"125"}},
  };
  for (const Case& c : cases) {
    {
      App::Scope s(app);
      User::Instance()->userData.coin = 125;
      // -1 marks the time before the count-up's first write. The loop below skips it, so the text
      // left over from the previous case is not recorded.
      Display().CoinUIPanel()->ShowValue(-1);
      Display().IncreaseWealthWithNoEffect(WealthType::COIN, c.gain, c.step);
    }
    std::vector<std::string> shown;
    Until(app, [&] {
      const std::string t = Display().CoinUIPanel()->txt_wealth->text();
      if (t != "-1" && (shown.empty() || shown.back() != t)) shown.push_back(t);
      return t == "125";
    }, 120);
    // Ten more frames make sure that the count has stopped and does not run on past the total.
    h.Step(10);
    const std::string last = CoinText(app);
    EXPECT_EQ(shown, c.shown) << "step " << c.step;
    EXPECT_EQ(last, "125");
  }
}

// Code that knows only the WealthDisplay base class gets the display from the UI root. The test
// checks that this is the same object and that an effect started through it runs to its end.
TEST_F(WealthUIManagerTest, SubsystemsBelowTheShopReachItThroughTheUIRoot) {
  App& app = WithCounters(0, true);
  Started(app);
  {
    App::Scope s(app);
    User::Instance()->AddCrystal(9);
    WealthDisplay* display = UIManager::Instance()->wealthUIMgr.get();
    ASSERT_EQ(display, &Display());
    // Three crystals worth 3 each match the 9 added above. The start point is given in world and
    // not in screen coordinates, as the other tests do.
    display->GetCrystal({0, 0}, TransformViewType::WORLD, 3, 3, false);
    EXPECT_EQ(Display().curSpawnCrystal(), 3);
  }
  ASSERT_TRUE(Until(app, [&] { return !ends_.empty(); }, 400));
  EXPECT_EQ(ends_, std::vector<WealthType>{WealthType::CRYSTAL});
  App::Scope s(app);
  EXPECT_EQ(Display().CrystalUIPanel()->txt_wealth->text(), "9");
}

TEST(IconLoaderTest, ShopIconsByAmount) {
  struct Case {
    int amount;
    IconType coin, crystal;
  };
  // The amounts lie on both sides of each limit: coins change icon at 2000 and 10000, crystals at
  // 30, 100 and 500. A limit belongs to the higher step, so 29 and 30 crystals differ.
  const Case cases[] = {
      {29, IconType::SHOP_COIN_1, IconType::SHOP_CRYSTAL_1},    {30, IconType::SHOP_COIN_1, IconType::SHOP_CRYSTAL_2},
      {99, IconType::SHOP_COIN_1, IconType::SHOP_CRYSTAL_2},    {100, IconType::SHOP_COIN_1, IconType::SHOP_CRYSTAL_4},
      {499, IconType::SHOP_COIN_1, IconType::SHOP_CRYSTAL_4},   {500, IconType::SHOP_COIN_1, IconType::SHOP_CRYSTAL_5},
      {1999, IconType::SHOP_COIN_1, IconType::SHOP_CRYSTAL_5},  {2000, IconType::SHOP_COIN_2, IconType::SHOP_CRYSTAL_5},
      {9999, IconType::SHOP_COIN_2, IconType::SHOP_CRYSTAL_5},  {10000, IconType::SHOP_COIN_3, IconType::SHOP_CRYSTAL_5},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IconLoader::GetShopCoinIcon(c.amount), c.coin) << c.amount;
    EXPECT_EQ(IconLoader::GetShopCristalIcon(c.amount), c.crystal) << c.amount;
  }
}

TEST_F(WealthUIManagerTest, IconSettingGivesEveryTypeAPicture) {
  App& app = Player(0, 0);
  App::Scope s(app);
  // Walks the enum by number from 0 to SHOP_CRYSTAL_5, so a type added after that one is not
  // covered until the bound is moved.
  for (int t = 0; t <= static_cast<int>(IconType::SHOP_CRYSTAL_5); ++t) {
    const IconInfo* info = IconLoader::Instance().GetIconInfo(static_cast<IconType>(t));
    ASSERT_NE(info, nullptr) << t;
    EXPECT_NE(info->sprite, nullptr) << t;
  }
}

}  // namespace
