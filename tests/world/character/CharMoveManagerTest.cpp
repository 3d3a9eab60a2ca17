/*
 * Sends walks, stops and placements to a player's own avatar and checks where its copies end up on
 * the other clients. A walk goes through Walk to DoBehaviour, gets its path a frame later, and on
 * arrival leaves a "walk uA" line, followed by the side idle and then the front idle. Remote calls
 * are also sent by hand to check who may move or animate an avatar, and when a resync is answered.
 * Distances are squared, so a limit of 0.6 is about 0.77 units.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "WorldAvatarFixture.h"
#include "platform/rooms/NetworkView.h"
#include "world/character/CharAnimManager.h"

namespace brisora::test {
namespace {

using platform::Vector2;
using rooms_test::Peer;

class CharMoveManagerTest : public WorldAvatars {
 protected:
  // Steps until each (player, trace prefix) showed; the game time each first showed at, or -1.
  std::vector<double> TimesOf(const std::vector<std::pair<Peer*, std::string>>& lines, double maxSeconds = 8) {
    std::vector<double> at(lines.size(), -1);
    const double t0 = h.seconds();
    auto done = [&] {
      bool all = true;
      for (size_t i = 0; i < lines.size(); ++i) {
        if (at[i] < 0 && lines[i].first->app->trace().Has(lines[i].second)) at[i] = h.seconds() - t0;
        // No early exit: each line has to be looked at in each frame, or a later one would get its
        // time too late.
        all = all && at[i] >= 0;
      }
      return all;
    };
    h.RunUntil(done, static_cast<int>(maxSeconds * 60));
    return at;
  }
  int Count(Peer& p, const std::string& prefix) {
    return static_cast<int>(p.app->trace().Matching(prefix).size());
  }
};

TEST_F(CharMoveManagerTest, OneMoveWalksEveryCopyAtEightUnitsASecondThenIdlesSideAndFront) {
  Peer& a = Enter("uA");
  Peer& b = Enter("uB");
  int movesAtB = 0;
  // Counts the move messages that reach B's copy: the whole walk is one call with the goal, not a
  // stream of positions.
  Avatar(b, "uA")->view()->On<Vector2>(nullptr, CharMoveManager::kComponent, "RPCMoveToVec",
                                       [&](const platform::rooms::RemoteCall&, const Vector2&) { ++movesAtB; });
  CharStartMove cmd;
  const Vector2 goal{8, 0};
  Walk(a, goal, cmd);
  // Even slots are A's and odd ones B's, in the order arrival, side idle, front idle, so t[i - 2]
  // is the same player's stage before.
  const auto t = TimesOf({{&a, "walk uA"}, {&b, "walk uA"}, {&a, "anim uA S_Idle"}, {&b, "anim uA S_Idle"},
                          {&a, "anim uA F_Idle"}, {&b, "anim uA F_Idle"}});
  EXPECT_EQ(movesAtB, 1);
  // 8 units, arriving within sqrt(0.6) of the goal, plus a frame for the path and the relay to B.
  const double lo = (8 - 0.78) / 8, hi = 8.0 / 8 + 0.4;
  // The window is 7.22 / 8 = 0.9025 s to 1.4 s.
  EXPECT_GE(t[0], lo);
  EXPECT_LE(t[0], hi);
  EXPECT_GE(t[1], lo);
  EXPECT_LE(t[1], hi);
  EXPECT_LT(Dist2(Pos(Avatar(a, "uA")), goal), 0.6f);
  EXPECT_LT(Dist2(Pos(Avatar(b, "uA")), goal), 0.6f);
  for (size_t i : {2, 3}) EXPECT_NEAR(t[i], t[i - 2], 0.2) << "side idle on arrival";
  for (size_t i : {4, 5}) EXPECT_NEAR(t[i] - t[i - 2], 1.5, 0.1) << "front idle 1.5 s later";
  // The owner's position is saved for late joiners.
  const auto& props = a.client->LocalPlayer().customProperties();
  EXPECT_NEAR(props.Get("CharPosX").AsFloat(), Pos(Avatar(a, "uA")).x, 1e-4);
  EXPECT_NEAR(props.Get("CharPosY").AsFloat(), Pos(Avatar(a, "uA")).y, 1e-4);
}

TEST_F(CharMoveManagerTest, WalkingAlongOneRowKeepsTheDepthOfThatRow) {
  const Vector2 start{-6, -4};
  Peer& a = Enter("uA", &start);
  world::Character* me = Avatar(a, "uA");
  const float z = me->transform().position().z;
  ASSERT_NE(z, 0.0f) << "a row below the middle has a depth";
  CharStartMove cmd;
  Walk(a, {6, -4}, cmd);
  // 40 frames are about 0.67 s of a 12-unit walk that takes 1.5 s at 8 units a second, so the
  // checks fall before arrival.
  for (int frame = 0; frame < 40; ++frame) {
    h.Step();
    ASSERT_FLOAT_EQ(me->transform().position().z, z) << "frame " << frame;
  }
}

TEST_F(CharMoveManagerTest, SecondMoveMidWalkCancelsTheFirst) {
  Peer& a = Enter("uA");
  Peer& b = Enter("uB");
  int cancelled = 0, ended = 0, secondEnded = 0;
  CharStartMove first, second;
  first.cancelCallback = [&] { ++cancelled; };
  first.endCallback = [&] { ++ended; };
  second.endCallback = [&] { ++secondEnded; };
  Walk(a, {8, 0}, first);
  h.StepSeconds(0.4);
  const Vector2 goal{-6, 4};
  Walk(a, goal, second);
  // No step since the second Walk, so the cancel callback has run inside that call. A cancelled
  // walk does not run its end callback as well.
  EXPECT_EQ(cancelled, 1);
  h.StepSeconds(3);
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(secondEnded, 1);
  for (Peer* p : {&a, &b}) {
    EXPECT_EQ(Count(*p, "walk uA"), 1) << "one arrival, at the second goal";
    EXPECT_LT(Dist2(Pos(Avatar(*p, "uA")), goal), 0.6f);
  }
}

// A path answer comes a frame after its request; a stop or a placement before then starts no walk.
TEST_F(CharMoveManagerTest, PathAnswerAfterStopOrPlacementStartsNoWalk) {
  struct Case {
    const char* name;
    bool place;
  };
  for (const Case& c : {Case{"stop", false}, Case{"place", true}}) {
    SCOPED_TRACE(c.name);
    // Both cases share one room, so the names differ to keep avatars and trace lines apart.
    const std::string owner = std::string("a_") + c.name;
    Peer& a = Enter(owner);
    Peer& b = Enter(std::string("b_") + c.name);
    const Vector2 placed{-3, 2};
    CharStartMove cmd;
    // No frame passes between this and the stop or placement, so the path request is still
    // unanswered.
    Walk(a, {8, 0}, cmd);
    {
      platform::App::Scope s(*a.app);
      CharMoveManager* move = Avatar(a, owner)->charMoveMgr.get();
      if (c.place) move->MoveToVecImmediately(placed);
      else move->StopMove();
    }
    h.StepSeconds(2);
    const Vector2 rest = c.place ? placed : Vector2{0, 0};
    EXPECT_FALSE(Avatar(a, owner)->charMoveMgr->isMoving);
    EXPECT_LT(Dist2(Pos(Avatar(a, owner)), rest), 1e-6f);
    EXPECT_EQ(Count(a, "walk " + owner), 0);
    if (c.place) {
      EXPECT_LT(Dist2(Pos(Avatar(b, owner)), placed), 1e-6f) << "the placement reaches the others";
      EXPECT_EQ(Count(b, "walk " + owner), 0);
    }
  }
}

TEST_F(CharMoveManagerTest, CallsForAnotherPlayersAvatarAreIgnored) {
  Peer& a = Enter("uA");
  Peer& b = Enter("uB");
  Peer& c = Enter("uC");
  {
    platform::App::Scope s(*c.app);
    // C calls through its own copy of A's avatar, which it does not own; A and B both have to
    // ignore it. The calls are addressed by component and method name, so RPCRespondSync goes once
    // to the move manager with a vector and once to the animation manager with a string.
    platform::rooms::NetworkView* forged = Avatar(c, "uA")->view();
    forged->RPC(CharMoveManager::kComponent, "RPCMoveToVec", platform::rooms::RpcTarget::Others, Vector2{6, 6});
    forged->RPC(CharMoveManager::kComponent, "RPCMoveToVecImmediately", platform::rooms::RpcTarget::Others,
                Vector2{-6, -6});
    forged->RPC(CharMoveManager::kComponent, "RPCRespondSync", platform::rooms::RpcTarget::Others, Vector2{5, -5});
    for (const char* call : {"PRCPlayAnim", "RPCForceUpdatePlayAnim", "RPCRespondSync"})
      forged->RPC(CharAnimManager::kComponent, call, platform::rooms::RpcTarget::Others, std::string("F_Cry"));
  }
  h.StepSeconds(2);
  for (Peer* p : {&a, &b}) {
    EXPECT_LT(Dist2(Pos(Avatar(*p, "uA")), {0, 0}), 1e-6f);
    EXPECT_EQ(Count(*p, "walk uA"), 0);
    EXPECT_EQ(Count(*p, "anim uA F_Cry"), 0);
  }
}

TEST_F(CharMoveManagerTest, ResyncPlacesTheAskerOnlyWhileTheAvatarIsNotNormal) {
  Peer& a = Enter("uA");
  Peer& b = Enter("uB");
  world::Character* mine = Avatar(a, "uA");
  {
    platform::App::Scope s(*a.app);
    mine->transform().set_position({3, 1, 0});  // moved without telling anyone
  }
  // NORMAL has to come first: once the SITDOWN pass has placed B's copy at {3, 1}, the distance
  // check would hold for either state.
  for (WorldCharState state : {WorldCharState::NORMAL, WorldCharState::SITDOWN}) {
    mine->worldCharState = state;
    {
      platform::App::Scope s(*b.app);
      Mgr(b).SyncPlayer("uB");
    }
    Settle();
    const bool answered = Dist2(Pos(Avatar(b, "uA")), {3, 1}) < 1e-6f;
    EXPECT_EQ(answered, state != WorldCharState::NORMAL);
  }
}

}  // namespace
}  // namespace brisora::test
