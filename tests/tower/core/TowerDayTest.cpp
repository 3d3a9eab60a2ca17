// The record's daily parts on the tower clock: a new day resets the free hearts and redraws the
// day's lists; stored dates keep one fixed form.

#include <gtest/gtest.h>

#include "tests/tower/core/TowerCatalogFixture.h"
#include "tests/tower/core/TowerFixture.h"
#include "tower/core/config/TowerWebSettings.h"
#include "tower/core/data/M_DataManager.h"
#include "tower/core/managers/M_GameManager.h"
#include "tower/core/managers/M_PlatformLoginManager.h"
#include "tower/core/managers/M_TimeManager.h"
#include "tower/core/records/TowerDate.h"

namespace towertest {
namespace {

using brisora::M_DataManager;
using brisora::M_TimeManager;
using brisora::TowerDate;
using platform::data::DateTime;

// Shares one scene between a data manager and a server-based clock. StartScene has to run before a
// test uses the pointers, which are null until then.
class TowerDayTest : public TowerTest {
 protected:
  // A tower scene: the data manager on a memory store, then a clock answered with `serverTime`.
  void StartScene(const char* serverTime) {
    auto settings = std::make_unique<brisora::TowerWebSettings>();
    settings->timeUrl = "https://time.test/now";
    app.services().Set<brisora::TowerWebSettings>(std::move(settings));
    platform::http::Response answer;
    answer.kind = platform::http::ResultKind::Ok;
    answer.status = 200;
    answer.body = serverTime;
    // One answer is queued; the fake meets any further request with a connection error.
    InstallHttp().answers.push_back(answer);
    data = Make<M_DataManager>("M_DataManager");
    auto memory = std::make_unique<MemoryStore>(app);
    // The data manager takes ownership of the store on the next line, so the raw pointer is kept
    // first. It is valid only as long as the manager keeps that store.
    store = memory.get();
    data->store = std::move(memory);
    // The catalog is filled before the first step, so the items and achievements are there when
    // the record loads and its daily lists are drawn.
    FillCatalog(data->catalog);
    h.Step();
    time = Make<M_TimeManager>("M_TimeManager");  // starts after the record: the record still follows it
    // Both conditions are needed: the record and the server time arrive through separate posted
    // answers.
    ASSERT_TRUE(h.RunUntil([&] { return data->isLoaded && time->IsServerBased(); }));
  }

