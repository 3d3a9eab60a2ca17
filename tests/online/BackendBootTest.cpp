/*
 * Boots whole game instances against the fixture's backend and checks what start-up leaves behind:
 * the progress steps, the user record, local settings and the app's trace. BootGuest returns an
 * app that is already signed in and loaded, while AddGame gives one still waiting for a login,
 * which lets the version test stop the load midway. AdminSet changes server values, and frames
 * must be stepped before a running app reacts to them. Code that reaches singletons needs a
 * platform::App::Scope for the app it means, since several apps can exist in one process.
 */
#include <chrono>
#include <cstdio>

#include "OnlineFixture.h"
#include "app/base/LanguageManager.h"
#include "avatar/items/ItemAdsInventory.h"
#include "avatar/items/ItemInventory.h"
#include "avatar/catalog/ItemDataContainer.h"
#include "online/stores/FriendManager.h"
#include "records/online/LocalDataLoader.h"
#include "online/stores/CommonDB.h"
#include "online/stores/ShopDB.h"

namespace brisora::test {
namespace {

using Boot = OnlineFixture;

TEST_F(Boot, FreshGuestSignsInLoadsAndIsTheSameAccountAfterARestart) {
  const auto t0 = std::chrono::steady_clock::now();
  platform::App& first = BootGuest();
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  // The elapsed time is only printed, so a slow machine cannot fail the test.
  std::printf("[ordered load] %llu frames, %.1f ms\n", static_cast<unsigned long long>(first.clock().frameCount()), ms);

  const std::string uid = Player(first).userData.userId;
  ASSERT_FALSE(uid.empty());
  // Comparing whole vectors checks order and count together: a step that is skipped, repeated or
  // out of place fails here.
  EXPECT_EQ(Progress(first)->percents, (std::vector<int>{30, 40, 50, 70, 80, 90, 100}));
  EXPECT_TRUE(first.trace().Has("signin " + uid + " guest"));
  EXPECT_TRUE(first.trace().Has("analytics new_user"));
  EXPECT_FALSE(first.trace().Has("analytics old_user"));

  const int instance = RecordInstance(uid);
  // This must be fatal, because a negative index would otherwise go into UserAddress on the next
  // line.
  ASSERT_GE(instance, 0);
  const auto record = Stored(UserAddress(instance), "users/" + uid);
  for (const char* key : {"crystal", "coin", "miniLeft", "miniLeftSec", "userId", "name", "os", "uuid", "adid",
                          "isNoAds", "profileText", "profileImgCount", "heartCount", "clearHeartPass", "bugReward",
                          "lastLoginTime", "dailyHeart", "selectSlot", "hasTutorial", "questData", "userShopData",
                          "userInventoryData", "slotsData"})
    EXPECT_TRUE(record.contains(key)) << key;
  EXPECT_EQ(record["dailyHeart"], 10);
  EXPECT_EQ(record["miniLeft"], 5);
  EXPECT_EQ(record["slotsData"].size(), 1u);
  EXPECT_EQ(record["os"], "aos");
  {  // the starting items are owned and written, the day's offers drawn and kept
    platform::App::Scope s(first);
    const auto starters = ItemDataContainer::GetTargetRarityItemData(1);
    ASSERT_FALSE(starters.empty());
    // The rarity 1 items are the starting set; its first item stands for the rest.
    EXPECT_EQ(Player(first).itemInventory->GetItemCount(starters.front()->itemCode), 1);
    EXPECT_FALSE(LocalDataLoader::Instance().GetLocalStringData(ItemAdsInventory::kStoreKey).empty());
  }
  bool anyOwned = false;
  // The inventory values are strings, and a '1' anywhere in one counts as something owned. The |=
  // keeps an earlier match when later strings have none.
  for (const auto& [key, text] : record["userInventoryData"].items()) anyOwned |= text.get<std::string>().find('1') != std::string::npos;
  EXPECT_TRUE(anyOwned) << record["userInventoryData"].dump();

  // Copied by value so that the path outlives the app. Booting again from this directory is what
  // makes the second start a restart; a fresh directory would give a new guest.
  const auto dataDir = first.config().dataDir;
  h.RemoveApp(first);
  platform::App& again = BootGuest(dataDir);
  EXPECT_EQ(Player(again).userData.userId, uid);
  EXPECT_TRUE(again.trace().Has("analytics old_user"));
  EXPECT_FALSE(again.trace().Has("analytics new_user"));
  // An unchanged instance index shows that the second start found the old record and did not place
  // another elsewhere.
  EXPECT_EQ(RecordInstance(uid), instance);
  {
    platform::App::Scope s(again);
    EXPECT_TRUE(Player(again).itemInventory->IsInit());
    EXPECT_TRUE(FriendManager::Instance()->IsInit());
  }
  EXPECT_EQ(Login(again)->btnAnony->activeSelf(), false);  // restored: no button shown
}

TEST_F(Boot, VersionGateStopsTheLoadAtTheCommonStage) {
  ASSERT_TRUE(backend->AdminSet(DefaultAddress(), "common/aV", 20).ok());
  platform::App& app = AddGame();
  // The login view needs a couple of frames to come up before its button handler is called.
  h.Step(2);
  {
    platform::App::Scope s(app);
    Login(app)->OnClickedLoginAnony();
  }
  ASSERT_TRUE(RunUntilReal([&] { return app.trace().Has("appupdate forced"); }));
  // Thirty more frames give the later stages time to run if the gate let them through, so the
  // unloaded stores below mean something.
  h.Step(30);
  // A full boot reports 30, 40 and so on up to 100; here the list ends after its first value.
  EXPECT_EQ(Progress(app)->percents, (std::vector<int>{30}));
  EXPECT_EQ(Progress(app)->done, 1);
  EXPECT_FALSE(Db(app).shopDB->loaded);
  EXPECT_FALSE(Db(app).userDB->loaded);
  EXPECT_FALSE(Road(app)->done);
}

TEST_F(Boot, NewerVersionWhileRunningWarnsInTheWorldAtOnceAndRefusesTheWorldFromTheLobby) {
  platform::App& app = BootGuest();
  platform::App::Scope s(app);
  const std::string warning = LanguageManager::TranslateLanguage("popup_version_update_title") + "|" +
                              LanguageManager::TranslateLanguage("popup_version_update_contents");
  // Held by reference, so later warnings appear in it without fetching the view again.
  const auto& shown = Warning(app)->shown;
  CommonDB& common = *Db(app).commonDB;
  EXPECT_TRUE(common.CheckUpdate());

  Player(app).curScene = Scene::LOBBY;
  ASSERT_TRUE(backend->AdminSet(DefaultAddress(), "common/aV", 20).ok());
  // In the lobby the new version arrives silently. The warning comes only when CheckUpdate is
  // asked, which also returns false to refuse the world.
  h.Step(3);
  EXPECT_TRUE(shown.empty());
  EXPECT_FALSE(common.CheckUpdate());
  EXPECT_EQ(shown, std::vector<std::string>{warning});

  Player(app).curScene = Scene::WORLD;
  // 19 is below the 20 already seen, yet the world scene warns without any CheckUpdate call,
  // taking the count from 1 to 2.
  ASSERT_TRUE(backend->AdminSet(DefaultAddress(), "common/aV", 19).ok());
  h.Step(3);
  EXPECT_EQ(shown.size(), 2u);  // a newer version seen once stays
  Warning(app)->OnClickedConfirm();
  EXPECT_TRUE(app.trace().Has("url "));
  EXPECT_TRUE(app.quitRequested());
}

TEST_F(Boot, BuiltInAvatars) {
  platform::App& app = BootGuest();
  platform::App::Scope s(app);
  CommonDB& common = *Db(app).commonDB;
  auto npc = common.GetNPCData("theHidden");
  ASSERT_TRUE(npc.has_value());
  EXPECT_EQ(npc->eye, 140031);
  EXPECT_EQ(npc->acc_body, 340005);
  EXPECT_EQ(npc->mouth, 160000);
  EXPECT_EQ(npc->skinColorIndex, 3);
  EXPECT_FALSE(common.GetNPCData("nobody").has_value());
  // Fills sceneLoaingCharList; the size is asserted before indexing because entries 9 and 10 are
  // read below.
  common.GetRandomSceneLoadingCharData();
  ASSERT_EQ(common.sceneLoaingCharList.size(), 11u);
  EXPECT_EQ(common.sceneLoaingCharList[9].acc_rightHand, 330001);
  EXPECT_EQ(common.sceneLoaingCharList[9].acc_leftHand, 330000);
  EXPECT_EQ(common.sceneLoaingCharList[10].backHairSkinColor, CharacterColor::FromBytes(130, 101, 83));
  EXPECT_EQ(common.sceneLoaingCharList[0].heartCount, 5);
}

}  // namespace
}  // namespace brisora::test
