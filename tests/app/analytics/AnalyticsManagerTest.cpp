/*
 * Drives AnalyticsManager in a simulated App and compares what AnalyticsRecorder kept with the
 * expected names and parameters. Parameter lists are compared as vectors, so a changed order fails
 * as surely as a changed value. The tests with many events use tables of Case: a loop makes each
 * call on the same manager and checks the newest record. Init comes first wherever events are
 * expected, and it records an analytics_init event of its own, which shifts the later indexes by
 * one.
 */
#include "app/analytics/AnalyticsManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <type_traits>
#include <variant>
#include <string>
#include <vector>

#include "records/online/LocalDataLoader.h"
#include "online/player/User.h"
#include "platform/analytics/AnalyticsRecorder.h"
#include "platform/core/Harness.h"

using namespace brisora;
using platform::analytics::AnalyticsRecorder;
using platform::analytics::RecordedEvent;
using P = AnalyticsParameter;

namespace platform::analytics {
// Readable failures: name=value, a null text as null.
void PrintTo(const Parameter& p, std::ostream* os) {
  *os << p.name << '=';
  std::visit(
      [os](const auto& v) {
        // An optional text has no stream operator, so it needs its own branch. With a plain if,
        // both branches would have to compile for each kind of value, and this would not build.
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::optional<std::string>>) {
          *os << (v ? '"' + *v + '"' : std::string("null"));
        } else {
          *os << v;
        }
      },
      p.value);
}
}  // namespace platform::analytics

namespace {

// Members are built in the order written: the harness, its App, the scope, then the two objects
// made inside that scope. Moving analytics or user above scope would create them with no current
// App.
struct AnalyticsManagerTest : ::testing::Test {
  platform::Harness h{0.25};
  platform::App& app = h.AddApp();
  platform::App::Scope scope{app};
  AnalyticsManager* analytics = platform::GameObject::Create("BackendManager")->AddComponent<AnalyticsManager>();
  User* user = platform::GameObject::Create("User")->AddComponent<User>();

  const std::vector<RecordedEvent>& Events() const { return AnalyticsRecorder::Of(app).events(); }
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const auto& e : Events()) out.push_back(e.name);
    return out;
  }
  // The two counters expected beside an event's own parameters. analytics_init is recorded without
  // them.
  static std::vector<P> Defaults(int appOpen, int dailyOpen) {
    return {P::Int("app_open_count", appOpen), P::Int("daily_open_count", dailyOpen)};
  }
  // Takes a by value so it can append to its own copy. The order of the arguments is the order
  // expected: Join(d, x) puts the defaults first, Join(x, d) puts them last.
  static std::vector<P> Join(std::vector<P> a, const std::vector<P>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }
};

// One table row: the call to make, then the event name and parameters it must record. The text in
// what names the row when a check fails.
struct Case {
  const char* what;
  std::function<void(AnalyticsManager&)> call;
  const char* event;
  std::vector<P> parameters;
};

}  // namespace

TEST_F(AnalyticsManagerTest, EventsWaitForInitAndCarryTheDefaultsWhereEachFormPutsThem) {
  // A second manager takes over Instance(), yet the test goes on with the first one, which must
  // still record when called directly.
  AnalyticsManager* later = platform::GameObject::Create("BackendManager")->AddComponent<AnalyticsManager>();
  EXPECT_EQ(AnalyticsManager::Instance(), later) << "the last one made is the instance";

  analytics->EventLog("touch_start_game");
  analytics->EventLog("result_custom_shop", "item_id", 7);
  EXPECT_TRUE(Events().empty());

  analytics->Init("u-1");
  // A size of 1 shows that the two calls made before Init were dropped, not queued and sent later.
  ASSERT_EQ(Events().size(), 1u);
  EXPECT_EQ(Events()[0].name, "analytics_init");
  EXPECT_TRUE(Events()[0].parameters.empty()) << "not even the defaults";
  EXPECT_EQ(Events()[0].userId, "u-1");

  // One parameter of each kind, so the list form is seen to keep text, integer and double as they
  // are.
  const std::vector<P> world = {P::Text("hashtag_name", "dance"), P::Int("hashtag_code", 1234),
                                P::Double("playtime", 2.5)};
  // The order of the rows matters. The first needs counters that were never stored and so expects
  // 0 and 0. The second stores 3 and 2, and the rows after it expect those values. As they are
  // stored after Init, this also shows that the counters are read when an event is logged.
  const std::vector<Case> cases = {
      {"nothing stored: both counters 0", [](auto& a) { a.EventLog("touch_start_game"); }, "touch_start_game",
       Defaults(0, 0)},
      {"bare form", [](auto& a) {
         LocalDataLoader::Instance().SaveLocalData(LocalDataLoader::appOpenCount, 3);
         LocalDataLoader::Instance().SaveLocalData(LocalDataLoader::dailyOpenCount, 2);
         a.EventLog("touch_start_game");
       },
       "touch_start_game", Defaults(3, 2)},
      {"int form: defaults first", [](auto& a) { a.EventLog("result_custom_shop", "item_id", 7); },
       "result_custom_shop", Join(Defaults(3, 2), {P::Int("item_id", 7)})},
      {"text form: defaults first", [](auto& a) { a.EventLog("buy_iap_try", "product_id", "brisora_no_ads"); },
       "buy_iap_try", Join(Defaults(3, 2), {P::Text("product_id", "brisora_no_ads")})},
      {"list form: the caller's first, kinds kept", [&](auto& a) { a.EventLog("world_end", world); }, "world_end",
       Join(world, Defaults(3, 2))},
  };
  for (const Case& c : cases) {
    c.call(*analytics);
    // Stops the test here if nothing was recorded, since back() on an empty vector is undefined.
    ASSERT_FALSE(Events().empty());
    EXPECT_EQ(Events().back().name, c.event) << c.what;
    EXPECT_EQ(Events().back().parameters, c.parameters) << c.what;
  }
  // One analytics_init plus one event for each of the five rows makes 6. The loop looks only at
  // the newest event, so this is the check that catches a call recording twice.
  EXPECT_EQ(Events().size(), 1 + cases.size());
}

