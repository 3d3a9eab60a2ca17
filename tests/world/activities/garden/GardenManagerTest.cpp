/*
 * Drives one garden bed through watering, growth, wilting and gifts, first in a bare App and then
 * in a shared room with two players. The first fixture owns the server clock, the garden settings
 * and the data folder, so a test can jump in time or restart the App and see what was kept. Time
 * moves only through At(), and actions go straight to the bed through Act(). The room test instead
 * taps the real button, so it covers the walk to the bed too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "avatar/items/AvatarPopupsBuilder.h"
#include "avatar/items/GetItemUI.h"
#include "avatar/items/ItemInventory.h"
#include "online/player/TimeManager.h"
#include "online/player/User.h"
#include "platform/core/GameObject.h"
#include "platform/core/Harness.h"
#include "platform/data/Json.h"
#include "platform/data/Settings.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "tests/common/Finger.h"
#include "tests/world/activities/ActivityFixture.h"
#include "world/activities/core/ActivityFx.h"
#include "world/activities/core/CurrencyFlight.h"
#include "world/activities/garden/GardenFlower.h"
#include "world/activities/garden/GardenFlowerInteract.h"
#include "world/activities/garden/GardenManager.h"
#include "world/activities/setup/ActivityPlaces.h"
#include "world/layout/LayoutPlaces.h"

namespace brisora::test {
namespace {

using platform::data::DateTime;

class GardenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Equal lower and upper bounds take the chance out of the growth times: 10 s for the sprout,
    // then 20 s and 30 s.
    info.min_sprout_t = info.max_sprout_t = 10;
    info.min_s_f_t = info.max_s_f_t = 20;
    info.min_m_f_t = info.max_m_f_t = 30;
    info.wilt_t = 100;
    // A rate of 100 makes each draw from 0 to 99 golden, so GrowGolden() cannot end in another
    // flower.
    info.g_f_rate = 100;
    info.rewardInfos = {{1, "coin", 60, 59, 0}};
    dir = h.NewTempDir();
    // Comes last because Start() opens the folder and InitGardon() sums the gift rates from info.
    Start();
  }
  // A world entry: a fresh App on the same data folder with the garden started.
  void Start() {
    platform::AppConfig cfg;
    cfg.dataDir = dir;
    app = &h.AddApp(cfg);
    platform::App::Scope s(*app);
    auto* time = platform::GameObject::Create("TimeManager")->AddComponent<TimeManager>();
    time->initTime = true;
    time->nowDateTime = kBase;
    // The clock reads the fixture's own now, so server time carries on across Restart() and stands
    // still while the harness steps.
    time->deviceClock = [this] { return now; };
    platform::GameObject::Create("User")->AddComponent<User>();
    platform::GameObject* hub = platform::GameObject::Create("WorldFunctionManager");
    ActivityPlaces::BuildGarden(*hub, {{{0, 0}, {3, 2}}});
    mgr = hub->GetComponentInChildren<GardenManager>();
    mgr->info = &info;
    mgr->InitGardon();
    // Records each flight as text instead of drawing it: kind, number of icons and worth of one
    // icon, as in "coin 2x20".
    CurrencyFlight::Install(*app, [this](bool crystal, int icons, int each, platform::Vector2) {
      flights.push_back((crystal ? "crystal " : "coin ") + std::to_string(icons) + "x" + std::to_string(each));
    });
  }
  // Waters the bed through its three growths into a golden flower (g_f_rate 100); server time 62 s.
  void GrowGolden() {
    // The waterings at 0, 10 and 31 s make the growths due at 10, 30 and 61 s, so each At() lands
    // on or after its due time.
    At(0);
    Act(GardenInteraction::Water);
    At(10);
    Act(GardenInteraction::Water);
    At(31);
    Act(GardenInteraction::Water);
    At(62);
    // A failed ASSERT leaves only this helper, not the test that called it, so the caller's later
    // checks still run.
    ASSERT_EQ(Bed().gFData.step, GardenStep::g_f) << "g_f_rate 100";
  }
  void Restart() {
    // The old App goes, but dir stays, so the new one loads what the bed had stored. Start()
    // renews app and mgr; a reference taken from Bed() before this call must not be used after it.
    h.RemoveApp(*app);
    Start();
  }
  // Moves server time to `seconds` after the start and lets the per-second check run.
  void At(double seconds) {
    // The clock is set before the harness runs, so the check already sees the new time. Stepping
    // 1.1 s leaves room for one per-second check wherever its timer stands.
    now = kBase.AddSeconds(seconds);
    h.StepSeconds(1.1);
  }
  GardenFlower& Bed() {
    platform::App::Scope s(*app);
    return *mgr->gardenFlowers[0];
  }
  void Act(GardenInteraction i) {
    platform::App::Scope s(*app);
    // Skips the button and the walk, so the interaction takes effect without an avatar.
    Bed().InteractFlower(i);
  }
  std::string Stored() {
    // Settings belong to the current App, so the scope decides whose stored garden is read.
    platform::App::Scope s(*app);
    return platform::data::Settings::Instance().GetString("GardenFlower_0");
  }

  static inline const DateTime kBase = DateTime::TryMake(2026, 3, 1, 12, 0, 0).value();
  platform::Harness h;
  std::filesystem::path dir;
  platform::App* app = nullptr;
  GardenManager* mgr = nullptr;
  GardenFlowerInfoData info;
  DateTime now = kBase;
  // Survives Restart(), so a test that grows more than one flower must clear it between rounds.
  std::vector<std::string> flights;
  // The User gets only a raw pointer to this inventory, so the fixture has to keep it alive.
  std::unique_ptr<ItemInventory> stores;
  static constexpr int kSkirt = 240005;
};

TEST_F(GardenTest, AWateredSproutGrowsOnServerTimeAcrossARestart) {
  At(0);
  EXPECT_EQ(Bed().nextInteraction, GardenInteraction::Water);
  EXPECT_TRUE(Bed().gFinteract->buttonShown()) << "watering due shows its button";
  h.Step();
  {
    platform::App::Scope s(*app);
    platform::GameObject* picture = app->Find("ActivityCanvas/btnGardenFlower0/picture");
    ASSERT_NE(picture, nullptr) << "the button shows the watering picture";
    EXPECT_TRUE(picture->activeSelf());
    EXPECT_EQ(picture->GetComponent<platform::ui::Image>()->sprite()->name(), "garden_water");
  }
  Act(GardenInteraction::Water);
  At(2.5);
  EXPECT_EQ(Bed().nextInteraction, GardenInteraction::None);
  // 2.5 s of the 10 s growth have passed: 2.5 / 10 = 0.25.
  EXPECT_NEAR(Bed().gFinteract->progressFill, 0.25, 0.02);
  EXPECT_TRUE(Bed().gFinteract->progressShown());
  EXPECT_NEAR(Bed().gFinteract->glowUpProgressBar->transform().localScale().x, 0.25, 0.02) << "the bar's fill";
  const auto stored = platform::data::JsonParseObject(Stored()).value();
  EXPECT_EQ(stored["step"], "sprout");
  EXPECT_EQ(stored["nextTimeGap"], 10);
  // The due time is stored as a date, not as time left, so growth goes on while no App runs.
  EXPECT_EQ(stored["nextGlowUpTimeStr"], "03/01/2026 12:00:10");
  Restart();
  EXPECT_EQ(Bed().gFData.step, GardenStep::sprout);
  At(11);
  EXPECT_EQ(Bed().gFData.step, GardenStep::s_f);
  EXPECT_EQ(Bed().nextInteraction, GardenInteraction::Water);
  Restart();
  EXPECT_EQ(Bed().gFData.step, GardenStep::s_f);
  // The stamp is the time of the check that saw the growth, 11 s, not the due time of 10 s, and it
  // outlives the restart.
  EXPECT_EQ(Bed().gFData.glowUpTimeStr, "03/01/2026 12:00:11");
}

TEST_F(GardenTest, AGrownFlowerLeftUnwateredWiltsOneSecondAfterWiltTime) {
  At(0);
  Act(GardenInteraction::Water);
  At(10);  // grown: a small flower at 10 s
  ASSERT_EQ(Bed().gFData.step, GardenStep::s_f);
  // Wilting counts from the growth stamp, so the times below are built from it: with growth at 10
  // s the bed is looked at at 109 s and 111 s.
  const double grown = Bed().gFData.glowUpTime.SecondsSince(kBase);
  At(grown + info.wilt_t - 1);
  EXPECT_EQ(Bed().gFData.step, GardenStep::s_f);
  At(grown + info.wilt_t + 1);
  EXPECT_EQ(Bed().gFData.step, GardenStep::wilt);
  EXPECT_EQ(Bed().nextInteraction, GardenInteraction::RemoveWilt);
  Act(GardenInteraction::RemoveWilt);
  At(grown + info.wilt_t + 500);
  EXPECT_EQ(Bed().gFData.step, GardenStep::sprout) << "a cleared bed cannot wilt before it grows";
}

TEST_F(GardenTest, WateringJustBeforeWiltTimeKeepsTheFlower) {
  At(0);
  Act(GardenInteraction::Water);
  At(10);
  const double grown = Bed().gFData.glowUpTime.SecondsSince(kBase);
  At(grown + info.wilt_t - 1);
  // Watered at 109 s, the flower next grows at 129 s. At 111 s it must therefore be neither wilted
  // nor grown, with nothing left to do.
  Act(GardenInteraction::Water);
  At(grown + info.wilt_t + 1);
  EXPECT_EQ(Bed().gFData.step, GardenStep::s_f);
  EXPECT_EQ(Bed().nextInteraction, GardenInteraction::None);
}

TEST_F(GardenTest, AGoldenFlowerPaysItsCoinGiftAndFliesOneIconPerTwenty) {
  GrowGolden();
  EXPECT_EQ(Bed().nextInteraction, GardenInteraction::Reward);
  Act(GardenInteraction::Reward);
  h.Step(2);
  EXPECT_EQ(Bed().gFData.step, GardenStep::ripe);
  {
    platform::App::Scope s(*app);
    EXPECT_EQ(User::Instance()->userData.coin, 59);
  }
  // 59 / 20 gives two whole icons; the remaining 19 coins get no icon but are still in the
  // balance.
  EXPECT_EQ(flights, (std::vector<std::string>{"coin 2x20"}));
  At(62 + 11);
  EXPECT_EQ(Bed().gFData.step, GardenStep::sprout) << "the cleared bed regrows";
}

// Both spellings of the crystal gift pay crystals, once, in the step that pays.
TEST_F(GardenTest, ACrystalGiftPaysCrystalsInEitherSpelling) {
  for (const char* type : {"cristal", "crystal"}) {
    SCOPED_TRACE(type);
    info.rewardInfos = {{1, type, 4, 3, 0}};
    flights.clear();
    // With the old folder, Restart() would load the flower left by the previous spelling instead
    // of a new bed.
    dir = h.NewTempDir();  // a fresh garden
    Restart();
    GrowGolden();
    const auto balance = [&] {
      platform::App::Scope s(*app);
      return std::pair{User::Instance()->userData.crystal, User::Instance()->userData.coin};
    };
    const auto before = balance();
    Act(GardenInteraction::Reward);
    // Read before any harness step, so the crystals must be paid inside the interaction itself.
    EXPECT_EQ(balance(), (std::pair{before.first + 3, before.second}));
    EXPECT_EQ(flights, (std::vector<std::string>{"crystal 3x1"}));
    h.Step(2);
    EXPECT_EQ(balance().first, before.first + 3) << "paid once";
  }
}

TEST_F(GardenTest, AnItemGiftIsOwnedAndOpensTheItemPopupOnIt) {
  // The new row keeps the rate of 1 that the garden was started with, so the sums made by
  // InitGardon() still fit without a restart.
  info.rewardInfos = {{1, "item", 0, 0, kSkirt}};
  GetItemUI* popup = nullptr;
  {
    platform::App::Scope s(*app);
    AvatarPopupsBuilder::BuildItemIconCache();
    popup = AvatarPopupsBuilder::BuildGetItemUI(nullptr);
    stores = std::make_unique<ItemInventory>();
    User::Instance()->itemInventory = stores.get();
  }
  GrowGolden();
  EXPECT_FALSE(popup->isOpen());
  Act(GardenInteraction::Reward);
  EXPECT_EQ(stores->GetItemCount(kSkirt), 1);
  EXPECT_TRUE(popup->isOpen());
  EXPECT_EQ(popup->itemIcon->sprite()->name(), "BOTTOM_SKIRT_5");
  EXPECT_TRUE(flights.empty());
}

TEST(GardenRules, GoldenDrawsAndWeightedGiftRows) {
  // A draw is golden when it is below the rate: at 30 the draws 0 to 29 win and 30 does not, so a
  // rate of 0 never wins.
  for (auto [rate, r, golden] : {std::tuple{30.f, 0, true},
                                 {30.f, 29, true},
                                 {30.f, 30, false},
                                 {30.f, 99, false},
                                 {0.f, 0, false},
                                 {100.f, 99, true}})
    EXPECT_EQ(GardenFlower::GrowsGolden(rate, r), golden) << rate << " " << r;
  platform::Harness h;
  platform::App& app = h.AddApp();
  platform::App::Scope s(app);
  GardenFlowerInfoData info;
  info.rewardInfos = {{1, "coin"}, {1, "cristal"}, {2, "item"}};
  auto* mgr = platform::GameObject::Create("GardenManager")->AddComponent<GardenManager>();
  mgr->info = &info;
  mgr->InitGardon();
  // Running sums of the rates 1, 1 and 2 behind a leading 0. Row i owns the span from entry i up
  // to, but not including, entry i + 1.
  EXPECT_EQ(mgr->rewardTotalRateList, (std::vector<float>{0, 1, 2, 4}));
  // The total itself, 4, lies past the last span and must still give the last row, not one beyond
  // the table.
  for (auto [x, row] : {std::pair{0.f, 0}, {0.99f, 0}, {1.f, 1}, {1.99f, 1}, {2.f, 2}, {4.f, 2}})
    EXPECT_EQ(mgr->PickReward(x), row) << x;
  info.rewardInfos.clear();
  auto* empty = platform::GameObject::Create("GardenManager")->AddComponent<GardenManager>();
  empty->info = &info;
  empty->InitGardon();
  // With no gift rows there is nothing to draw, and -1 stands for no gift.
  EXPECT_EQ(empty->GetGardenFlowerReward(), -1);
}

}  // namespace
}  // namespace brisora::test

namespace brisora::test {
namespace {

using rooms_test::Peer;

class GardenWalkTest : public ActivityWorld {
 protected:
  // Set in the constructor so that it already holds when SetUp() and the first Enter() run.
  GardenWalkTest() { places = kGarden; }
};

TEST_F(GardenWalkTest, WateringFromAfarWalksAboveTheBedFirstAndOthersSeeNoGarden) {
  Peer& a = Enter("uA", {0, 0});
  Peer& b = Enter("uB", {0, -4});
  platform::ui::EventSystem::Of(*a.app);
  testkit::Finger finger(h, *a.app);
  GardenFlowerInfoData info;
  info.min_sprout_t = info.max_sprout_t = 30;
  As(a, [&] { In<GardenManager>(a, "GardenManager").info = &info; });
  ASSERT_TRUE(finger.Tap("btnGardenFlower0"));  // watering is due: its button stays up
  h.StepSeconds(2.5);
  const GardenFlower& bed = In<GardenFlower>(a, "GardenFlower0");
  // The avatar has to stop near a point 2 units above the bed, first in its own App and then in
  // B's copy of it.
  EXPECT_LT(ActivityFx::Dist2(Pos(Avatar(a, "uA")), kBed + platform::Vector2{0, 2}), 0.6f);
  EXPECT_LT(ActivityFx::Dist2(Pos(Avatar(b, "uA")), kBed + platform::Vector2{0, 2}), 0.6f) << "the walk shows";
  // This text is filled by watering, so it shows that the tap's action was carried out after the
  // walk and not dropped.
  EXPECT_FALSE(bed.gFData.nextGlowUpTimeStr.empty()) << "watered on arrival";
  EXPECT_FLOAT_EQ(bed.gFData.nextTimeGap, 30);
  {
    platform::App::Scope s(*b.app);
    // B sees the avatar walk, but the bed's state is kept only in A's settings.
    EXPECT_FALSE(platform::data::Settings::Instance().HasKey("GardenFlower_0"));
  }
}

}  // namespace
}  // namespace brisora::test
