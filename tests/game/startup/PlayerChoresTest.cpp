// The user record's chores with the hooks the game installs: a new player's record starts the
// lobby's tutorial, and the day roll-over draws the daily quests again and resets the shop's daily
// counts only on a new day.

#include "game/startup/GameSeams.h"
#include "lobby/quests/QuestManager.h"
#include "records/online/LocalDataLoader.h"
#include "tests/online/OnlineFixture.h"
#include "util/GachaFunction.h"

namespace brisora::test {
namespace {

using platform::data::DateTime;

// Supplies the game's own chores at the fixture's hook step, so the tests exercise what the game
// installs.
class PlayerChores : public OnlineFixture {
 protected:
  void InstallHooks() override { GameSeams::InstallPlayerChores(); }
};

TEST_F(PlayerChores, ANewPlayersRecordStartsTheTutorial) {
  platform::App& app = BootGuest();
  // The user id selects the database instance as well as the path, so the check reads the stored
  // record, not the player in memory.
  const std::string uid = Player(app).userData.userId;
  EXPECT_EQ(Stored(UserAddress(RecordInstance(uid)), "users/" + uid)["hasTutorial"], true);
}

TEST_F(PlayerChores, DayRollOverDrawsTheQuestsOnlyOnANewDay) {
  platform::App& app = BootGuest();
  platform::App::Scope s(app);
  User& user = Player(app);
  auto& local = LocalDataLoader::Instance();
  // The time is passed to the callback, so the result does not hang on the real clock.
  const DateTime today(2024, 3, 6, 9, 0, 0);
  struct Case {
    const char* name;
    DateTime lastLogin;
    bool newDay;
  };
  // The gaps are ten and nine hours, both under a day: the calendar date decides, not the time
  // elapsed.
  for (const Case& c : {Case{"yesterday", DateTime(2024, 3, 5, 23, 0, 0), true},
                        Case{"same day", DateTime(2024, 3, 6, 0, 0, 0), false}}) {
    SCOPED_TRACE(c.name);
    // One of three hearts is spent, leaving 2 and one entry in the given list; a new day must
    // refill to 10 and empty the list.
    user.userData.dailyHeart = 3;
    user.SpendHeart("friend");
    user.userData.lastLoginTime = GachaFunction::DateTimeToString(c.lastLogin);
    // Both cases share one app, so counters are compared with their values before the call.
    const int daily = local.GetLocalIntigerData(LocalDataLoader::dailyOpenCount);
    const int opens = local.GetLocalIntigerData(LocalDataLoader::appOpenCount);
    const int draws = QuestManager::Instance().dailyQuestDraws();
    local.SaveLocalData("quest_daily_progress_SAVE_CHARACTER", 2);
    user.userData.userShopData.dailyRandomCount = 4;
    user.InitUTCTimeCallback(today);
    EXPECT_EQ(user.userData.userShopData.dailyRandomCount, c.newDay ? 0 : 4);
    EXPECT_EQ(QuestManager::Instance().dailyQuestDraws(), draws + (c.newDay ? 1 : 0));
    EXPECT_EQ(local.GetLocalIntigerData("quest_daily_progress_SAVE_CHARACTER"), c.newDay ? 0 : 2);
    EXPECT_EQ(user.userData.dailyHeart, c.newDay ? 10 : 2);
    EXPECT_EQ(user.givenHeartList.empty(), c.newDay);
    EXPECT_EQ(local.GetLocalIntigerData(LocalDataLoader::dailyOpenCount), daily + (c.newDay ? 1 : 0));
    // Rises in both cases, unlike the daily count above.
    EXPECT_EQ(local.GetLocalIntigerData(LocalDataLoader::appOpenCount), opens + 1);
    EXPECT_EQ(user.userData.lastLoginTime, "03/06/2024 09:00:00");
  }
}

}  // namespace
}  // namespace brisora::test
