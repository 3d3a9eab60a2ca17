/*
 * Covers the friend list, friend requests and presence checks, both in memory and as stored. The
 * list lives in FriendManager; FriendDB walks it and fills each entry's login state, hearts and
 * room from the record on that friend's own server instance. The player's list is written to the
 * backend, received requests go to local settings, and sent requests stay in memory. Tests that
 * must prove a read did not happen arm a one-time fault on its path and later check that the fault
 * is still there.
 */
#include <memory>
#include <string>
#include <vector>

#include "OnlineFixture.h"
#include "online/stores/FriendDB.h"
#include "online/stores/FriendManager.h"
#include "records/online/LocalDataLoader.h"
#include "util/GachaFunction.h"

namespace brisora::test {
namespace {

using platform::data::OrderedJson;

class Friends : public OnlineFixture {
 protected:
  static FriendManager& Mgr(platform::App& app) {
    platform::App::Scope s(app);
    // The reference stays usable after the scope ends, but calls that look up other singletons
    // still need a scope of their own.
    return *FriendManager::Instance();
  }
  static FriendDB& Presence(platform::App& app) { return *Db(app).friendDB; }
  static std::shared_ptr<FriendData> Entry(const std::string& uid, const std::string& serverUrl) {
    auto f = std::make_shared<FriendData>();
    f->userId = uid;
    f->serverUrl = serverUrl;
    f->loginState = true;  // stale values a check must replace
    f->hashtagIdx = "stale";
    f->heartCount = 99;
    return f;
  }
  static std::vector<std::string> Uids(const FriendManager& mgr) {
    std::vector<std::string> out;
    // Joins user id and position, as in "A@0", so one comparison covers order and numbering.
    for (const auto& f : mgr.friendList) out.push_back(f->userId + "@" + std::to_string(f->idx));
    return out;
  }
  // Starts a presence check; `done` turns true on its callback.
  static void StartCheck(platform::App& app, bool& done) {
    platform::App::Scope s(app);
    // The callback writes through a reference, so the caller's flag must outlive the check. It
    // takes the reported result, so a failed check leaves the flag false and the wait runs out.
    Presence(app).CheckFriendLoginState([&done](bool ok) { done = ok; });
  }
  static std::string Stamp(DateTime now, double secondsAgo) {
    // A negative age gives a stamp in the future: -30 means thirty seconds ahead of now.
    return GachaFunction::DateTimeToString(now.AddSeconds(-secondsAgo));
  }
  void Put(const std::string& address, const std::string& path, const OrderedJson& value) {
    // A fatal assertion only leaves this helper, not the calling test, and it requires the void
    // return type.
    ASSERT_TRUE(backend->AdminSet(address, path, value).ok()) << path;
  }
  static std::string StoredSetting(platform::App& app, const char* key) {
    platform::App::Scope s(app);
    return LocalDataLoader::Instance().GetLocalStringData(key);
  }

  // A fixed server time keeps the stamp ages exact; with a running clock the 120 and 121 second
  // cases could not be told apart reliably.
  const DateTime now{2024, 3, 6, 12, 0, 0};
};

TEST_F(Friends, PresenceFollowsTheStampAgeAndTheFriendsOwnRecord) {
  platform::App& app = BootGuest();
  SetServerTime(app, now);
  bool none = false;
  // With an empty list no answer from the backend is needed, so the callback runs inside the call
  // and no frame is stepped.
  StartCheck(app, none);
  EXPECT_TRUE(none) << "no friends: answered at once";

  const std::string address = UserAddress(4);
  struct Case {
    const char* uid;
    OrderedJson record;
    bool online;
    int hearts;
    const char* room;
  };
  // The age limit includes 120 seconds: f120 is online and f121 is not. A stamp ahead of the
  // server still counts as online, and hearts stored as the text "12" read as 12. An absent or
  // unreadable stamp means offline, but the hearts are still taken. Every offline friend ends with
  // an empty room, even where the record names one.
  const std::vector<Case> cases = {
      {"f120", {{"pTime", Stamp(now, 120)}, {"heartCount", 7}, {"hashtagIdx", "fashion:1:english:19"}}, true, 7, "fashion:1:english:19"},
      {"f121", {{"pTime", Stamp(now, 121)}, {"heartCount", 3}, {"hashtagIdx", "fashion:2:english:19"}}, false, 3, ""},
      {"ahead", {{"pTime", Stamp(now, -30)}, {"heartCount", "12"}}, true, 12, ""},
      {"bare", {{"hashtagIdx", "fashion:3:english:19"}}, false, 0, ""},
      {"garbled", {{"pTime", "not a time"}, {"heartCount", 1}}, false, 1, ""},
  };
  FriendManager& mgr = Mgr(app);
  for (const Case& c : cases) {
    Put(address, std::string("users/") + c.uid, c.record);
    mgr.friendList.push_back(Entry(c.uid, address));
  }
  // An offline friend's room is not read at all.
  backend->hooks().FailNext(address, "users/f121/hashtagIdx");

  bool first = false, second = false;  // two checks at once both complete
  StartCheck(app, first);
  StartCheck(app, second);
  // Both callbacks must fire: a second check started during the first is not dropped.
  ASSERT_TRUE(RunUntilReal([&] { return first && second; }));
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].uid);
    const FriendData& f = *mgr.friendList[i];
    EXPECT_EQ(f.loginState, cases[i].online);
    EXPECT_EQ(f.heartCount, cases[i].hearts);
    EXPECT_EQ(f.hashtagIdx, cases[i].room);
  }
  // The fault is still armed, so nothing read f121's room; a read would have used it up.
  EXPECT_TRUE(backend->hooks().TakeFault(address, "users/f121/hashtagIdx"));
}

