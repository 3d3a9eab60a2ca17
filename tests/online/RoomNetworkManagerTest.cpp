// World rooms between players of one embedded backend and one room server: quick joins, joins by
// code and to a friend, leaving, and recovery from a lost connection.

#include "RoomFixture.h"
#include "online/stores/HashtagDB.h"
#include "platform/device/SimDevice.h"

namespace brisora::test {
namespace {

using platform::rooms::RoomClient;

TEST_F(RoomNetworkTest, TwoPlayersQuickJoinAndSeeEachOthersJoinProperties) {
  platform::App& a = Join();
  platform::App& b = Join();
  {
    User& ua = Player(a);
    // Set before a joins, because b later reads them from a's join properties: the slots' hearts 3
    // + 4 must arrive as HeartCount 7, and benCount 2 as BenCount.
    ua.userData.slotsData.resize(2);
    ua.userData.slotsData[0].heartCount = 3;
    ua.userData.slotsData[1].heartCount = 4;
    ua.benData.benCount = 2;
  }
  QuickJoin(a);
  QuickJoin(b);
  const std::string room0 = Name(a, 0);
  // The language code is read inside a's scope, so the expected name follows the language of the
  // app that joined.
  EXPECT_EQ(room0, "BRISORA_WORLD_IDX:0:" + [&] { platform::App::Scope s(a); return LanguageManager::GetLanguageCode(); }() + ":19");
  EXPECT_EQ(RoomOf(a), room0);
  EXPECT_EQ(RoomOf(b), room0);
  EXPECT_EQ(Player(b).worldServerIdx, room0);
  EXPECT_TRUE(StoredRoomIs(b, room0));

  const std::string uidA = Player(a).userData.userId;
  // With two players in the room, the one that is not local to b must be a. The pointer stays null
  // if a is not in the room, and the assert ends the test before it is used.
  const platform::rooms::Player* seen = nullptr;
  for (auto* p : Client(b).CurrentRoom()->players())
    if (!p->IsLocal()) seen = p;
  ASSERT_NE(seen, nullptr);
  const auto& props = seen->customProperties();
  EXPECT_EQ(props.Get("UserId").AsText(), uidA);
  EXPECT_EQ(props.Get("HeartCount"), platform::rooms::Value(7));
  EXPECT_EQ(props.Get("CharPosX"), platform::rooms::Value(0.0f));
  EXPECT_EQ(props.Get("CharPosY"), platform::rooms::Value(0.0f));
  EXPECT_EQ(props.Get("BenCount"), platform::rooms::Value(2));
  auto info = platform::data::JsonParse(props.Get("WorldCharInfo").AsText());
  ASSERT_TRUE(info.ok());
  // The keys are collected in iteration order and compared as a whole list, so an added, missing
  // or moved field fails the test, not just a wrong value.
  std::vector<std::string> keys;
  for (auto it = info.value().begin(); it != info.value().end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"userId", "profileImgCount", "profileText", "userNick", "totalHeartCount",
                                            "emblem", "charData", "slot"}));
  EXPECT_EQ(info.value()["userId"], uidA);
  EXPECT_EQ(info.value()["emblem"], 0);

  std::string left;
  // Subscribed before a leaves, so the event cannot pass unseen. The uid is written into left by
  // reference, so left has to be declared before the subscription and outlive it.
  platform::Subscription sub = Net(b).playerLeft.Subscribe([&](const std::string& uid) { left = uid; });
  {
    platform::App::Scope s(a);
    RoomNetworkManager::Instance().LeaveRoom();
  }
  ASSERT_TRUE(RunUntilReal([&] { return ActiveScene(a) == "Lobby"; }));
  EXPECT_FALSE(Client(a).InRoom());
  EXPECT_EQ(Net(a).roomType, RoomType::NONE);
  EXPECT_TRUE(StoredRoomIs(a, ""));
  EXPECT_TRUE(RunUntilReal([&] { return left == uidA; }, 5));
  EXPECT_TRUE(a.trace().Has("room joined " + room0));
  EXPECT_TRUE(a.trace().Has("room left " + room0));
}

