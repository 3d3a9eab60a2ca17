#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/EventSystem.h"
#include "tests/common/Finger.h"
#include "tests/common/ScreenPicture.h"
#include "tests/common/TempDir.h"
#include "tests/world/activities/ActivityFixture.h"
#include "util/GachaFunction.h"
#include "world/activities/chairs/Chair.h"
#include "world/activities/chairs/ChairInteract.h"
#include "world/activities/chairs/ChairManager.h"
#include "world/activities/chairs/MultiChairInteract.h"
#include "world/activities/chairs/SitDownFunction.h"
#include "world/character/Character.h"

namespace brisora::test {
namespace {

using platform::Vector2;
using rooms_test::Peer;

class ChairTest : public ActivityWorld {
 protected:
  static ChairInteract& Spot(Peer& p, int i) { return In<ChairInteract>(p, ("Chair" + std::to_string(i)).c_str()); }
  static void Click(Peer& p, int i) {
    As(p, [&] { Spot(p, i).OnClickedInteraction(); });
  }
  static ChairManager& Chairs(Peer& p) { return In<ChairManager>(p, "ChairManager"); }
  static std::string Holder(Peer& p, int i) {
    std::string h;
    As(p, [&] { h = Chairs(p).HolderOf("Chair" + std::to_string(i)); });
    return h;
  }
  static WorldCharState State(Peer& viewer, const std::string& uid) { return Avatar(viewer, uid)->GetWorldCharState(); }
  static int Seated(Peer& viewer, std::initializer_list<const char*> uids) {
    int n = 0;
    for (const char* u : uids) n += Count(viewer, std::string("sit ") + u + " Chair0");
    return n;
  }
};

// A seat that was never written and one that was used and freed: two claims in one frame seat one.
TEST_F(ChairTest, TwoClaimsAtOnceSeatExactlyOneSeenOnBoth) {
  for (bool usedBefore : {false, true}) {
    SCOPED_TRACE(usedBefore ? "used seat" : "never-used seat");
    const std::string room = usedBefore ? "X:7:en:20" : "X:7:en:21";
    Peer& a = Enter("uA", {-2, 0}, room);
    Peer& b = Enter("uB", {2, 0}, room);
    if (usedBefore) {
      Click(a, 0);
      Settle();
      Click(a, 0);  // stands up again
      Settle();
      ASSERT_EQ(Holder(b, 0), "");
    }
    const int before = Seated(a, {"uA", "uB"});
    const int clicksBefore[] = {Count(a, "sound Click"), Count(b, "sound Click")};
    Click(a, 0);
    Click(b, 0);
    Settle(40);
    EXPECT_EQ(Seated(a, {"uA", "uB"}) - before, 1);
    EXPECT_EQ(Seated(b, {"uA", "uB"}) - before, 1);
    const std::string holder = Holder(a, 0);
    ASSERT_FALSE(holder.empty());
    EXPECT_EQ(Holder(b, 0), holder);
    Peer& winner = holder == "uA" ? a : b;
    Peer& loser = holder == "uA" ? b : a;
    EXPECT_EQ(State(winner, holder), WorldCharState::SITDOWN);
    EXPECT_EQ(Count(loser, "sound Click") - clicksBefore[&loser == &a ? 0 : 1], 1) << "the loser hears the click";
    EXPECT_EQ(Count(winner, "sound Click") - clicksBefore[&winner == &a ? 0 : 1], 0);
    EXPECT_EQ(State(loser, loser.client->UserId()), WorldCharState::NORMAL);
    for (Peer* viewer : {&a, &b}) {
      EXPECT_EQ(Pos(Avatar(*viewer, holder)), kSeat0);
      EXPECT_NE(Pos(Avatar(*viewer, loser.client->UserId())), kSeat0);
    }
  }
}

TEST_F(ChairTest, StandingReturnsToThePointBeforeSittingOnEveryClient) {
  Peer& a = Enter("uA", {-3, 2});
  Peer& b = Enter("uB");
  Click(a, 1);
  Settle(30);
  for (Peer* viewer : {&a, &b}) EXPECT_EQ(Pos(Avatar(*viewer, "uA")), kSeat1);
  // Seat 1 faces left: the side view, mirrored to the left.
  EXPECT_EQ(Avatar(a, "uA")->GetWorldCharDirection(), WorldCharacterDirection::L_S);
  // A tap on the ground while seated: no walk, and the stand-up button shows for 3 s.
  CharStartMove walk(Vector2{0, 0});
  Command(a, walk);
  Settle(30);
  EXPECT_EQ(Pos(Avatar(a, "uA")), kSeat1);
  EXPECT_TRUE(Spot(a, 1).panelShown());
  EXPECT_EQ(Spot(a, 1).labelKey, "word_stand");
  h.StepSeconds(3.1);
  EXPECT_FALSE(Spot(a, 1).panelShown());
  Click(a, 1);
  Settle(30);
  for (Peer* viewer : {&a, &b}) {
    EXPECT_EQ(Pos(Avatar(*viewer, "uA")), (Vector2{-3, 2}));
  }
  EXPECT_EQ(State(a, "uA"), WorldCharState::NORMAL);
  EXPECT_EQ(Count(b, "stand uA"), 1);
  EXPECT_EQ(Holder(b, 1), "");
}

TEST_F(ChairTest, ALateJoinerSeesTheSeatedAvatarOnItsSeat) {
  Peer& a = Enter("uA", {-3, 2});
  Click(a, 0);
  Settle(30);
  Peer& b = Enter("uB");
  Settle(30);
  EXPECT_EQ(Pos(Avatar(b, "uA")), kSeat0);
  EXPECT_EQ(Holder(b, 0), "uA");
}

TEST_F(ChairTest, TheMasterFreesTheSeatOfAPlayerWhoLeavesAndStaysSeatedItself) {
  Peer& a = Enter("uA");
  Peer& b = Enter("uB");
  Click(a, 0);
  Click(b, 1);
  Settle(30);
  ASSERT_EQ(Holder(a, 1), "uB");
  b->LeaveRoom();
  Settle(30);
  EXPECT_EQ(Holder(a, 1), "");
  EXPECT_EQ(Count(a, "stand uB"), 1);
  EXPECT_EQ(Holder(a, 0), "uA");
  Click(a, 0);
  Settle(30);
  EXPECT_EQ(Holder(a, 0), "");
  EXPECT_EQ(State(a, "uA"), WorldCharState::NORMAL);
}

TEST_F(ChairTest, TheNewMasterFreesTheSeatOfTheMasterWhoLeft) {
  Peer& a = Enter("uA");
  Peer& b = Enter("uB");
  Click(a, 0);
  Settle(30);
  ASSERT_EQ(Holder(b, 0), "uA");
  a->LeaveRoom();
  Settle(30);
  ASSERT_TRUE(b->IsMasterClient());
  EXPECT_EQ(Holder(b, 0), "");
}

TEST_F(ChairTest, TheSpotOffersItselfOnlyToTheOwnAvatarAndHidesAfterThreeSeconds) {
  Peer& a = Enter("uA", {-2, 0});
  Peer& b = Enter("uB", {2, -6});
  Place(b, kSeat0);  // another player's avatar walks in: nothing shows for A
  h.StepSeconds(0.2);
  EXPECT_FALSE(Spot(a, 0).panelShown());
  Place(a, kSeat0 + Vector2{0.5f, 0});
  h.StepSeconds(0.2);
  EXPECT_TRUE(Spot(a, 0).panelShown());
  EXPECT_EQ(Spot(a, 0).labelKey, "word_sit");
  h.StepSeconds(3.0);
  EXPECT_FALSE(Spot(a, 0).panelShown());
}

TEST_F(ChairTest, ThePlayerSitsAndStandsThroughTheSpotsButton) {
  Peer& a = Enter("uA", {-2, 0});
  platform::ui::EventSystem::Of(*a.app);
  testkit::Finger finger(h, *a.app);
  Place(a, kSeat0 + Vector2{0.5f, 0});
  ASSERT_TRUE(finger.Tap("btnChair0"));
  Settle(30);
  EXPECT_EQ(Holder(a, 0), "uA");
  EXPECT_FALSE(a.app->Find("btnChair0")) << "the button hides after the click";
  CharStartMove walk(Vector2{0, 0});
  Command(a, walk);
  ASSERT_TRUE(finger.Tap("btnChair0"));
  Settle(30);
  EXPECT_EQ(Holder(a, 0), "");
  EXPECT_EQ(Pos(Avatar(a, "uA")), (kSeat0 + Vector2{0.5f, 0}));
}

TEST_F(ChairTest, ABenchSeatsEachPlayerOnTheFirstFreeSeatUntilItIsFull) {
  places = kChairs | kBench;
  Peer& a = Enter("uA", {-8, -3});
  Peer& b = Enter("uB", {-4, -3});
  Peer& c = Enter("uC", {-6, -2});
  auto clickBench = [&](Peer& p) {
    As(p, [&] { In<MultiChairInteract>(p, "bench").OnClickedInteraction(); });
    Settle(30);
  };
  clickBench(a);
  clickBench(b);
  EXPECT_EQ(Holder(c, 2), "uA");
  EXPECT_EQ(Holder(c, 3), "uB");
  EXPECT_EQ(Pos(Avatar(c, "uB")), (kBenchAt + Vector2{0.6f, 0}));
  As(c, [&] { EXPECT_FALSE(In<MultiChairInteract>(c, "bench").CheckAbleToInteraction()); });
  clickBench(c);
  EXPECT_EQ(State(c, "uC"), WorldCharState::NORMAL) << "no free seat: nothing happens";
  clickBench(a);  // stands up
  EXPECT_EQ(Holder(c, 2), "");
  clickBench(c);
  EXPECT_EQ(Holder(a, 2), "uC");
}

TEST_F(ChairTest, ABannedPlayerGetsNoButtonAndItsClickSeatsNobody) {
  Peer& a = Enter("uA", {-2, 0});
  As(a, [&] { User::Instance()->benData = {8, GachaFunction::DateTimeToString(platform::data::DateTime::Now())}; });
  Place(a, kSeat0 + Vector2{0.5f, 0});
  h.StepSeconds(0.2);
  EXPECT_FALSE(Spot(a, 0).panelShown());
  Click(a, 0);
  Settle(30);
  EXPECT_EQ(Holder(a, 0), "");
  EXPECT_EQ(State(a, "uA"), WorldCharState::NORMAL);
}

TEST(ChairOutsideRoom, AClaimOutsideARoomIsRefusedAtOnce) {
  platform::Harness h;
  platform::App& app = h.AddApp();
  platform::App::Scope s(app);
  auto* mgr = platform::GameObject::Create("ChairManager")->AddComponent<ChairManager>();
  auto* chair = platform::GameObject::Create("Chair0")->AddComponent<Chair>();
  mgr->sitDownChairList.emplace_back(chair);
  mgr->InitChairMgr();
  int answers = 0;
  bool granted = true;
  mgr->TryToSitDown(chair, [&](bool g) {
    ++answers;
    granted = g;
  });
  EXPECT_EQ(answers, 1);
  EXPECT_FALSE(granted);
  EXPECT_FALSE(mgr->tryChair);
}

}  // namespace
}  // namespace brisora::test

