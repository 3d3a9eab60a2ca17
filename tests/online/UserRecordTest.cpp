/*
 * Follows a player's record through its life: finding it among the backend instances, loading and
 * saving it, watching for a second login, and moving it from a guest to a games account. The
 * instance that holds the record is remembered on the device as an index, and a search begins
 * there. Sign-in has to come before the search, since the user id is the key of the record. Most
 * tests arm faults for chosen reads or writes, then check that the player, the current instance
 * and the stored index still agree.
 */
#include "OnlineFixture.h"
#include "app/base/LanguageManager.h"
#include "records/online/LocalDataLoader.h"
#include "online/auth/LoginProvider.h"
#include "records/online/UserRecordJson.h"
#include "platform/cloud/BackendHooks.h"
#include "platform/core/Log.h"
#include "platform/device/SimGamesService.h"
#include "tests/common/LogCapture.h"

namespace brisora::test {
namespace {

// Apps with the simulated games service, unless a test turns it off.
class UserRecord : public OnlineFixture {
 protected:
  // Read when an app installs its games service, so a test has to change it before it creates the
  // app.
  bool withGamesService = true;
  void InstallGames(platform::App& app) override {
    if (withGamesService) platform::device::SimGamesService::Install(app);
  }
};

using Json = platform::data::OrderedJson;

// Signs a game in as a guest without running the load; returns the user id.
std::string SignInOnly(OnlineFixture& f, platform::Harness& h, platform::App& app) {
  platform::App::Scope s(app);
  BackendManager::Instance()->authMgr->LoginedAnonymous();
  EXPECT_TRUE(h.RunUntil([] { return BackendManager::Instance()->authMgr->isInit; }));
  return BackendManager::Instance()->authMgr->UserId();
}

TEST_F(UserRecord, SearchStartsAtTheStoredInstanceWrapsAndRetriesFailedReads) {
  platform::App& app = AddGame({}, false);
  h.Step();
  const std::string uid = SignInOnly(*this, h, app);
  ASSERT_TRUE(backend->AdminSet(UserAddress(2), "users/" + uid, Json{{"userId", uid}, {"coin", 42}}).ok());
  platform::App::Scope s(app);
  // The search starts at index 5 while the record lies on 2, so it has to run past the end of the
  // nine instances and wrap to 0.
  LocalDataLoader::Instance().SaveLocalData(UserDB::kServerIndexKey, 5);
  // Every instance fails its first read: a failure is not "no record".
  for (int i = 0; i < 9; ++i) backend->hooks().FailNext(UserAddress(i), "users/" + uid);
  UserDB& db = *Db(app).userDB;
  db.retrySeconds = 0.05f;
  db.LoadData();
  ASSERT_TRUE(h.RunUntil([&] { return db.loaded; }, 2000));
  ASSERT_TRUE(db.userData.has_value());
  EXPECT_EQ(db.userData->coin, 42);
  EXPECT_EQ(LocalDataLoader::Instance().GetLocalIntigerData(UserDB::kServerIndexKey), 2);
  EXPECT_EQ(db.curUserServerURL, UserAddress(2));
  // A fault that is gone was used up by a read. Those of 5 to 8 and 0 to 2 are gone, so the search
  // went that way, and those of 3 and 4 remain because it stopped at the record.
  for (int i : {5, 6, 7, 8, 0, 1, 2}) EXPECT_FALSE(backend->hooks().TakeFault(UserAddress(i), "users/" + uid)) << i;
  for (int i : {3, 4}) EXPECT_TRUE(backend->hooks().TakeFault(UserAddress(i), "users/" + uid)) << i;
}

// An instance that fails every try: the search gives up, says so and chooses nothing (the record
// may be there); the warning's button searches again.
TEST_F(UserRecord, SearchGivesUpOnAnInstanceThatNeverAnswersAndTheWarningRetries) {
  platform::App& app = AddGame({}, false);
  h.Step();
  const std::string uid = SignInOnly(*this, h, app);
  platform::App::Scope s(app);
  LocalDataLoader::Instance().SaveLocalData(UserDB::kServerIndexKey, 5);
  // Starting from 5, instance 4 is the last of the nine to be asked, so the other eight have
  // already answered "no record". The faults cover exactly the tries of one search, which lets the
  // search started by the warning's button get an answer.
  for (int n = 0; n < UserDB::kReadTries; ++n) backend->hooks().FailNext(UserAddress(4), "users/" + uid);
  UserDB& db = *Db(app).userDB;
  db.retrySeconds = 0.05f;
  db.LoadData();
  const std::string warning = LanguageManager::TranslateLanguage("popup_user_data_failed_title") + "|" +
                              LanguageManager::TranslateLanguage("popup_user_data_failed_contents");
  ASSERT_TRUE(h.RunUntil([&] { return !Warning(app)->shown.empty(); }, 2000)) << "no word of the failed search";
  EXPECT_EQ(Warning(app)->shown.back(), warning);
  h.Step(10);
  EXPECT_FALSE(db.loaded);
  // The index must not move, since nothing was found and nothing was chosen.
  EXPECT_EQ(LocalDataLoader::Instance().GetLocalIntigerData(UserDB::kServerIndexKey), 5);
  Warning(app)->OnClickedConfirm();
  ASSERT_TRUE(h.RunUntil([&] { return db.loaded; }, 2000));
  EXPECT_FALSE(db.userData.has_value());  // every instance answered: a new player
  // Still the one warning of the first search: the second one must not add another.
  EXPECT_EQ(Warning(app)->shown.size(), 1u);
}

TEST_F(UserRecord, TestModeSearchesTheThreeTestInstancesFromTheFirst) {
  platform::App& app = AddGame({}, false);
  h.Step();
  const std::string uid = SignInOnly(*this, h, app);
  const auto& cfg = backend->instances();
  // Position 1 counts from 0, so this is the second of the test instances.
  const std::string test1 = cfg.instances()[cfg.IndexOf(platform::cloud::InstanceRole::UserTest, 1)].address;
  ASSERT_TRUE(backend->AdminSet(test1, "users/" + uid, Json{{"userId", uid}}).ok());
  platform::App::Scope s(app);
  Player(app).isTestMode = true;
  // 7 has no place in a list of three, whose indexes are 0 to 2. The search must cope with such a
  // leftover and store 1, where the record is.
  LocalDataLoader::Instance().SaveLocalData(UserDB::kServerIndexKey, 7);
  UserDB& db = *Db(app).userDB;
  db.LoadData();
  ASSERT_TRUE(h.RunUntil([&] { return db.loaded; }, 600));
  EXPECT_EQ(db.userServerList.size(), 3u);
  EXPECT_TRUE(db.userData.has_value());
  EXPECT_EQ(db.curUserServerURL, test1);
  EXPECT_EQ(LocalDataLoader::Instance().GetLocalIntigerData(UserDB::kServerIndexKey), 1);
}

TEST_F(UserRecord, LoadFillsDefaultsAndTheWholeSaveLeavesOutEmptyParts) {
  // The stored values are picked to be changed by the load: the empty userId gives way to the one
  // passed in, 12.9 is cut to 12, the expressionIndex 7 is dropped to 0, and the alpha 0.5 becomes
  // 1.
  const Json stored = Json::parse(R"({
    "userId": "", "coin": 12.9, "blackList": ["a"],
    "slotsData": [{"name": "s", "eye": 140031, "frontHairSkinColor": {"r": 1, "g": 0.5, "b": 0, "a": 0.5},
                   "expressionIndex": 7}],
    "pTime": "x", "hashtagIdx": "y"})");
  UserData d = UserRecordJson::Load(stored, "uid-1", "dev-1");
  EXPECT_EQ(d.userId, "uid-1");
  EXPECT_EQ(d.os, "aos");
  EXPECT_EQ(d.uuid, "dev-1");
  EXPECT_EQ(d.coin, 12);
  EXPECT_EQ(d.miniLeft, 5);
  EXPECT_EQ(d.userShopData.dailyItems, UserShopData::kDefaultDailyItems);
  EXPECT_EQ(d.questData.questProgress->size(), 20u);
  EXPECT_FALSE(d.questData.dailyProgressDatas.has_value());
  ASSERT_EQ(d.slotsData.size(), 1u);
  EXPECT_EQ(d.slotsData[0].eye, 140031);
  EXPECT_EQ(d.slotsData[0].skirt, 0);  // absent slot numbers read as 0
  EXPECT_EQ(d.slotsData[0].expressionIndex, 0);
  EXPECT_EQ(d.slotsData[0].frontHairSkinColor.a, 1.0f);

