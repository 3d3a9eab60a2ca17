/*
 * Checks that the clients' registries of avatars agree as players join, walk and leave, and that a
 * registry turns down a second avatar for a user it already holds. Settle is called before looking
 * at other clients, since joins, positions and departures reach them as messages.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorldAvatarFixture.h"

namespace brisora::test {
namespace {

using platform::Vector2;
using rooms_test::Peer;

using CharacterManagerTest = WorldAvatars;

TEST_F(CharacterManagerTest, EveryClientRegistersEveryAvatarAndALateJoinerSeesTheLastPosition) {
  Peer& a = Enter("uA");
  Peer& b = Enter("uB");
  for (Peer* p : {&a, &b}) {
    EXPECT_EQ(Mgr(*p).characterDic.size(), 2u);
    ASSERT_NE(Mgr(*p).myCharacter.get(), nullptr);
    EXPECT_EQ(Mgr(*p).myCharacter->userId(), p == &a ? "uA" : "uB");
    EXPECT_EQ(Avatar(*p, "uA")->worldCharInfo().userNick, "nick_uA");
    // Comes from the separate HeartCount property that Enter sets, not from the WorldCharInfo
    // text.
    EXPECT_EQ(Avatar(*p, "uA")->worldCharInfo().charData.heartCount, 7);
  }
  CharStartMove cmd;
  Walk(a, {5, -3}, cmd);
  ASSERT_TRUE(h.RunUntil([&] { return a.app->trace().Has("walk uA"); }));
  // The position has to be saved with the room before C joins, as C did not see the walk.
  Settle();
  const Vector2 stood = Pos(Avatar(a, "uA"));

  Peer& c = Enter("uC");
  ASSERT_NE(Avatar(c, "uA"), nullptr);
  EXPECT_LT(Dist2(Pos(Avatar(c, "uA")), stood), 1e-6f);
  EXPECT_LT(Dist2(Pos(Avatar(c, "uB")), {0, 0}), 1e-6f);

  // A player who leaves takes its avatar along on every client.
  ASSERT_TRUE(a.client->LeaveRoom());
  Settle();
  for (Peer* p : {&b, &c}) {
    EXPECT_EQ(Avatar(*p, "uA"), nullptr);
    EXPECT_EQ(Mgr(*p).characterDic.size(), 2u);
  }
}

TEST_F(CharacterManagerTest, ASecondAvatarOfOneUserIsRefusedAndNotRelayed) {
  Peer& a = Enter("uA");
  platform::App::Scope s(*a.app);
  std::vector<std::string> joined;
  auto sub = Mgr(a).OnJoinPlayer.Subscribe([&](const std::string& uid) { joined.push_back(uid); });
  auto* twin = platform::GameObject::Create("Twin")->AddComponent<world::Character>();
  WorldCharInfo info;
  info.userId = "uA";
  twin->set_worldCharInfo(info);
  // The subscription is made first, so that an empty `joined` shows that the refusal raised no
  // event.
  EXPECT_FALSE(Mgr(a).JoinPlayer(*twin));
  EXPECT_TRUE(joined.empty());
  EXPECT_NE(Mgr(a).GetCharacter("uA"), twin);
  EXPECT_EQ(Mgr(a).GetCharacter("nobody"), nullptr);
}

}  // namespace
}  // namespace brisora::test