TEST_F(Friends, EntriesFromOtherPlayersOpenOnlyUserKeysOnUserInstances) {
  platform::App& app = BootGuest();
  SetServerTime(app, now);
  const std::string address = UserAddress(4);
  const OrderedJson fresh = {{"pTime", Stamp(now, 1)}, {"heartCount", 5}};
  // Records that would read as online if they were opened.
  Put(address, "users/a/b", fresh);
  // A valid looking record on the default instance, so f9 is refused for where it points and not
  // for lack of data.
  Put(DefaultAddress(), "users/f9", fresh);
  struct Case {
    std::string uid, serverUrl, armed;  // `armed`: a read there would consume its fault
  };
  // The first three ids are not plain keys: a slash would reach a nested path, and dots are not
  // allowed. The last three have a good id but a server that is the default instance, empty or
  // unknown. Faults are armed only where a real path exists that a careless read could hit.
  const std::vector<Case> cases = {
      {"a/b", address, "users/a/b/pTime"},
      {"../x", address, ""},
      {"a.b", address, ""},
      {"f9", DefaultAddress(), "users/f9/pTime"},
      {"f9", "", ""},
      {"f9", "brisora-elsewhere.db.local", ""},
  };
  FriendManager& mgr = Mgr(app);
  for (const Case& c : cases) {
    mgr.friendList.push_back(Entry(c.uid, c.serverUrl));
    if (!c.armed.empty()) backend->hooks().FailNext(c.serverUrl, c.armed);
  }
  Put(address, "users/f1", fresh);
  // Added last, so it comes online only if the check carries on after each refusal.
  mgr.friendList.push_back(Entry("f1", address));  // the queue goes on past the refused ones

  bool done = false;
  StartCheck(app, done);
  ASSERT_TRUE(RunUntilReal([&] { return done; }));
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].uid + " on '" + cases[i].serverUrl + "'");
    EXPECT_FALSE(mgr.friendList[i]->loginState);
    // The room started as "stale", so an empty value shows that refused entries are reset, not
    // just skipped.
    EXPECT_EQ(mgr.friendList[i]->hashtagIdx, "");
    if (!cases[i].armed.empty()) {
      EXPECT_TRUE(backend->hooks().TakeFault(cases[i].serverUrl, cases[i].armed));
    }
  }
  EXPECT_TRUE(mgr.friendList.back()->loginState);
  EXPECT_EQ(mgr.friendList.back()->heartCount, 5);
}

