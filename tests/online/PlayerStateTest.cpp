/*
 * Checks how the signed-in player's state changes and what reaches storage: coins, hearts, special
 * items and the ban counter. A test boots a guest, acts on the user inside the App's scope and,
 * where storage matters, steps a few frames before reading the record from the backend instance
 * that holds it. Ban data goes to local storage instead, and its time rules are driven by a fixed
 * server clock.
 */
#include <climits>
#include "OnlineFixture.h"
#include "app/base/LanguageManager.h"
#include "online/stores/BenManager.h"
#include "records/online/LocalDataLoader.h"
#include "online/stores/UserItemManager.h"
#include "util/GachaFunction.h"

namespace brisora::test {
namespace {

using PlayerState = OnlineFixture;
using platform::data::DateTime;

TEST_F(PlayerState, CurrenciesAndHeartsFloorAtZeroAndAreWritten) {
  platform::App& app = BootGuest();
  platform::App::Scope s(app);
  User& user = Player(app);
  const std::string uid = user.userData.userId;
  const std::string address = UserAddress(RecordInstance(uid));
  int discounts = 0, adds = 0;
  user.OnCoinDiscountEvent.Add([&] { ++discounts; });
  user.OnCoinAddEvent.Add([&] { ++adds; });
  // 300 - 500 would be -200, but the balance stops at 0. The add and the discount raise one event
  // apiece.
  user.AddCoin(300);
  user.AddCoin(-500);
  user.userData.dailyHeart = 0;
  user.SpendHeart("x");
  user.userData.slotsData = {CharacterData(), CharacterData(), CharacterData()};
  // The slots start at 3, 5 and 0 hearts. The received heart goes to selected slot 1, which
  // becomes 6, and the stored total becomes 3 + 6 + 0 = 9.
  user.userData.slotsData[0].heartCount = 3;
  user.userData.slotsData[1].heartCount = 5;
  user.userData.selectSlot = 1;
  user.ReceiveHeart();
  h.Step(3);
  EXPECT_EQ(user.userData.coin, 0);
  EXPECT_EQ(adds, 1);
  EXPECT_EQ(discounts, 1);
  EXPECT_EQ(Stored(address, "users/" + uid + "/coin"), 0);
  EXPECT_EQ(Stored(address, "users/" + uid + "/dailyHeart"), 0);
  EXPECT_EQ(Stored(address, "users/" + uid + "/heartCount"), 9);
  EXPECT_EQ(Stored(address, "users/" + uid + "/slotsData/1/heartCount"), 6);
}

TEST_F(PlayerState, HeartCountsStopAtTheLargestInt) {
  platform::App& app = BootGuest();
  platform::App::Scope s(app);
  User& user = Player(app);
  user.userData.slotsData = {CharacterData(), CharacterData()};
  user.userData.slotsData[0].heartCount = INT_MAX;
  // The second slot makes the plain sum far larger than an int can hold, so the total has to be
  // capped while adding up.
  user.userData.slotsData[1].heartCount = INT_MAX - 1;
  user.userData.selectSlot = 0;
  user.ReceiveHeart();
  EXPECT_EQ(user.userData.slotsData[0].heartCount, INT_MAX);
  EXPECT_EQ(user.GetTotalHeartCount(true), INT_MAX) << "the sum of the slots saturates";
}

TEST_F(PlayerState, SpecialItemsAreWrittenEntryByEntry) {
  platform::App& app = BootGuest();
  platform::App::Scope s(app);
  const std::string uid = Player(app).userData.userId;
  auto& items = UserItemManager::Instance();
  items.AddUserItem("ChangeNickTicket", UserItemType::inapp, 1);
  items.SetUserItem("140031", UserItemType::emblem, 140031);
  // Setting the same key and type again updates the entry, so two entries remain after three
  // calls.
  items.SetUserItem("140031", UserItemType::emblem, 140031);
  h.Step(3);
  EXPECT_EQ(Player(app).userData.userItemDatas.size(), 2u);
  // The key exists as inapp; asking with another type finds nothing and gives 0.
  EXPECT_EQ(items.GetValueUserItem("ChangeNickTicket", UserItemType::emblem), 0);
  const auto stored = Stored(UserAddress(RecordInstance(uid)), "users/" + uid + "/userItemDatas");
  EXPECT_EQ(stored[0]["type"], "inapp");
  EXPECT_EQ(stored[1]["v"], 140031);
}

TEST_F(PlayerState, BanWindowsDecayAndPopups) {
  platform::App& app = BootGuest();
  platform::App::Scope s(app);
  User& user = Player(app);
  const DateTime block(2024, 3, 5, 10, 0, 0);
  struct Window {
    int count;
    double since;
    bool banned;
  };
  // Count 7 bans for no time, 8 for about 180 seconds, 12 for at least 599 seconds, and 30 for
  // more than two days but not past three.
  for (const Window w : {Window{7, 1, false}, Window{8, 179, true}, Window{8, 181, false}, Window{12, 599, true},
                         Window{30, 2 * 86400, true}, Window{30, 3 * 86400 + 1, false}}) {
    user.benData = {w.count, GachaFunction::DateTimeToString(block)};
    EXPECT_EQ(BenManager::Instance().CheckBenAt(block.AddSeconds(w.since)), w.banned) << w.count << " " << w.since;
  }

  // A block is stamped with server time in the shared date text.
  SetServerTime(app, block);
  user.benData = {};
  user.GetBened();
  EXPECT_EQ(LocalDataLoader::Instance().GetLocalStringData(LocalDataLoader::benData),
            R"({"benCount":1,"lastBenTime":"03/05/2024 10:00:00"})");

  // 25 hours later with 9: 7, once.
  LocalDataLoader::Instance().SaveLocalData(LocalDataLoader::benData,
                                            R"({"benCount":9,"lastBenTime":"03/05/2024 10:00:00"})");
  SetServerTime(app, block.AddHours(25));
  user.InitBenData();
  EXPECT_EQ(user.benData.benCount, 7);
  // The decay moves the stamp to the current time. That is why the start one hour later, 26 hours
  // after the block, takes nothing more off.
  EXPECT_EQ(user.benData.lastBenTime, "03/06/2024 11:00:00");
  SetServerTime(app, block.AddHours(26));
  user.InitBenData();
  EXPECT_EQ(user.benData.benCount, 7);

  auto& shown = Warning(app)->shown;
  for (int count = 4; count <= 31; ++count) {
    const size_t before = shown.size();
    user.benData.benCount = count;
    BenManager::Instance().CheckBenPopup();
    // Below 30 the popup comes at five exact counts, so 6 or 7 show nothing; from 30 on it comes
    // at each count tried.
    const bool expected = count == 5 || count == 8 || count == 12 || count == 17 || count == 23 || count >= 30;
    EXPECT_EQ(shown.size() > before, expected) << count;
  }
  // Releasing at 0 must not make the count negative.
  user.benData.benCount = 0;
  user.ReleaseBen();
  EXPECT_EQ(user.benData.benCount, 0);
}

}  // namespace
}  // namespace brisora::test