namespace brisora::test {
namespace {

// $BRISORA_SEAT_PNG keeps the picture of a seat's button over the seat.
TEST_F(ChairTest, TheSeatsButtonShowsOverTheSeatOnScreen) {
  Peer& a = AddPeerWithScreen("uA");
  platform::render::Renderer* renderer = nullptr;
  As(a, [&] { renderer = &platform::render::Renderer::Of(*a.app); });
  Place(a, kSeat0 + Vector2{0.5f, 0});
  h.StepSeconds(0.3);
  ASSERT_TRUE(Spot(a, 0).panelShown());
  const testkit::TempDir dir;
  testkit::ScreenPicture shot;
  ASSERT_TRUE(testkit::ScreenPicture::Take(*renderer, dir.Picture("seat.png", "BRISORA_SEAT_PNG"), shot));
  platform::Vector3 at;
  As(a, [&] {
    at = platform::render::Camera::main()->WorldToScreenPoint({kSeat0.x, kSeat0.y + ActivityPlaces::kPanelHeight, 0});
  });
  EXPECT_TRUE(shot.HasMarks({at.x, at.y}, {200, 80})) << "the button and its caption";
  EXPECT_FALSE(shot.HasMarks({at.x - 400, at.y}, {100, 60})) << "nothing beside it";
}

}  // namespace
}  // namespace brisora::test