TEST_F(RoomNetworkTest, QuickJoinSkipsFullRoomsWithoutAMessage) {
  platform::App& a = Join();
  // Rooms 0 and 1 are already taken by holders, so the quick join has to move past both and settle
  // on index 2.
  Holder(Client(a).region(), Name(a, 0), 1);
  Holder(Client(a).region(), Name(a, 1), 1);
  QuickJoin(a);
  EXPECT_EQ(RoomOf(a), Name(a, 2));
  EXPECT_EQ(Player(a).worldData->Code, 2);
  // Both channels that could tell the player something, the warning popup and the toast, must have
  // stayed silent while the full rooms were skipped.
  EXPECT_TRUE(Warning(a)->shown.empty());
  platform::App::Scope s(a);
  EXPECT_TRUE(a.FindObjectOfType<ToastRecorder>(true)->shown.empty());
}

TEST_F(RoomNetworkTest, CodeJoinIntoFullRoomGoesBackOrToTheLobby) {
  for (bool previousFull : {false, true}) {
    SCOPED_TRACE(previousFull ? "previous room full" : "previous room free");
    platform::App& a = Join();
    const std::string previous = Name(a, previousFull ? 20 : 30);
    // The target 1234 is full in both rounds. The previous room is held with 2 instead of 1, which
    // leaves one place beside the holder for a, and later for third.
    Holder(Client(a).region(), Name(a, 1234), 1);
    Holder(Client(a).region(), previous, 2);
    RoomClient& third = Bare(Client(a).region());
    {
      platform::App::Scope s(a);
      RoomNetworkManager::Instance().JoinCodeHashtagRoom(World(), previousFull ? "20" : "30");
    }
    ASSERT_TRUE(RunUntilReal([&] { return RoomOf(a) == previous && ActiveScene(a) == "World"; }));
    {
      platform::App::Scope s(a);
      RoomNetworkManager::Instance().JoinCodeHashtagRoom(World(), "1234");
    }
    if (previousFull) {
      // Catches the moment when a has left the previous room for the code join. Third then takes
      // the place a gave up, so the way back fails as well and only the lobby remains. Waiting for
      // the lobby first would give a time to return.
      ASSERT_TRUE(RunUntilReal([&] { return !Client(a).InRoom(); }));
      third.JoinRoom(previous);  // the room left behind fills up
      ASSERT_TRUE(RunUntilReal([&] { return ActiveScene(a) == "Lobby"; }));
      EXPECT_TRUE(third.InRoom());
      EXPECT_FALSE(Client(a).InRoom());
      EXPECT_EQ(Player(a).worldServerIdx, "");
      EXPECT_TRUE(StoredRoomIs(a, ""));
    } else {
      // The room name alone proves nothing here, since a is in the previous room before the join
      // begins. The fail count shows that the code join was really tried and refused before a came
      // back.
      ASSERT_TRUE(RunUntilReal([&] { return Net(a).failCount == 1 && RoomOf(a) == previous; }));
      // The world data must have gone back together with the room: code 30 again, not the 1234
      // that was tried.
      EXPECT_EQ(Player(a).worldData->Code, 30);
      EXPECT_EQ(Player(a).worldData->Hashtag, RoomNetworkManager::WORLD_IDX);
      EXPECT_TRUE(StoredRoomIs(a, previous));
    }
    platform::App::Scope s(a);
    // One toast per failed join: the code join, and the way back when it fails too.
    EXPECT_EQ(a.FindObjectOfType<ToastRecorder>(true)->shown,
              std::vector<std::string>(previousFull ? 2 : 1, LanguageManager::TranslateLanguage("popup_failed_join_room")));
    while (h.appCount()) h.RemoveApp(h.app(h.appCount() - 1));
  }
}

