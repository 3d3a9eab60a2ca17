/*
 * Runs the golden goose with several players in one room: when eggs are laid, who wins one, what a
 * late joiner sees and how laying survives a change of master. Each client gets the same short
 * schedule and a fixed prize, and a handler counts the spawn calls that reach it. Tests wait on
 * that count, send claims and then compare coins, traces and egg state on the clients. The
 * remaining tests cover the goose's run, its picture and the static rules.
 */
#include <gtest/gtest.h>

#include "platform/rooms/NetworkView.h"
#include "platform/rooms/Room.h"
#include "tests/common/ScreenPicture.h"
#include "tests/common/TempDir.h"
#include "tests/world/activities/ActivityFixture.h"
#include "world/activities/core/ActivityFx.h"
#include "world/activities/goose/GoldenEgg.h"
#include "world/activities/goose/GoldenGoose.h"
#include "world/activities/goose/GoldenGooseManager.h"

namespace brisora::test {
namespace {

using platform::Vector2;
using rooms_test::Peer;

class GoldenGooseTest : public ActivityWorld {
 protected:
  GoldenGooseTest() { places = kGoose; }

  Peer& EnterWithGoose(const std::string& uid) {
    Peer& p = Enter(uid);
    GoldenGooseData d;
    d.active = true;
    // Eggs come 2 to 3 s apart, so a wait of 3.5 s is enough for the next one.
    d.minSec = 2;
    d.maxSec = 3;
    // Equal bounds leave the prize no spread, so a win can be checked as exactly 45 coins.
    d.minCoin = d.maxCoin = 45;
    d.minCristal = d.maxCristal = 7;
    d.minRate = d.maxRate = 5;
    Goose(p).goldenGooseData = d;
    As(p, [&] {
      // Counts arrivals of the spawn call per user. EggShown() alone could not tell a new egg from
      // one still lying there.
      Goose(p).view()->On<Vector2, Vector2>(nullptr, GoldenGooseManager::kComponent, "RPCSpawnGoldenEgg",
                                            [this, &p](const platform::rooms::RemoteCall&, const Vector2&,
                                                       const Vector2&) { ++eggsSeen[p.client->UserId()]; });
    });
    return p;
  }
  static GoldenGooseManager& Goose(Peer& p) { return In<GoldenGooseManager>(p, "GoldenGooseManager"); }
  static bool EggShown(Peer& p) { return Goose(p).goldenEgg->shown(); }
  static Vector2 GoosePos(Peer& p) { return In<GoldenGoose>(p, "goldenGoose").Position(); }
  static int Coins(Peer& p) {
    int c = 0;
    // User::Instance() is looked up in the current App, so each player's coins must be read inside
    // that player's scope.
    As(p, [&] { c = User::Instance()->userData.coin; });
    return c;
  }
  static void Claim(Peer& p) {
    As(p, [&] { Goose(p).TryToGetGoldenEgg(p.client->UserId()); });
  }
  bool RunUntilEgg(Peer& p, double seconds) {
    // Only an egg that arrives after this call ends the wait; eggs counted earlier do not.
    const int before = eggsSeen[p.client->UserId()];
    // The limit is given in harness steps, 60 to the second: 3.5 s become 210 steps.
    return h.RunUntil([&] { return eggsSeen[p.client->UserId()] > before; }, static_cast<int>(seconds * 60));
  }