TEST_F(AnalyticsManagerTest, TypedEventsComposeTheirParametersInOrder) {
  // These balances feed the expected values below. A quest event reports the balance before its
  // reward, taking the reward off the current one: 1200 - 100 = 1100 coins, or 500 - 30 = 470
  // crystals. An ITEM reward changes neither, so both appear in full.
  user->userData.crystal = 500;
  user->userData.coin = 1200;
  analytics->Init("u-2");
  const std::vector<P> d = Defaults(0, 0);
  const std::vector<ItemData> items = {{.itemCode = 101}, {.itemCode = 205}};
  // Most rows put the defaults last; the daily deal uses the int form and so has them first. Gacha
  // items are numbered from 1, as item_1 and item_2, and an empty list adds no parameters. Quest
  // types arrive in capitals and are recorded in lower case. Reward ads send all six parameters
  // even when unset, and reward_n_times changes kind: a null text when absent, an integer when
  // given.
  const std::vector<Case> cases = {
      {"spend", [](auto& a) { a.LogSpendCoinTry(801, 0, 40); }, "spend_coin_try",
       Join({P::Int("buy_item_id", 801), P::Int("user_crystal", 500), P::Int("user_coin", 1200),
             P::Int("discount_crystal", 0), P::Int("discount_coin", 40)},
            d)},
      {"gacha box without items", [](auto& a) { a.EventResultGachaBox(3, 10, {}); }, "result_gachabox",
       Join({P::Int("gachabox_id", 3), P::Int("gachabox_count", 10)}, d)},
      {"gacha box with items", [&](auto& a) { a.EventResultGachaBox(3, 2, items); }, "result_gachabox",
       Join({P::Int("gachabox_id", 3), P::Int("gachabox_count", 2), P::Int("item_1", 101), P::Int("item_2", 205)},
            d)},
      {"random box without items", [](auto& a) { a.EventResultRandomBox(9, {}); }, "result_randombox",
       Join({P::Int("randombox_id", 9)}, d)},
      {"daily deal: int form", [](auto& a) { a.EventResultDailyDeal(44); }, "result_dailydeal",
       Join(d, {P::Int("item_id", 44)})},
      {"quest coins: balances before the reward", [](auto& a) { a.EventRewardQuest({"DAILY", 2, 5, "COIN", 100}); },
       "reward_quest",
       Join({P::Text("quest_type", "daily"), P::Int("main_index", 2), P::Int("sub_index", 5),
             P::Int("user_crystal", 500), P::Int("user_coin", 1100), P::Int("get_crystal", 0), P::Int("get_coin", 100)},
            d)},
      {"quest crystals", [](auto& a) { a.EventRewardQuest({"NORMAL", 1, 1, "CRYSTAL", 30}); }, "reward_quest",
       Join({P::Text("quest_type", "normal"), P::Int("main_index", 1), P::Int("sub_index", 1),
             P::Int("user_crystal", 470), P::Int("user_coin", 1200), P::Int("get_crystal", 30), P::Int("get_coin", 0)},
            d)},
      {"quest item: no currency", [](auto& a) { a.EventRewardQuest({"DAILY", 3, 0, "ITEM", 7}); }, "reward_quest",
       Join({P::Text("quest_type", "daily"), P::Int("main_index", 3), P::Int("sub_index", 0),
             P::Int("user_crystal", 500), P::Int("user_coin", 1200), P::Int("get_crystal", 0), P::Int("get_coin", 0)},
            d)},
      {"reward ads: all six, absent ones null", [](auto& a) { a.ShowRewardAds("daily_random_gacha"); },
       "show_reward_ads",
       Join({P::Text("ads_type", "daily_random_gacha"), P::Text("quest", std::nullopt),
             P::Text("daily_deal", std::nullopt), P::Text("customize_ads", std::nullopt),
             P::Text("minigame", std::nullopt), P::Text("reward_n_times", std::nullopt)},
            d)},
      {"reward ads with values",
       [](auto& a) { a.ShowRewardAds("minigame", std::nullopt, std::nullopt, std::nullopt, "cat_match3", 3); },
       "show_reward_ads",
       Join({P::Text("ads_type", "minigame"), P::Text("quest", std::nullopt), P::Text("daily_deal", std::nullopt),
             P::Text("customize_ads", std::nullopt), P::Text("minigame", "cat_match3"), P::Int("reward_n_times", 3)},
            d)},
  };
  for (const Case& c : cases) {
    const size_t before = Events().size();
    c.call(*analytics);
    // Exactly one new event per call, so a typed event that also logged a second one would fail
    // here.
    ASSERT_EQ(Events().size(), before + 1) << c.what;
    EXPECT_EQ(Events().back().name, c.event) << c.what;
    EXPECT_EQ(Events().back().parameters, c.parameters) << c.what;
  }
}