TEST_F(RoomNetworkTest, TestModeMarksBuiltNamesButNotAFriendsAndJoinsAreGuarded) {
  platform::App& a = Join(true);
  QuickJoin(a);
  EXPECT_EQ(RoomOf(a), Name(a, 0));
  EXPECT_TRUE(RoomOf(a).ends_with(":19:Test")) << RoomOf(a);

  // The friend's name already ends in the test mark. It has to be joined exactly as given, since
  // marking it a second time would lead to a different room.
  const std::string friendRoom = "hangout:7:korean:19:Test";
  {
    platform::App::Scope s(a);
    RoomNetworkManager::Instance().JoinFriendRoom(friendRoom);
    RoomNetworkManager::Instance().JoinCodeHashtagRoom(World("Dogs"), "9");  // refused: a join runs
  }
  ASSERT_TRUE(RunUntilReal([&] { return RoomOf(a) == friendRoom && ActiveScene(a) == "World"; }));
  // The refused join gets 30 more steps to show itself, in case it was only put off until the
  // first one finished.
  h.Step(30);
  EXPECT_EQ(RoomOf(a), friendRoom);
  // The record is filled from the parts of the name: "hangout:7:korean:19:Test" gives hashtag
  // hangout, code 7 and country korean.
  const WorldData& w = *Player(a).worldData;
  EXPECT_EQ(w.Hashtag, "hangout");
  EXPECT_EQ(w.Country, "korean");
  EXPECT_EQ(w.Code, 7);
  // The world of the earlier quick join is kept as the previous one.
  EXPECT_EQ(Player(a).preWorldData.Hashtag, RoomNetworkManager::WORLD_IDX);
  EXPECT_TRUE(StoredRoomIs(a, friendRoom));
}

// A friend's room name comes from another player's record: only a world room name is joined, so
// nothing else is entered or published as this player's room.
TEST_F(RoomNetworkTest, AFriendsRoomIsJoinedOnlyWhenItIsAWorldRoomName) {
  platform::App& a = Join();
  QuickJoin(a);
  const std::string here = RoomOf(a);
  // The names depart from a form like "fashion:1:english:19" in the tag, the number, the language,
  // the 19, the count of parts or a trailing newline. The number is tried empty, signed, with a
  // letter behind it, and as 99999999999, which is above the 32-bit maximum 2147483647. The
  // ":Test" ending is refused because this app is not in test mode, while the test above joins
  // such a name.
  for (const char* hostile : {"Lobby", "", "fashion", "Cats:1:english:19", "fashion:-1:english:19", "fashion:+1:english:19",
                              "fashion:1x:english:19", "fashion::english:19", "fashion:99999999999:english:19",
                              "fashion:1:klingon:19", "fashion:1:english:18", "fashion:1:english:19:Test",
                              "fashion:1:english:19:x", "fashion:1:english:english:19", "fashion:1:english:19\n"}) {
    {
      platform::App::Scope s(a);
      Net(a).JoinFriendRoom(hostile);
    }
    // Checked without a step in between, so the refusal has to happen inside the call, before the
    // join guard or the room type changes. The type is still the one left by the quick join.
    EXPECT_FALSE(Net(a).tryToJoin) << hostile;
    EXPECT_EQ(Net(a).roomType, RoomType::HASHTAG_QUICK) << hostile;
  }
  h.Step(30);
  EXPECT_EQ(RoomOf(a), here);
  EXPECT_TRUE(StoredRoomIs(a, here));
  // Number 0 is the lowest valid one, next to the refused -1. This join also shows that the
  // refusals left no guard behind.
  const std::string fine = "fashion:0:chinese:19";
  {
    platform::App::Scope s(a);
    Net(a).JoinFriendRoom(fine);
  }
  ASSERT_TRUE(RunUntilReal([&] { return RoomOf(a) == fine && ActiveScene(a) == "World"; }));
  EXPECT_TRUE(StoredRoomIs(a, fine));
}

