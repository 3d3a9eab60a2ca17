/*
 * Checks how the daily reward state is built from the server's list and the player's saved
 * settings, and how claims and the day count carry over restarts. Each restart removes the app and
 * boots a new one on the same data directory, so whatever survives came from disk or the backend.
 * The version number dRV ties the two sides together: when the server's is raised, the local
 * progress starts over. The last test needs no app and checks the two text forms directly.
 */
#include <string>

#include "OnlineFixture.h"
#include "online/stores/DailyRewardDB.h"
#include "records/online/LocalDataLoader.h"

namespace brisora::test {
namespace {

class Daily : public OnlineFixture {
 protected:
  static DailyRewardDB& Store(platform::App& app) { return *Db(app).dailyRewardDB; }
  // The lobby's claim rule.
  static bool Claimable(platform::App& app, int i) {
    const DailyRewardState& local = Store(app).localState();
    // With a join count of 1, index 0 passes and index 1 fails because 1 < 1 is false. A claimed
    // entry fails whatever the count.
    return i < local.dailyJoinCount && !local.dailyRewardDatas[i].isGotten;
  }
  static std::string Setting(platform::App& app, const char* key) {
    // The loader is a per-app singleton, so the scope decides whose settings are read.
    platform::App::Scope s(app);
    return LocalDataLoader::Instance().GetLocalStringData(key);
  }
};

TEST_F(Daily, AFirstStartHas25UnclaimedEntriesWithOnlyTheFirstClaimable) {
  platform::App& app = BootGuest();
  const DailyRewardDB& store = Store(app);
  ASSERT_TRUE(store.loaded);
  EXPECT_TRUE(store.serverState().active);
  EXPECT_EQ(store.serverState().dRV, 1);
  ASSERT_EQ(store.localState().dailyRewardDatas.size(), 25u);
  for (const auto& e : store.localState().dailyRewardDatas) EXPECT_FALSE(e.isGotten);
  EXPECT_EQ(store.localState().dailyJoinCount, 1);
  EXPECT_EQ(store.localState().dRV, 1);
  EXPECT_TRUE(Claimable(app, 0));
  EXPECT_FALSE(Claimable(app, 1));
  // The saved copy is compared as parsed JSON with the server's whole node, so spacing in the
  // stored text does not matter.
  EXPECT_EQ(platform::data::JsonParse(Setting(app, LocalDataLoader::serverDailyReward)).value(),
            Stored(DefaultAddress(), "dailyReward"));
  const auto local = platform::data::JsonParse(Setting(app, LocalDataLoader::userDailyRewardState)).value();
  EXPECT_EQ(local["dailyRewardDatas"][0].dump(), R"({"rT":"","rV":"","isGotten":false})");
}

TEST_F(Daily, AClaimSurvivesARestartAndARaisedVersionClearsClaimsAndTheDayCount) {
  platform::App& first = BootGuest();
  {
    platform::App::Scope s(first);
    // Nothing else is called before the app is removed, so the claim has to be stored by GetReward
    // and normal shutdown.
    Store(first).GetReward(0);
  }
  const auto dataDir = first.config().dataDir;
  h.RemoveApp(first);
  platform::App& again = BootGuest(dataDir);
  EXPECT_TRUE(Store(again).CheckReward(0));
  EXPECT_EQ(Store(again).localState().dailyJoinCount, 1);  // the same server day counts once

  // Raises the version from 1 to 2 between two starts; the comparison with the saved state happens
  // in the next boot.
  ASSERT_TRUE(backend->AdminSet(DefaultAddress(), "dailyReward/dRV", 2).ok());
  h.RemoveApp(again);
  platform::App& raised = BootGuest(dataDir);
  EXPECT_EQ(Store(raised).serverState().dRV, 2);
  EXPECT_EQ(Store(raised).localState().dRV, 2);
  // The reset leaves the count at 0, not 1, so even the first entry is not claimable during this
  // run: 0 < 0 is false.
  EXPECT_EQ(Store(raised).localState().dailyJoinCount, 0);
  EXPECT_FALSE(Store(raised).CheckReward(0));
  EXPECT_FALSE(Claimable(raised, 0));
}

TEST_F(Daily, ASwitchedOffRewardLoadsWithoutReadingTheListOrTouchingTheCopy) {
  // Set before the boot, because the switch is read while loading. The store still reports loaded,
  // otherwise start-up would wait on it.
  ASSERT_TRUE(backend->AdminSet(DefaultAddress(), "dailyReward/active", false).ok());
  platform::App& app = BootGuest();
  EXPECT_TRUE(Store(app).loaded);
  EXPECT_FALSE(Store(app).serverState().active);
  EXPECT_TRUE(Setting(app, LocalDataLoader::serverDailyReward).empty());
}

TEST_F(Daily, TheLocalFormRoundTripsAndTheServerFormCarriesTheSwitch) {
  DailyRewardState s;
  s.InitDailyRewadState();
  s.dRV = 3;
  s.dailyJoinCount = 2;
  // The fields are type, value and claimed flag, and entry 1 is used so that entry 0 shows the
  // untouched form.
  s.dailyRewardDatas[1] = {"coin", "300", true};
  // The second argument picks the form: false writes the local one with the day count and claimed
  // flags, true the server one with the active switch and neither of those.
  const std::string local = DailyRewardDB::MakeStringDailyRewardState(s, false);
  EXPECT_TRUE(local.starts_with(R"({"dRV":3,"dailyJoinCount":2,"dailyRewardDatas":[{"rT":"")")) << local;
  auto back = DailyRewardDB::ParseDailyRewardState(local);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->dailyRewardDatas.size(), 25u);
  EXPECT_TRUE(back->dailyRewardDatas[1].isGotten);
  EXPECT_EQ(back->dailyRewardDatas[1].rT, "");  // local entries carry no type of their own
  s.active = true;
  const std::string server = DailyRewardDB::MakeStringDailyRewardState(s, true);
  EXPECT_TRUE(server.starts_with(R"({"dRV":3,"active":true,"dailyRewardDatas":[{"rT":"","rV":""},{"rT":"coin")")) << server;
  // Empty text, JSON that is not an object and text that is not JSON all give an empty result.
  for (const char* bad : {"", "[1]", "nope"}) EXPECT_FALSE(DailyRewardDB::ParseDailyRewardState(bad)) << bad;
}

}  // namespace
}  // namespace brisora::test
