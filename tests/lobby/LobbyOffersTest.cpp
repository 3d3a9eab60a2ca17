/*
 * Checks which package offer the lobby makes for the time since the first sign-in: the welcome
 * package for three days, the recommended one after that. FirstSeen moves the saved sign-in time
 * back instead of changing the clock, so it has to run before the lobby opens. The lobby is then
 * opened twice in the same run, because a popup may open once a run while the welcome button
 * stays.
 */
#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>

#include "lobby/offers/BeginnerPackageManager.h"
#include "online/player/TimeManager.h"
#include "records/online/LocalDataLoader.h"
#include "records/shop/ShopEntry.h"
#include "records/shop/StorePrice.h"
#include "tests/lobby/LobbyKit.h"
#include "util/GachaFunction.h"

namespace testkit {
namespace {

using brisora::LocalDataLoader;
using platform::data::DateTime;

class LobbyOffers : public LobbyKit {
 protected:
  // A player whose first sign-in was `ago` seconds of server time before now, with no daily reward.
  platform::App& FirstSeen(double ago) {
    platform::App& app = Player();
    platform::App::Scope s(app);
    // The time comes through a callback that writes to this local, so the function waits for it
    // before going on; the optional tells an answer from none.
    std::optional<DateTime> now;
    brisora::TimeManager::Instance()->GetNetTime([&](DateTime t) { now = t; });
    EXPECT_TRUE(h.RunUntil([&] { return now.has_value(); }, 600));
    LocalDataLoader& local = LocalDataLoader::Instance();
    // For 2 days 23 hours `ago` is 172800 + 82800 = 255600 seconds, which leaves 3600 of the three
    // days.
    local.SaveLocalData(LocalDataLoader::FIRST_OPEN_TIME, brisora::GachaFunction::DateTimeToString(now->AddSeconds(-ago)));
    // SkipEntryPopups is not used here, since it would also mark the package offers these tests
    // need.
    local.SaveLocalData(LocalDataLoader::opendDailyReward, true);
    return app;
  }
  static constexpr double kDay = 86400;
};

TEST_F(LobbyOffers, CountdownCountsHoursPastADay) {
  struct Case {
    int64_t seconds;
    const char* text;
  };
  // Hours are not wrapped into days and no part is padded: 90061 seconds are 25 hours (90000), 1
  // minute and 1 second, so "25:1:1".
  for (Case c : {Case{3600, "1:0:0"}, Case{59, "0:0:59"}, Case{86400 + 3661, "25:1:1"}, Case{3 * 86400, "72:0:0"}})
    EXPECT_EQ(brisora::BeginnerPackageManager::Countdown(c.seconds), c.text) << c.seconds;
}

// 2 days 23 hours after the first sign-in: an hour is left, the welcome popup opens and its close
// ends the chain.
TEST_F(LobbyOffers, WelcomeWindowShowsItsLastHourAndThePopup) {
  platform::App& app = FirstSeen(2 * kDay + 23 * 3600);
  {
    platform::App::Scope s(app);
    // Installed before the lobby opens so that the popup finds a price; any other package id gets
    // none.
    brisora::StorePrice::Install([](std::string_view id) -> std::optional<std::string> {
      if (id == "brisora_magical_package") return "12000 KRW";
      return std::nullopt;
    });
  }
  OpenLobby(app);
  ASSERT_TRUE(Shown(app, "bPackageCanvas"));
  EXPECT_EQ(Text(app, "priceText"), "12000 KRW") << "the store's price of the package";
  platform::GameObject* window = app.Find("bgRectTr");
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(h.RunUntil([&] { return window->transform().localScale().x == 1; }, 120)) << "the window scales in";
  const std::string timer = Text(app, "text_timer");
  // Time passes between saving the sign-in and reading the label, so up to ten seconds less than
  // the full hour is accepted.
  EXPECT_TRUE(std::regex_match(timer, std::regex("1:0:0|0:59:5[0-9]"))) << timer;
  ASSERT_TRUE(Tap(app, "btnCloseWelcome"));
  // Leaves time for a next popup, so the check below would catch a chain that went on.
  h.Step(10);
  EXPECT_FALSE(Shown(app, "rPackageCanvas"));
  OpenLobby(app);
  EXPECT_TRUE(Shown(app, "bPackageBtn")) << "the button stays while the window lasts";
  EXPECT_FALSE(Shown(app, "bPackageCanvas")) << "the popup opens once a run";
  // Drops earlier moves so that the size check counts this tap alone.
  moves.clear();
  ASSERT_TRUE(Tap(app, "bPackageBtn"));
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0], "Shop");
  platform::App::Scope scope(app);
  EXPECT_EQ(brisora::ShopEntry::OpenPackageId(), 800005) << "the shop opens the welcome package's page";
}

// One second past the window the welcome offer is gone and the recommended package shows instead.
TEST_F(LobbyOffers, AfterTheWindowTheRecommendedPackageIsOffered) {
  platform::App& app = FirstSeen(3 * kDay + 1);
  OpenLobby(app);
  h.Step(2);
  EXPECT_FALSE(Shown(app, "bPackageBtn"));
  EXPECT_FALSE(Shown(app, "bPackageCanvas"));
  ASSERT_TRUE(Shown(app, "rPackageCanvas"));
  EXPECT_EQ(Text(app, "priceText"), "HAPPY") << "a store that does not sell it";
  // The popup is waited for until fully open, as the close button sits on the window that scales
  // in.
  ASSERT_TRUE(Opened(app, "rPackageCanvas", "bgRectTr"));
  ASSERT_TRUE(Tap(app, "btnCloseRecommend"));
  EXPECT_TRUE(Shown(app, "rPackageBtn")) << "its button stays in this lobby";
  OpenLobby(app);
  EXPECT_FALSE(Shown(app, "rPackageCanvas")) << "once a run";
}

}  // namespace
}  // namespace testkit