TEST_F(Friends, TheListIsWrittenEntryByEntryAndRenumberedOnRemoval) {
  platform::App& app = BootGuest();
  const std::string uid = Player(app).userData.userId;
  const std::string address = UserAddress(RecordInstance(uid));
  const std::string node = "users/" + uid + "/friendList";
  FriendManager& mgr = Mgr(app);
  {
    platform::App::Scope s(app);
    mgr.AddFriend(FriendRequestData{"A", "Ann", 1, "srvA", 5});
    // Addressed to this player, but an answer counts only while a request to its sender is open.
    const FriendRespondData answer{"03062024 12:00:00 B", "B", 2, "Ben", "srvB", 0, uid};
    EXPECT_FALSE(mgr.AddFriend(answer)) << "no request was sent to B";
    // Opens the request to B. The answer with the wrong addressee must not use it up, since the
    // correct one has to succeed after it.
    mgr.AddMyFriendRequestData("B");
    FriendRespondData other = answer;
    other.touid = "someone else";
    EXPECT_FALSE(mgr.AddFriend(other)) << "addressed to another player";
    EXPECT_TRUE(mgr.AddFriend(answer));
    EXPECT_FALSE(mgr.AddFriend(answer)) << "the request is used up";
    mgr.AddFriend(FriendRequestData{"C", "Cy", 3, "srvC", 0});
    // A known id keeps its first data: the stored entry below still says Ann on srvA.
    mgr.AddFriend(FriendRequestData{"A", "Again", 9, "srvX", 0});  // already a friend
  }
  h.Step(3);
  const auto entry = [](const char* id, const char* nick, const char* srv, int cIdx, int count) {
    return nlohmann::json{{"nick", nick}, {"userId", id}, {"serverUrl", srv}, {"cIdx", cIdx}, {"profileImgCount", count}};
  };
  // Converting to nlohmann::json sorts the keys, so this checks the content only; the dump below
  // checks the written key order. The position idx is not stored, as the array order already gives
  // it.
  EXPECT_EQ(nlohmann::json(Stored(address, node)),
            nlohmann::json::array({entry("A", "Ann", "srvA", 1, 5), entry("B", "Ben", "srvB", 2, 0), entry("C", "Cy", "srvC", 3, 0)}));
  EXPECT_EQ(FriendData::ToEntryJson(*mgr.friendList[0]).dump(),
            R"({"nick":"Ann","userId":"A","serverUrl":"srvA","cIdx":1,"profileImgCount":5})");
  EXPECT_TRUE(mgr.CheckFriendList("A"));
  EXPECT_FALSE(mgr.CheckAbleToBeFriend("A"));
  // Ids are matched with their case, so "a" does not find "A".
  EXPECT_EQ(mgr.GetFriendData("a"), nullptr);

  {
    platform::App::Scope s(app);
    mgr.RemoveFriendList(*mgr.GetFriendData("B"));
  }
  h.Step(3);
  EXPECT_EQ(nlohmann::json(Stored(address, node)),
            nlohmann::json::array({entry("A", "Ann", "srvA", 1, 5), entry("C", "Cy", "srvC", 3, 0)}));
  // C moves from position 2 to 1 once B is gone, leaving no gap in the numbering.
  EXPECT_EQ(Uids(mgr), (std::vector<std::string>{"A@0", "C@1"}));
  ASSERT_TRUE(Player(app).userData.friendList);  // whole-record writes see the same list
  EXPECT_EQ(Player(app).userData.friendList->size(), 2u);

  const auto dataDir = app.config().dataDir;
  h.RemoveApp(app);
  platform::App& again = BootGuest(dataDir);
  {
    platform::App::Scope s(again);
    // Start-up has already filled the list from the record, so these calls are repeats and must
    // leave two entries, not four or six.
    Mgr(again).InitFriendList();
    Mgr(again).InitFriendList();  // a second fill does not duplicate
  }
  EXPECT_TRUE(Mgr(again).IsInit());
  EXPECT_EQ(Uids(Mgr(again)), (std::vector<std::string>{"A@0", "C@1"}));
  EXPECT_EQ(Mgr(again).friendList[0]->nick, "Ann");
}