// The current world is the hashtag store's listed record: a heart total reaches it, a friend's
// world keeps its hearts, and a failed join goes back without overwriting the target's record.
TEST_F(RoomNetworkTest, CurrentWorldIsTheListedHashtagRecord) {
  platform::App& a = Join();
  platform::App& b = Join();
  // Waits until the app's own store has loaded the tag, then returns the store's shared pointer
  // itself. The later comparisons depend on that, because comparing shared pointers compares
  // addresses, not contents.
  auto listed = [&](platform::App& app, const char* tag) {
    platform::App::Scope s(app);
    HashtagDB& store = *Db(app).hashtagDB;
    EXPECT_TRUE(RunUntilReal([&] { return store.loaded && store.GetWorldData(tag); }));
    return store.GetWorldData(tag);
  };
  const std::shared_ptr<WorldData> fashionA = listed(a, "fashion");
  {
    platform::App::Scope s(a);
    Net(a).JoinQuickHashtagRoom(*fashionA, true);
  }
  ASSERT_TRUE(RunUntilReal([&] { return Client(a).InRoom() && ActiveScene(a) == "World"; }));
  // Equal contents would not be enough: the player must hold the very record in the store's list,
  // or the heart total below would not reach it.
  EXPECT_EQ(Player(a).worldData, fashionA);
  int total = -1;
  {
    platform::App::Scope s(a);
    Db(a).hashtagDB->AddHeart(*Player(a).worldData, [&](int t) { total = t; });
  }
  // The total starts at -1, so a positive value can only come from the callback.
  ASSERT_TRUE(RunUntilReal([&] { return total > 0; }, 5));
  EXPECT_EQ(Player(a).worldData->Heart, total);

  const std::shared_ptr<WorldData> fashionB = listed(b, "fashion");
  const std::shared_ptr<WorldData> hangoutB = listed(b, "hangout");
  QuickJoin(b);
  {
    platform::App::Scope s(b);
    Net(b).JoinFriendRoom(RoomOf(a));
  }
  ASSERT_TRUE(RunUntilReal([&] { return RoomOf(b) == RoomOf(a) && ActiveScene(b) == "World"; }));
  EXPECT_EQ(Player(b).worldData, fashionB);
  EXPECT_EQ(Player(b).worldData->Heart, fashionB->Heart);
  // A room name carries a tag, a number and a language but no hearts. A world made from the name
  // alone would lose its count, which this lower bound would reveal.
  EXPECT_GE(fashionB->Heart, HashtagDB::kNewWorldHeart);

  // Built by b's own manager, so it is the same name that b's code join makes from "44".
  const std::string full = [&] {
    platform::App::Scope s(b);
    return Net(b).RoomName("hangout", 44);
  }();
  Holder(Client(b).region(), full, 1);
  {
    platform::App::Scope s(b);
    Net(b).JoinCodeHashtagRoom(*hangoutB, "44");
  }
  ASSERT_TRUE(RunUntilReal([&] { return Net(b).failCount == 1 && RoomOf(b) == RoomOf(a); }));
  EXPECT_EQ(Player(b).worldData, fashionB);
  // The way back has to point the player at the old record again. Copying the old world into the
  // current record would turn b's listed hangout entry into a second fashion.
  EXPECT_EQ(hangoutB->Hashtag, "hangout");
  EXPECT_EQ(fashionB->Hashtag, "fashion");
}

TEST_F(RoomNetworkTest, LanguageChangeReconnectsAndKeepsTheLastRegion) {
  platform::App& a = Join();
  struct Case {
    LanguageType language;
    std::string region;  // "" = the region before
  };
  // The cases run on one app and build on each other: korean moves it to kr, english names no
  // region of its own and so must stay on kr, and japanese moves it to jp.
  for (const Case& c : {Case{LanguageType::korean, "kr"}, Case{LanguageType::english, ""}, Case{LanguageType::japanese, "jp"}}) {
    const std::string before = Client(a).region();
    {
      platform::App::Scope s(a);
      LanguageManager::OnChangedLanguage(c.language);
    }
    const std::string want = c.region.empty() ? before : c.region;
    ASSERT_TRUE(RunUntilReal([&] { return Client(a).IsConnectedAndReady() && Client(a).region() == want; }, 5))
        << Client(a).region() << " != " << want;
  }
}