  M_DataManager* data = nullptr;
  M_TimeManager* time = nullptr;
  MemoryStore* store = nullptr;
};

TEST_F(TowerDayTest, ANewDayResetsFreeHeartsAndRedrawsTheDaysListsOnce) {
  StartScene("01/31/2024 23:59:50");
  // Lowers the free hearts below the daily 5, so that the reset can be seen.
  data->dbUser.assetData.UpdateFreeHeartRemainCount(1);
  int reloads = 0;
  const platform::Subscription sub = data->dbUser.onChangeDayUpdateData.Subscribe([&] { ++reloads; });
  // Taken after the setup, so the difference counts only what the new day writes.
  const int writesBefore = store->writes;
  ASSERT_TRUE(h.RunUntil([&] { return reloads > 0; }, 1200));
  // Ten seconds after the start the day changes; these two more seconds would expose a second
  // reload or a late extra write.
  h.StepSeconds(2);
  EXPECT_EQ(reloads, 1);
  EXPECT_EQ(data->dbUser.assetData.freeHeartRemainCount, 5);
  EXPECT_EQ(store->writes, writesBefore + 1);  // the day's chores go out together
  // Reads the store and not the record, to show that the reset was also saved.
  EXPECT_EQ(store->At("towers/freeHeartRemainCount"), 5);
  EXPECT_EQ(TowerDate::Read(store->At("towers/dailySale/updateTime").get<std::string>()).Format("MM/dd/yyyy"),
            "02/01/2024");
  EXPECT_EQ(data->dbUser.dailyAchievementData.dailyAchievementList.size(), 4u);
}

TEST_F(TowerDayTest, StoredDatesHaveOneFormWhateverTheMachinesLocale) {
  const DateTime t(2024, 1, 31, 23, 59, 30);
  // Month, day and hour have no leading zero and the hour runs on a 12-hour clock, so 23:59:30 is
  // written as 11:59:30 PM.
  EXPECT_EQ(TowerDate::Write(t), "1/31/2024 11:59:30 PM");
  EXPECT_EQ(TowerDate::Read("1/31/2024 11:59:30 PM"), t);
  EXPECT_EQ(TowerDate::Read("not a date"), DateTime::MinValue);  // an old day: what it gates refreshes
}

TEST_F(TowerDayTest, AFreshRecordsWeekAgoIsAWeekBeforeTheClock) {
  StartScene("01/05/2024 08:00:00");
  // The record is set up afresh once the clock runs on server time, because its starting dates are
  // counted back from that clock.
  data->dbUser.InitUserData();
  // Seven days before January 5 falls in the previous year, on December 29.
  EXPECT_EQ(data->dbUser.countryRewardData.gainedCountryFirstRewardTime.LastUpdateTime().Format("MM/dd/yyyy"),
            "12/29/2023");
  EXPECT_EQ(data->dbUser.dailyProductData.lastBuyTime.LastUpdateTime().Format("MM/dd/yyyy"), "12/29/2023");
  EXPECT_EQ(data->dbUser.rankingChange->personalRankingLastUpdateTime.Format("MM/dd/yyyy"), "12/29/2023");
}

TEST_F(TowerDayTest, AStoredSaleOfAnEarlierDayIsDrawnAgainAndStored) {
  // Only twelve hours separate this time from the stored 9 PM, but they lie on different dates.
  // The redraw must go by calendar day and not by 24 hours passed.
  StartScene("03/02/2024 09:00:00");
  // Starts from the record's full document, so only the sale differs from a normal load.
  Json doc = data->dbUser.ToDocument();
  doc["dailySale"]["updateTime"] = "3/1/2024 9:00:00 PM";
  // One bought entry stands for the old sale; a list of six afterwards shows that it was replaced.
  doc["dailySale"]["list"] = Json{{"ds0", Json{{"type", 0}, {"amount", 1}, {"price", 0}, {"useAsset", 0},
                                               {"itemId", 0}, {"isBought", true}}}};
  data->dbUser.LoadUser(doc);
  // The memory store applies writes from a posted task, so a step is needed before reading it.
  h.Step();
  EXPECT_EQ(data->dbUser.dailySaleData.dailySaleList.size(), 6u);
  EXPECT_EQ(store->At("towers/dailySale/list").size(), 6u);
}

TEST_F(TowerDayTest, TheTowerLobbyIsItsOwnSceneAndSignInWithoutTheAppsAnswersFail) {
  app.scenes().Register("TowerLobby", [](platform::Scene&) { platform::GameObject::Create("towerLobbyRoot"); });
  auto pages = std::make_unique<brisora::TowerWebSettings>();
  // Only the rate link is set, which leaves the YouTube button without a page to open.
  pages->rateLinkAOS = "market://details?id=tower.test";
  app.services().Set<brisora::TowerWebSettings>(std::move(pages));
  auto* game = Make<brisora::M_GameManager>("M_GameManager");
  game->ClickRate();
  game->ClickYoutube();  // not set: nothing opens
  EXPECT_TRUE(app.trace().Has("url market://details?id=tower.test"));
  // Keeps the manager's object alive when the scene it was made in is replaced.
  platform::DontDestroyOnLoad(game->gameObject());
  h.Step();
  game->ChangeScene(brisora::M_GameManager::kTowerLobbyScene);
  ASSERT_TRUE(h.RunUntil([&] { return app.trace().Has("scene TowerLobby"); }));
  auto* login = Make<brisora::M_PlatformLoginManager>("M_PlatformLoginManager");
  // Starts empty, so the check below also fails if the callback is not called.
  std::optional<brisora::CallbackResult> result;
  login->GoogleLoginBtnOnClick([&](brisora::CallbackResult r) { result = r; });
  // No step comes between the click and this check, so the failure has to be reported within the
  // call itself.
  EXPECT_EQ(result, brisora::CallbackResult::FAIL);
  EXPECT_TRUE(login->GoogleIdToken().empty());
}

}  // namespace
}  // namespace towertest
