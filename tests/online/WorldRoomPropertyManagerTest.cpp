// Room properties between two players of one room: compare-and-set on a held key, plain writes on
// a new key, nothing outside a room; and the friend finder's held answer and the move to a friend.

#include "RoomFixture.h"
#include "online/rooms/RoomFriendManager.h"
#include "online/rooms/WorldRoomPropertyManager.h"
#include "online/stores/FriendManager.h"

namespace brisora::test {
namespace {

using platform::rooms::Value;

class RoomPropertyTest : public RoomNetworkTest {
 protected:
  static WorldRoomPropertyManager* Props(platform::App& app) {
    platform::App::Scope s(app);
    if (auto* p = app.FindObjectOfType<WorldRoomPropertyManager>()) return p;
    auto* go = app.CreateGameObject("WorldRoomProperty");
    app.DontDestroyOnLoad(go);
    return go->AddComponent<WorldRoomPropertyManager>();
  }
  static const Value* Held(platform::App& app, const char* key) {
    platform::App::Scope s(app);
    return Props(app)->GetRoomProperty(key);
  }
  static bool Write(platform::App& app, const char* key, Value v) {
    platform::App::Scope s(app);
    return Props(app)->SetRoomProperty(key, std::move(v));
  }
};

TEST_F(RoomPropertyTest, FirstWriteToArriveWinsForNewAndHeldKeys) {
  platform::App& a = Join();
  platform::App& b = Join();
  EXPECT_FALSE(Write(a, "Chair0", Value("x")));  // outside a room
  EXPECT_EQ(Held(a, "Chair0"), nullptr);
  QuickJoin(a);
  QuickJoin(b);

  // A key nobody has held: it is expected absent, so the first write to arrive wins.
  ASSERT_TRUE(Write(a, "Chair0", Value("a")));
  ASSERT_TRUE(Write(b, "Chair0", Value("b")));
  auto same = [&](const char* key) {
    const Value* va = Held(a, key);
    const Value* vb = Held(b, key);
    return va && vb && *va == *vb;
  };
  ASSERT_TRUE(RunUntilReal([&] { return same("Chair0"); }, 5));
  h.Step(30);
  EXPECT_EQ(Held(a, "Chair0")->AsText(), "a");
  EXPECT_EQ(Held(b, "Chair0")->AsText(), "a");

  // The key is held: both expect "a", the first write to arrive wins and the second is refused.
  ASSERT_TRUE(Write(a, "Chair0", Value("a2")));
  ASSERT_TRUE(Write(b, "Chair0", Value("b2")));
  h.Step(30);
  ASSERT_TRUE(same("Chair0"));
  EXPECT_EQ(Held(a, "Chair0")->AsText(), "a2");

  // Whole tables are written without expectation.
  {
    platform::App::Scope s(b);
    EXPECT_TRUE(Props(b)->SetRoomProperty(platform::rooms::PropertyTable{{"play_count_idx", Value(3)}}));
  }
  ASSERT_TRUE(RunUntilReal([&] { return same("play_count_idx"); }, 5));
  EXPECT_EQ(Held(a, "play_count_idx")->AsInt(), 3);
}

TEST_F(RoomPropertyTest, FriendFinderAnswerIsHeldAsAWhole) {
  platform::App& a = Join();
  platform::App& b = Join();
  QuickJoin(b);
  platform::App::Scope s(a);
  RoomFriendManager* finder = a.FindObjectOfType<RoomFriendManager>();
  ASSERT_NE(finder, nullptr);
  EXPECT_FALSE(finder->GetFriendStringArr().has_value());  // no friends
  finder->UpdateFriendList(std::nullopt);
  EXPECT_TRUE(finder->friendList.empty());

  const std::string uidB = Player(b).userData.userId;
  finder->UpdateFriendList(std::vector<std::string>{uidB, "nobody"});
  ASSERT_TRUE(RunUntilReal([&] { return finder->friendList.size() == 2; }, 5));
  ASSERT_NE(finder->GetFriendInfo(uidB), nullptr);
  EXPECT_EQ(finder->GetFriendInfo(uidB)->roomName, Name(b, 0));
  EXPECT_EQ(finder->GetFriendInfo("someone else"), nullptr);
  finder->MoveToFriendRoom("someone else");  // no entry: nothing starts
  EXPECT_FALSE(RoomNetworkManager::Instance().tryToJoin);
  FriendManager::Instance()->MoveToFriendRoom(uidB);  // the friend list's move reaches the finder
  ASSERT_TRUE(RunUntilReal([&] { return RoomOf(a) == Name(b, 0); }));
}

}  // namespace
}  // namespace brisora::test