TEST_F(AnalyticsManagerTest, SceneChangesBeforeInitUseUpSequenceNumbers) {
  // Scenes are numbered from 0 even while nothing is recorded: TITLE takes 0 and LOBBY takes 1, so
  // the first scene recorded after Init is WORLD with 2.
  analytics->SceneChange(Scene::TITLE);
  analytics->SceneChange(Scene::LOBBY);
  EXPECT_TRUE(Events().empty());
  analytics->Init("u-3");
  analytics->SceneChange(Scene::WORLD);
  analytics->SceneChange(Scene::CAT_MATCH3);
  ASSERT_EQ(Events().size(), 3u);
  const std::vector<P> d = Defaults(0, 0);
  EXPECT_EQ(Events()[1].parameters, Join({P::Text("scene", "WORLD"), P::Int("sequence", 2)}, d));
  EXPECT_EQ(Events()[2].parameters, Join({P::Text("scene", "CAT_MATCH3"), P::Int("sequence", 3)}, d));
}

TEST_F(AnalyticsManagerTest, OneCurrencyReportEvery600SecondsAfterRepeatedInit) {
  user->userData.crystal = 12;
  user->userData.coin = 340;
  analytics->Init("u-4");
  // The timeline counts from the first Init: the second comes at 100 seconds, nothing is reported
  // by 599, the first report is in by 601 and the second by 1201. A routine restarted at 100 would
  // miss the report at 600, and an extra one would add a third at 700.
  h.StepSeconds(100);
  analytics->Init("u-4");  // a second boot attempt
  EXPECT_TRUE(analytics->currencyRoutineRunning());
  h.StepSeconds(499);
  EXPECT_EQ(Names(), (std::vector<std::string>{"analytics_init", "analytics_init"}));
  h.StepSeconds(2);
  // Changed between the reports, so the second must show 350: balances are read when a report is
  // made, not when the routine starts.
  user->userData.coin = 350;
  h.StepSeconds(600);
  EXPECT_EQ(Names(), (std::vector<std::string>{"analytics_init", "analytics_init", "state_cycle", "state_cycle"}));
  const std::vector<P> d = Defaults(0, 0);
  EXPECT_EQ(Events()[2].parameters, Join({P::Int("crystal", 12), P::Int("coin", 340)}, d));
  EXPECT_EQ(Events()[3].parameters, Join({P::Int("crystal", 12), P::Int("coin", 350)}, d));
}

TEST_F(AnalyticsManagerTest, SwitchedOffCollectionRecordsNothing) {
  // Switched off before Init, so that not even analytics_init is kept.
  AnalyticsRecorder::Of(app).SetCollectionEnabled(false);
  analytics->Init("u-5");
  analytics->EventLog("touch_start_game");
  analytics->SceneChange(Scene::LOBBY);
  EXPECT_TRUE(Events().empty());
  EXPECT_FALSE(app.trace().Has("analytics"));
  // The file may be absent or empty. The exists test has to come first, because file_size throws
  // for a missing path.
  EXPECT_FALSE(std::filesystem::exists(AnalyticsRecorder::Of(app).path()) &&
               std::filesystem::file_size(AnalyticsRecorder::Of(app).path()) > 0);
}