TEST_F(Friends, ReceivedRequestsAreKeptOncePerPlayerAcrossRestartsSentOnesOnlyForTheRun) {
  platform::App& app = BootGuest();
  FriendManager& mgr = Mgr(app);
  {
    platform::App::Scope s(app);
    mgr.AddFriendRequestData(FriendRequestData{"u1", "Ann", 2, "s1", 4});
    // The same id with other details: the first request stays and this one is ignored.
    mgr.AddFriendRequestData(FriendRequestData{"u1", "Ann again", 3, "s1", 0});
    mgr.AddFriendRequestData(FriendRequestData{"u2", "Ben", 0, "s2", 0});
    mgr.AddMyFriendRequestData("u9");
  }
  EXPECT_FALSE(mgr.CheckAbleToRequestFriend("u9"));
  EXPECT_TRUE(mgr.CheckAbleToRequestFriend("u8"));
  // Compared as text, which fixes the key order of the saved form as well as its values.
  EXPECT_EQ(StoredSetting(app, LocalDataLoader::friendRequestList),
            R"([{"uid":"u1","nick":"Ann","cIdx":2,"userServer":"s1","profileImgCount":4},)"
            R"({"uid":"u2","nick":"Ben","cIdx":0,"userServer":"s2","profileImgCount":0}])");

  const auto dataDir = app.config().dataDir;
  h.RemoveApp(app);
  platform::App& again = BootGuest(dataDir);
  FriendManager& restored = Mgr(again);
  ASSERT_EQ(restored.friendRequestList.size(), 2u);
  EXPECT_EQ(restored.friendRequestList[0].nick, "Ann");
  EXPECT_EQ(restored.friendRequestList[0].cIdx, 2);
  EXPECT_EQ(restored.friendRequestList[0].userServer, "s1");
  // The image count of 4 was saved, but reading the list back leaves the field at 0.
  EXPECT_EQ(restored.friendRequestList[0].profileImgCount, 0);
  // The request to u9 was never saved, so after the restart it may be sent again.
  EXPECT_TRUE(restored.CheckAbleToRequestFriend("u9"));
  {
    platform::App::Scope s(again);
    // Only the id is filled in, so removal matches on that alone.
    restored.RemoveFriendRequestData(FriendRequestData{"u1"});
  }
  ASSERT_EQ(restored.friendRequestList.size(), 1u);
  EXPECT_EQ(restored.friendRequestList[0].uid, "u2");
  EXPECT_EQ(StoredSetting(again, LocalDataLoader::friendRequestList),
            R"([{"uid":"u2","nick":"Ben","cIdx":0,"userServer":"s2","profileImgCount":0}])");

  // Works on a copy holding one entry, to show that unusable text leaves an existing list as it
  // was. The third text is valid JSON but an object where an array is expected.
  std::vector<FriendRequestData> list = restored.friendRequestList;
  for (const char* text : {"", "not json", R"({"uid":"u3"})"}) {
    FriendManager::ParseFriendRequestData(list, text);
    EXPECT_EQ(list.size(), 1u) << text;
  }
}

TEST_F(Friends, MessagesBetweenPlayersKeepTheirForms) {
  FriendData mine;
  mine.userId = "me";
  mine.nick = "Me";
  mine.cIdx = 2;
  mine.serverUrl = "srv";
  EXPECT_EQ(FriendData::ToRequestMessage(mine),
            R"({"idx":0,"userId":"me","nick":"Me","cIdx":2,"serverUrl":"srv","loginState":false,)"
            R"("hashtagIdx":"","profileImgCount":0,"profileSprite":{},"heartCount":0})");

  // Every field here differs from its default, so the checks show which ones are accepted. Only
  // id, nick, colour index and server are taken from a sender; idx 7, the login state, room, image
  // count and hearts fall back to defaults.
  auto got = FriendData::FromRequestMessage(
      R"({"idx":7,"userId":"me","nick":"Me","cIdx":2,"serverUrl":"srv","loginState":true,"hashtagIdx":"r","profileImgCount":3,"heartCount":9})");
  ASSERT_TRUE(got.ok()) << got.error();
  EXPECT_EQ(got->userId, "me");
  EXPECT_EQ(got->nick, "Me");
  EXPECT_EQ(got->cIdx, 2);
  EXPECT_EQ(got->serverUrl, "srv");
  EXPECT_EQ(got->idx, 0);
  EXPECT_FALSE(got->loginState);
  EXPECT_EQ(got->hashtagIdx, "");
  EXPECT_EQ(got->profileImgCount, 0);
  EXPECT_EQ(got->heartCount, 0);
  // The first text is broken JSON and the second is valid but not an object; both come back as
  // errors.
  EXPECT_FALSE(FriendData::FromRequestMessage("[1,2").ok());
  EXPECT_FALSE(FriendData::FromRequestMessage("[]").ok());

  const FriendRespondData answer{"03062024 12:00:00 me", "me", 1, "Me", "srv", 5, "you"};
  // The image count of 5 is left out of the written answer, and cIdx comes last.
  EXPECT_EQ(platform::data::JsonWrite(answer),
            R"({"id":"03062024 12:00:00 me","uid":"me","nick":"Me","serverUrl":"srv","touid":"you","cIdx":1})");
}

}  // namespace
}  // namespace brisora::test