  std::map<std::string, int> eggsSeen;
};

TEST_F(GoldenGooseTest, TwoPlayersGetNoEggAThirdStartsTheLayingAndTheFirstClaimWins) {
  Peer& a = EnterWithGoose("uA");
  Peer& b = EnterWithGoose("uB");
  // 8 s would hold at least two eggs at the longest gap of 3 s, so a count of 0 means that laying
  // has not begun.
  h.StepSeconds(8);
  EXPECT_EQ(eggsSeen["uB"], 0);
  EXPECT_FALSE(EggShown(b));
  Peer& c = EnterWithGoose("uC");
  ASSERT_TRUE(RunUntilEgg(c, 3.5));
  Settle();
  for (Peer* p : {&a, &b, &c}) EXPECT_TRUE(EggShown(*p));
  // Both claims go out before the harness steps again, so they compete for the same egg. Either
  // player may win, which is why the winners are counted and not named.
  Claim(b);
  Claim(c);
  Settle(30);
  int winners = 0;
  for (Peer* p : {&b, &c}) winners += Coins(*p) == 45;
  EXPECT_EQ(winners, 1);
  for (Peer* p : {&a, &b, &c}) {
    EXPECT_EQ(Count(*p, "egg "), 1);
    EXPECT_FALSE(EggShown(*p));
  }
  EXPECT_EQ(Coins(a), 0);
}

TEST_F(GoldenGooseTest, WinnerCallsAndClaimsCountOnlyFromTheirRealSenders) {
  Peer& a = EnterWithGoose("uA");
  Peer& b = EnterWithGoose("uB");
  Peer& c = EnterWithGoose("uC");
  ASSERT_TRUE(RunUntilEgg(b, 3.5));
  Settle();
  // C announces itself the winner, then claims in B's name: neither is obeyed.
  As(c, [&] {
    // Sent to everyone by a client that is not the master, so no receiver may take it as a result.
    Goose(c).view()->RPC(GoldenGooseManager::kComponent, "RPCChekerWinner", platform::rooms::RpcTarget::All,
                         std::string("uC"));
  });
  As(c, [&] {
    Goose(c).view()->RPC(GoldenGooseManager::kComponent, "RPCTryToGetGoldenEgg",
                         platform::rooms::RpcTarget::MasterClient, std::string("uB"));
  });
  Settle(30);
  // No trace on any client and no coins: the egg is still open, which the master's claim below
  // relies on.
  for (Peer* p : {&a, &b, &c}) EXPECT_EQ(Count(*p, "egg "), 0);
  EXPECT_EQ(Coins(b) + Coins(c), 0);
  // The master's own claim is judged at once and pays it.
  Claim(a);
  Settle(30);
  EXPECT_EQ(Coins(a), 45);
  EXPECT_EQ(Count(c, "egg uA"), 1);
}

TEST_F(GoldenGooseTest, ALateJoinerSeesTheGooseAndTheEggWhereTheyAreAndANewMasterGoesOnLaying) {
  Peer& a = EnterWithGoose("uA");
  Peer& b = EnterWithGoose("uB");
  Peer& c = EnterWithGoose("uC");
  ASSERT_TRUE(RunUntilEgg(c, 3.5));
  h.StepSeconds(1);
  // D enters after the egg was laid and its counter is attached later still, so what it shows must
  // come from the state of the room.
  Peer& d = EnterWithGoose("uD");
  Settle(10);
  EXPECT_TRUE(EggShown(d));
  EXPECT_LT(ActivityFx::Dist2(GoosePos(d), GoosePos(a)), 1.0f);
  a->LeaveRoom();
  Settle(10);
  ASSERT_TRUE(b->IsMasterClient());
  // D counts only eggs laid from here on, so one arriving shows that B has taken over the
  // schedule.
  EXPECT_TRUE(RunUntilEgg(d, 3.5));
}

TEST_F(GoldenGooseTest, AnAvatarTouchingTheGooseMakesItRunForTwoAndAHalfSeconds) {
  Peer& a = EnterWithGoose("uA");
  GoldenGoose& goose = In<GoldenGoose>(a, "goldenGoose");
  // Waits for a walking goose first, so that the run seen below is started by the touch.
  ASSERT_TRUE(h.RunUntil([&] { return goose.curState == GooseAnimState::Walk; }, 120));
  {
    platform::App::Scope scope(*a.app);
    CharacterManager::Instance()->myCharacter->charMoveMgr->MoveToVecImmediately(GoosePos(a));
  }
  ASSERT_TRUE(h.RunUntil([&] { return goose.curState == GooseAnimState::Run; }, 10));
  const double t0 = h.seconds();
  // 400 steps are about 6.7 s, well beyond the run, so a goose that never stops fails here instead
  // of hanging the test.
  ASSERT_TRUE(h.RunUntil([&] { return goose.curState != GooseAnimState::Run; }, 400));
  // The state is sampled once per step, so 0.05 s allows for about three steps of error.
  EXPECT_NEAR(h.seconds() - t0, GoldenGoose::kRunSeconds, 0.05);
}

// $BRISORA_GOOSE_PNG keeps the picture of the goose and its egg.
TEST_F(GoldenGooseTest, TheGooseAndItsEggShowOnScreen) {
  Peer& a = AddPeerWithScreen("uA", {0, -7});
  GoldenGooseManager& mgr = Goose(a);
  As(a, [&] {
    // The same point is given twice, so the goose stays where the picture expects it.
    mgr.goldenGoose->MoveToPath({-3, 2}, {-3, 2});
    mgr.goldenEgg->Place({3, 2});
    mgr.goldenEgg->Show(true);
  });
  h.StepSeconds(0.2);
  const testkit::TempDir dir;
  testkit::ScreenPicture shot;
  ASSERT_TRUE(testkit::ScreenPicture::Take(platform::render::Renderer::Of(*a.app),
                                           dir.Picture("goose.png", "BRISORA_GOOSE_PNG"), shot));
  auto screen = [&](Vector2 w) {
    platform::Vector3 s;
    // Camera::main() depends on the current App, so the conversion has to run in A's scope.
    As(a, [&] { s = platform::render::Camera::main()->WorldToScreenPoint({w.x, w.y, 0}); });
    return Vector2{s.x, s.y};
  };
  EXPECT_TRUE(shot.HasMarks(screen(GoosePos(a) + Vector2{0, 0.9f}), {60, 60})) << "the goose";
  EXPECT_TRUE(shot.HasMarks(screen({3, 2.35f}), {20, 20})) << "the egg";
}

TEST(GoldenGooseRules, RollsDestinationsAndPositionText) {
  for (auto [roll, crystal] : {std::pair{0, true}, {1, true}, {2, false}, {7, false}})
    EXPECT_EQ(GoldenGooseManager::PaysCrystal(roll), crystal) << roll;
  platform::Harness h;
  platform::App& app = h.AddApp();
  platform::App::Scope s(app);
  for (int i = 0; i < 50; ++i) {
    // The upper bound is left out of the draw, but equal bounds give that one number back.
    EXPECT_LT(GoldenGooseManager::Draw(0, 2), 2);
    EXPECT_EQ(GoldenGooseManager::Draw(4, 4), 4);
  }
  auto* goose = platform::GameObject::Create("goose")->AddComponent<GoldenGoose>();
  // Every anchor lies within sqrt(2) of the last destination: the draw still ends.
  goose->goldenGooseMovePos = {{0, 0}, {0.5f, 0}, {0, 0.5f}};
  // A draw that insisted on a far anchor would loop forever here, since the farthest is only 0.5
  // away.
  EXPECT_NO_FATAL_FAILURE(goose->DrawDestination({0, 0}));
  goose->goldenGooseMovePos = {{0, 0}, {0.5f, 0}, {5, 5}};
  // {5, 5} is the one anchor far enough from the origin, at about 7.07, so each of the 20 random
  // draws must give it.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(goose->DrawDestination({0, 0}), (Vector2{5, 5}));
  Vector2 p;
  // Both numbers have exact binary fractions, so they can be compared for equality after the trip
  // through text.
  EXPECT_TRUE(GoldenGooseManager::ParsePosition(GoldenGooseManager::PositionText({-3.25f, 12.5f}), p));
  EXPECT_EQ(p, (Vector2{-3.25f, 12.5f}));
  EXPECT_EQ(GoldenGooseManager::PositionText({1.5f, -2}), "1.5,-2");
  // A position needs exactly two numbers: one, three or a letter in place of a number is refused.
  for (const char* bad : {"", "1.5", "x,2", "1,2,3"}) EXPECT_FALSE(GoldenGooseManager::ParsePosition(bad, p)) << bad;
}

}  // namespace
}  // namespace brisora::test