  const Json whole = UserRecordJson::ParseUserData(d);
  // Parts with nothing in them are left out of the save, and so are pTime and hashtagIdx although
  // the stored record had them.
  EXPECT_FALSE(whole.contains("userItemDatas"));
  EXPECT_FALSE(whole.contains("friendList"));
  EXPECT_FALSE(whole.contains("pTime"));
  EXPECT_FALSE(whole.contains("hashtagIdx"));
  EXPECT_TRUE(whole.contains("blackList"));
  EXPECT_FALSE(whole["slotsData"][0].contains("expressionIndex"));
  EXPECT_FALSE(whole["slotsData"][0]["frontHairSkinColor"].contains("a"));
  EXPECT_EQ(whole.begin().key(), "crystal");
  // An optional list that is unset disappears from the save, while the one loaded with an entry
  // was written above.
  d.blackList.reset();
  EXPECT_FALSE(UserRecordJson::ParseUserData(d).contains("blackList"));
}

TEST_F(UserRecord, SecondLoginOfALinkedAccountQuitsAndAGuestNeverSeesIt) {
  struct Case {
    bool games;
    int laterSeconds;
    bool warned;
  };
  // The guest is not warned even by a login 60 seconds later. The linked account is not warned by
  // its own login time, 0 seconds later, but is by one that is a single second newer.
  for (const Case c : {Case{false, 60, false}, Case{true, 0, false}, Case{true, 1, true}}) {
    SCOPED_TRACE(c.games ? "games" : "guest");
    platform::App& app = AddGame();
    h.Step(2);
    {
      platform::App::Scope s(app);
      if (c.games) Login(app)->Login();
      else Login(app)->OnClickedLoginAnony();
    }
    std::vector<std::string> logged;
    {
      testkit::LogCapture log;
      // Debug level lets the most detailed lines into the capture too. It is set back before the
      // assert, which would otherwise leave the function on failure with the level still changed.
      platform::Log::SetLevel(platform::LogLevel::Debug);
      const bool done = RunUntilReal([&] { return Road(app)->done; });
      platform::Log::SetLevel(platform::LogLevel::Info);
      ASSERT_TRUE(done);
      logged = log.Texts();
    }
    const std::string uid = Player(app).userData.userId;
    if (c.games) {  // neither the id token nor the credential made of it reaches the log or the trace
      const std::string token = platform::device::GamesService::Of(app).idToken();
      // Only the part after the last dot is searched for, so the token is also found when it is
      // embedded in a longer text. It must not be empty, because an empty string is found in every
      // line.
      const std::string nonce = token.substr(token.rfind('.') + 1);
      ASSERT_FALSE(nonce.empty());
      for (const auto& line : logged) EXPECT_EQ(line.find(nonce), std::string::npos) << line;
      for (const auto& line : app.trace().lines()) EXPECT_EQ(line.find(nonce), std::string::npos) << line;
    }
    EXPECT_TRUE(app.trace().Has("signin " + uid + (c.games ? " games" : " guest")));
    // Stands in for a second device: a login time is written straight into the record, counted
    // from this player's own so that the difference is exact.
    const auto later = Player(app).userLoginTime.AddSeconds(c.laterSeconds);
    const int instance = RecordInstance(uid);
    ASSERT_TRUE(backend->AdminSet(UserAddress(instance), "users/" + uid + "/lastLoginTime",
                                  later.Format("MM/dd/yyyy HH:mm:ss")).ok());
    h.Step(3);
    platform::App::Scope s(app);
    const std::string overlap = LanguageManager::TranslateLanguage("popup_prevent_spam_title") + "|" +
                                LanguageManager::TranslateLanguage("popup_overlap_login_contents");
    // The empty check comes first because back() on an empty list is undefined. Comparing the text
    // keeps some other warning from counting as the overlap warning.
    EXPECT_EQ(!Warning(app)->shown.empty() && Warning(app)->shown.back() == overlap, c.warned);
    if (c.warned) {
      Warning(app)->OnClickedConfirm();
      EXPECT_TRUE(app.quitRequested());
    }
    h.RemoveApp(app);
  }
}

TEST_F(UserRecord, AccountMoveWritesTheNewRecordFirstAndReportsAFailedWrite) {
  enum Kind { kFailWrite, kMove, kExisting };
  for (const Kind kind : {kFailWrite, kMove, kExisting}) {
    SCOPED_TRACE(kind);
    const bool failWrite = kind == kFailWrite;
    platform::App& app = BootGuest();
    platform::App::Scope s(app);
    User& user = Player(app);
    // The 300 coins mark the guest's record, so the checks below can tell whose data ended up
    // where.
    user.AddCoin(300);
    const std::string guest = user.userData.userId;
    const int guestInstance = RecordInstance(guest);
    const int indexBefore = LocalDataLoader::Instance().GetLocalIntigerData(UserDB::kServerIndexKey);
    BackendAuthManager& auth = *BackendManager::Instance()->authMgr;
    LoginProvider::LoginGoogle({});
    auth.GoogleLogined({});
    ASSERT_TRUE(h.RunUntil([&] { return auth.isInit; }, 600));
    const std::string games = auth.UserId();
    ASSERT_NE(games, guest);
    if (kind == kExisting) {
      ASSERT_TRUE(backend->AdminSet(UserAddress(6), "users/" + games, Json{{"userId", games}, {"coin", 7}}).ok());
    }
    // A write the backend refuses: users/<id> of another account.
    const std::string target = failWrite ? "someoneElse" : games;
    std::optional<CallbackResult> result;
    Db(app).userDB->TransmitUserData(target, [&](CallbackResult r) { result = r; });
    ASSERT_TRUE(h.RunUntil([&] { return result.has_value(); }, 2000));
    if (failWrite) {
      EXPECT_EQ(*result, CallbackResult::FAIL);
      EXPECT_EQ(Stored(UserAddress(guestInstance), "users/" + guest)["coin"], 300);
      // -1 means that no instance holds a record for this id, so the refused write left nothing
      // behind.
      EXPECT_EQ(RecordInstance(target), -1);
      EXPECT_EQ(user.userData.userId, guest);
      EXPECT_EQ(Db(app).userDB->curUserServerURL, UserAddress(guestInstance));
      EXPECT_EQ(LocalDataLoader::Instance().GetLocalIntigerData(UserDB::kServerIndexKey), indexBefore);
    } else if (kind == kExisting) {  // the account's own record wins; the guest's is kept, not dropped
      EXPECT_EQ(*result, CallbackResult::EXIST);
      EXPECT_EQ(user.userData.coin, 7);
      EXPECT_EQ(Stored(UserAddress(guestInstance), "users/" + guest)["coin"], 300);
      // The index now names the instance of the account's own record, no longer the guest's.
      EXPECT_EQ(LocalDataLoader::Instance().GetLocalIntigerData(UserDB::kServerIndexKey), 6);
    } else {
      EXPECT_EQ(*result, CallbackResult::SUCCESS);
      // The guest's record is gone only in this case, where its contents now stand under the new
      // id. After a failed write or an existing account it is still there.
      EXPECT_EQ(RecordInstance(guest), -1);
      const int moved = RecordInstance(games);
      ASSERT_GE(moved, 0);
      EXPECT_EQ(Stored(UserAddress(moved), "users/" + games)["coin"], 300);
      EXPECT_EQ(Stored(UserAddress(moved), "users/" + games)["userId"], games);
    }
    h.RemoveApp(app);
  }
}

// A link that fails at the backend sign-in or at the search for the account's record (after the
// games sign-in succeeded) leaves the guest signed in on its record, instance and index; the guest
// keeps writing and is the same player at the next start.
TEST_F(UserRecord, FailedAccountLinkLeavesTheGuestAsItWas) {
  for (const bool atSignIn : {true, false}) {
    SCOPED_TRACE(atSignIn ? "sign-in fails" : "search fails");
    // Both starts of a round share this directory, so the second one can find the guest's sign-in
    // and index again.
    const auto dataDir = h.NewTempDir();
    platform::App& app = BootGuest(dataDir);
    std::string guest;
    int guestInstance = -1, indexBefore = -1;
    {
      platform::App::Scope s(app);
      Player(app).AddCoin(300);
      guest = Player(app).userData.userId;
      guestInstance = RecordInstance(guest);
      indexBefore = LocalDataLoader::Instance().GetLocalIntigerData(UserDB::kServerIndexKey);
      BackendAuthManager& auth = *BackendManager::Instance()->authMgr;
      UserDB& db = *Db(app).userDB;
      db.retrySeconds = 0.05f;
      // The fault hits the backend's sign-in, which comes after the games service has already
      // accepted the player.
      if (atSignIn) backend->hooks().FailNext(platform::cloud::BackendHooks::kAuth, "");
      LoginProvider::LoginGoogle({});
      std::optional<CallbackResult> signedIn;
      auth.GoogleLogined([&](CallbackResult r) { signedIn = r; });
      ASSERT_TRUE(h.RunUntil([&] { return signedIn.has_value(); }, 600));
      if (atSignIn) {
        EXPECT_EQ(*signedIn, CallbackResult::FAIL);
        EXPECT_TRUE(auth.IsInit());
        EXPECT_TRUE(auth.CheckIsAnonymous());
        EXPECT_EQ(auth.UserId(), guest);
      } else {
        ASSERT_EQ(*signedIn, CallbackResult::SUCCESS);
        const std::string games = auth.UserId();
        // Instance 3 fails each try of the search, so it stays unknown whether the account has a
        // record there. The move has to end in FAIL instead of writing a new record that might
        // become a second one.
        for (int n = 0; n < UserDB::kReadTries; ++n) backend->hooks().FailNext(UserAddress(3), "users/" + games);
        std::optional<CallbackResult> moved;
        db.TransmitUserData(games, [&](CallbackResult r) { moved = r; });
        ASSERT_TRUE(h.RunUntil([&] { return moved.has_value(); }, 2000));
        EXPECT_EQ(*moved, CallbackResult::FAIL);
        EXPECT_EQ(RecordInstance(games), -1);
        EXPECT_TRUE(auth.CheckIsAnonymous());
        EXPECT_EQ(auth.UserId(), guest);
      }
      EXPECT_EQ(Player(app).userData.userId, guest);
      EXPECT_EQ(db.curUserServerURL, UserAddress(guestInstance));
      EXPECT_EQ(LocalDataLoader::Instance().GetLocalIntigerData(UserDB::kServerIndexKey), indexBefore);
      EXPECT_EQ(Stored(UserAddress(guestInstance), "users/" + guest)["coin"], 300);
      // One more change shows that saving still works for the guest: 300 + 5 has to reach the same
      // record as 305, and the next start has to load it.
      Player(app).AddCoin(5);
    }
    EXPECT_TRUE(RunUntilReal([&] { return Stored(UserAddress(guestInstance), "users/" + guest)["coin"] == 305; }, 5));
    h.RemoveApp(app);
    platform::App& again = BootGuest(dataDir);
    EXPECT_EQ(Player(again).userData.userId, guest);
    EXPECT_EQ(Player(again).userData.coin, 305);
    while (h.appCount()) h.RemoveApp(h.app(h.appCount() - 1));
  }
}

// An App with no games service installed: both halves of the games sign-in answer FAIL and say why
// in the log, and the guest stays signed in and ready.
TEST_F(UserRecord, WithoutAGamesServiceTheGamesSignInFailsAloudAndKeepsTheGuest) {
  withGamesService = false;
  platform::App& app = BootGuest();
  platform::App::Scope s(app);
  BackendAuthManager& auth = *BackendManager::Instance()->authMgr;
  const std::string guest = auth.UserId();
  ASSERT_FALSE(guest.empty());
  // Capturing starts after the boot, so the counts below cover just the two sign-in calls, one
  // line for each.
  testkit::LogCapture log;
  std::optional<CallbackResult> authenticated, signedIn;
  LoginProvider::LoginGoogle([&](CallbackResult r) { authenticated = r; });
  auth.GoogleLogined([&](CallbackResult r) { signedIn = r; });
  ASSERT_TRUE(h.RunUntil([&] { return authenticated && signedIn; }, 60)) << "the sign-in hung";
  EXPECT_EQ(*authenticated, CallbackResult::FAIL);
  EXPECT_EQ(*signedIn, CallbackResult::FAIL);
  EXPECT_EQ(log.Matching("games-service authentication failed: no games service installed").size(), 1u);
  EXPECT_EQ(log.Matching("games-service sign-in failed: no games service installed").size(), 1u);
  EXPECT_TRUE(auth.IsInit());
  EXPECT_EQ(auth.UserId(), guest);
  // Logging out of the games account must not end the guest's own session.
  auth.TryGoogleLogout();
  EXPECT_TRUE(auth.CheckLoginState());
}

}  // namespace
}  // namespace brisora::test