// A lost connection rejoins its room; a server that stopped for good (the reconnect finds nobody)
// shows the no-network popup over the world, and its confirm leads to the lobby.
TEST_F(RoomNetworkTest, LostConnectionRejoinsTheRoomOrEndsInTheLobby) {
  // The failing round has to come last, because a stopped link has no way to start again and would
  // fail the joins of a later round.
  for (bool staysLost : {false, true}) {
    SCOPED_TRACE(staysLost ? "reconnect fails" : "reconnect succeeds");
    platform::App& a = Join();
    QuickJoin(a);
    const std::string room = RoomOf(a);
    if (!staysLost) {
      server->Drop(Client(a).connectionId(), platform::rooms::DisconnectCause::ClientTimeout);
      // The start of the recovery is awaited first. Right after the drop the client may still
      // report the old room with the flag unset, and the next wait would then pass before anything
      // was lost.
      ASSERT_TRUE(RunUntilReal([&] { return Net(a).processingDisconnect; }));
      ASSERT_TRUE(RunUntilReal([&] { return RoomOf(a) == room && !Net(a).processingDisconnect; }));
      // The type changed from quick to code: the rejoin asks for one particular room, where a
      // quick join could end up in another.
      EXPECT_EQ(Net(a).roomType, RoomType::HASHTAG_CODE);
    } else {
      Warning(a)->gameObject()->SetActive(false);  // shown, not open
      // A plain drop leaves the server open to a reconnect. Stop also refuses each later
      // connection, so this recovery cannot succeed.
      link->Stop();
      ASSERT_TRUE(RunUntilReal([&] { return !Warning(a)->shown.empty(); })) << "the no-network popup";
      {
        platform::App::Scope s(a);
        EXPECT_EQ(Warning(a)->shown.back(), LanguageManager::TranslateLanguage("popup_nop_network_title") + "|" +
                                                LanguageManager::TranslateLanguage("popup_nop_network_contents"));
      }
      h.Step(30);
      EXPECT_EQ(ActiveScene(a), "World") << "the world stays until the popup is confirmed";
      {
        platform::App::Scope s(a);
        Warning(a)->OnClickedConfirm();
      }
      ASSERT_TRUE(RunUntilReal([&] { return ActiveScene(a) == "Lobby"; }));
      EXPECT_EQ(Player(a).worldServerIdx, "");
      EXPECT_EQ(Net(a).roomType, RoomType::NONE);
    }
    EXPECT_FALSE(Net(a).processingDisconnect);
    while (h.appCount()) h.RemoveApp(h.app(h.appCount() - 1));
  }
}

// Two drops without network while code joins are under way, each confirmed or not: the joins stop,
// and once the network is back a code join still reaches its room.
TEST_F(RoomNetworkTest, JoinsInterruptedWithoutNetworkDoNotLockTheWorld) {
  platform::App& a = Join();
  QuickJoin(a);
  auto& device = platform::device::SimDevice::Of(a);
  Warning(a)->gameObject()->SetActive(false);  // shown, not open: each drop shows the warning
  for (bool confirm : {false, true}) {
    SCOPED_TRACE(confirm ? "popup confirmed" : "popup left open");
    {
      platform::App::Scope s(a);
      Net(a).JoinCodeHashtagRoom(World(), "7");
    }
    EXPECT_TRUE(Net(a).tryToJoin);
    // The network is reported missing before the connection is cut, so the handling of the loss
    // already finds the device offline.
    device.SetReachability(platform::device::Reachability::NotReachable);
    Client(a).SimulateNetworkLoss(true);
    // The guard must fall although the join never reached its room. If it stayed set, the code
    // join of the next round and the last one below would be refused.
    ASSERT_TRUE(RunUntilReal([&] { return !Net(a).tryToJoin; })) << "the interrupted join keeps its guard";
    if (confirm) {
      platform::App::Scope s(a);
      ASSERT_TRUE(Warning(a)->action) << "the no-network warning";
      Warning(a)->OnClickedConfirm();
    }
    device.SetReachability(platform::device::Reachability::ViaLAN);
    Client(a).SimulateNetworkLoss(false);
  }
  {
    platform::App::Scope s(a);
    Net(a).JoinCodeHashtagRoom(World(), "7");
  }
  EXPECT_TRUE(RunUntilReal([&] { return RoomOf(a) == Name(a, 7); }));
  EXPECT_FALSE(Net(a).tryToJoin);
}

}  // namespace
}  // namespace brisora::test
