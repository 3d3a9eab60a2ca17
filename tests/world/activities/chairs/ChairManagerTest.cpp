/*
 * Tests how players claim, hold and free seats, as seen by every client in the room. Most tests
 * use ActivityRoom and act by taps: Approach brings the avatar to a spot, Sit and Stand press its
 * button, and Holder, State and Pos read one App's view of the result. Because changes travel
 * between clients, tests wait with RunUntil for the view they need, then check the rest. Two
 * further tests cover a claim outside a room and the button's picture on screen.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/ScriptRunner.h"
#include "tests/common/Finger.h"
#include "tests/common/ScreenPicture.h"
#include "tests/common/TempDir.h"
#include "tests/world/activities/ActivityFixture.h"
#include "tests/world/activities/ActivityRoom.h"
#include "util/GachaFunction.h"
#include "world/activities/chairs/Chair.h"
#include "world/activities/chairs/ChairInteract.h"
#include "world/activities/chairs/ChairManager.h"
#include "world/activities/chairs/MultiChairInteract.h"
#include "world/character/Character.h"

namespace brisora::test {
namespace {

using platform::App;
using platform::Vector2;
using rooms_test::Peer;

class ChairTest : public ActivityRoom {
 protected:
  // The same name finds the seat's object, its holder and its trace entries. The single seats are
  // 0 and 1, and a bench adds 2 and 3.
  static std::string Seat(int i) { return "Chair" + std::to_string(i); }
  // For the single seats only; a bench has one MultiChairInteract for both its seats.
  static ChairInteract& Spot(App& app, int i) { return In<ChairInteract>(app, Seat(i)); }
  // Gives the holder as this App knows it, with an empty string for a free seat. Two Apps can
  // differ until a change has reached both.
  static std::string Holder(App& app, int i) {
    std::string h;
    As(app, [&] { h = WorldFunctionManager::ChairsOf(app)->HolderOf(Seat(i)); });
    return h;
  }
  static WorldCharState State(App& viewer, const std::string& uid) { return AvatarOf(viewer, uid)->GetWorldCharState(); }
  static Vector2 Pos(App& viewer, const std::string& uid) { return At(AvatarOf(viewer, uid)); }
  static int Seated(App& viewer, const std::vector<std::string>& uids) {
    int n = 0;
    // Adds up the sittings of all the given players on Chair0 in one viewer's trace, so a second
    // grant shows up whichever player receives it.
    for (const std::string& u : uids) n += Count(viewer, "sit " + u + " Chair0");
    return n;
  }
  // The own avatar comes into a spot's area from outside it and stands at `at`.
  void Approach(App& app, Vector2 at) {
    // Two placements, so that the second counts as an entry even if the avatar was already in the
    // area.
    Place(app, at + Vector2{0, -4});
    Place(app, at);
  }
  // Sits from `at`, beside the spot: the spot's button, once the own avatar comes.
  ::testing::AssertionResult Sit(App& app, const std::string& spot, Vector2 at) {
    Approach(app, at);
    return TapSpot(app, spot);
  }
  // A seated player taps the ground, which offers the stand-up button, and takes it. The tap
  // keeps clear of the last tapped point (a repeat tap on the same target is dropped).
  ::testing::AssertionResult Stand(App& app, const std::string& spot) {
    // The tap is aimed relative to the avatar, so the same helper serves any seat.
    TapGround(app, At(Own(app)) + Vector2{-3, -2});
    return TapSpot(app, spot);
  }
  bool SeesAt(const std::vector<App*>& viewers, const std::string& uid, Vector2 at) {
    // All viewers must agree in the same check. The squared limit 1e-4 allows a distance of 0.01
    // units, which absorbs rounding in the positions.
    return h.RunUntil([&] {
      for (App* v : viewers)
        if (DistanceSq(Pos(*v, uid), at) > 1e-4f) return false;
      return true;
    });
  }
  static constexpr Vector2 kBeside{0.5f, 0};  // where a player stands to take a seat
};

// A seat that was never written and one that was used and freed: two claims in one frame seat one.
TEST_F(ChairTest, TwoClaimsAtOnceSeatExactlyOneSeenOnBoth) {
  for (bool usedBefore : {false, true}) {
    SCOPED_TRACE(usedBefore ? "used seat" : "never-used seat");
    App& a = Enter(usedBefore ? 20 : 21);
    App& b = Enter(usedBefore ? 20 : 21);
    const std::vector<std::string> both = {Uid(a), Uid(b)};
    // Brings the seat into the used and freed state. Waiting on b's view ensures that both players
    // see the seat empty before they claim it.
    if (usedBefore) {
      ASSERT_TRUE(Sit(a, "Chair0", kSeat0 + kBeside));
      ASSERT_TRUE(h.RunUntil([&] { return Holder(b, 0) == Uid(a); }));
      ASSERT_TRUE(Stand(a, "Chair0"));
      ASSERT_TRUE(h.RunUntil([&] { return Holder(b, 0).empty() && State(b, Uid(a)) == WorldCharState::NORMAL; }));
    }
    // The players stand on opposite sides, at x = 4.5 and x = 3.5, so neither is on the seat at
    // the start and the final positions tell winner from loser.
    Approach(a, kSeat0 + kBeside);
    Approach(b, kSeat0 - kBeside);
    // In the used-seat pass a's earlier sitting is already in the traces, so only the increase is
    // compared. The count read on a also serves as the base for b.
    const int before = Seated(a, both);
    const int clicksBefore[] = {Count(a, "sound Click"), Count(b, "sound Click")};
    ASSERT_TRUE(TapSpotTogether({&a, &b}, "Chair0"));
    // Waits for a holder that both views agree on; either App alone could show a passing state.
    ASSERT_TRUE(h.RunUntil([&] { return !Holder(a, 0).empty() && Holder(b, 0) == Holder(a, 0); }));
    h.StepSeconds(1);  // time for a second claim to land, were it granted
    EXPECT_EQ(Seated(a, both) - before, 1);
    EXPECT_EQ(Seated(b, both) - before, 1);
    const std::string holder = Holder(a, 0);
    App& winner = holder == Uid(a) ? a : b;
    App& loser = holder == Uid(a) ? b : a;
    EXPECT_EQ(State(winner, holder), WorldCharState::SITDOWN);
    // Index 0 belongs to a and index 1 to b. The click sound marks the refused claim, so the
    // winner's count must not change.
    EXPECT_EQ(Count(loser, "sound Click") - clicksBefore[&loser == &a ? 0 : 1], 1) << "the loser hears the click";
    EXPECT_EQ(Count(winner, "sound Click") - clicksBefore[&winner == &a ? 0 : 1], 0);
    EXPECT_EQ(State(loser, Uid(loser)), WorldCharState::NORMAL);
    for (App* viewer : {&a, &b}) {
      EXPECT_EQ(Pos(*viewer, holder), kSeat0);
      EXPECT_NE(Pos(*viewer, Uid(loser)), kSeat0);
    }
  }
}

TEST_F(ChairTest, StandingReturnsToThePointBeforeSittingOnEveryClient) {
  App& a = Enter();
  App& b = Enter();
  // The point (4.5, -3.5) is off the seat on both axes, so a return to the seat or to some fixed
  // exit point would not pass.
  const Vector2 before = kSeat1 + Vector2{0.5f, 0.5f};
  ASSERT_TRUE(Sit(a, "Chair1", before));
  ASSERT_TRUE(SeesAt({&a, &b}, Uid(a), kSeat1));
  // Seat 1 faces left: the side view, mirrored to the left.
  EXPECT_EQ(Own(a)->GetWorldCharDirection(), WorldCharacterDirection::L_S);
  // A tap on the ground while seated: no walk, and the stand-up button shows for 3 s.
  TapGround(a, kSeat1 + Vector2{-3, 2});
  ASSERT_TRUE(h.RunUntil([&] { return Spot(a, 1).panelShown(); }));
  // Leaves time for a walk to begin, so the unchanged position shows that the tap did not move the
  // seated avatar.
  h.StepSeconds(0.5);
  EXPECT_EQ(Pos(a, Uid(a)), kSeat1);
  EXPECT_EQ(Spot(a, 1).labelKey, "word_stand");
  // Together with the half second above this makes 3.1 s, just past the 3 s limit.
  h.StepSeconds(2.6);
  EXPECT_FALSE(Spot(a, 1).panelShown());
  // The button has hidden by now; Stand taps the ground again to bring it back.
  ASSERT_TRUE(Stand(a, "Chair1"));
  EXPECT_TRUE(SeesAt({&a, &b}, Uid(a), before));
  EXPECT_EQ(State(a, Uid(a)), WorldCharState::NORMAL);
  EXPECT_EQ(Count(b, "stand " + Uid(a)), 1);
  EXPECT_EQ(Holder(b, 1), "");
}

TEST_F(ChairTest, ALateJoinerSeesTheSeatedAvatarOnItsSeat) {
  App& a = Enter();
  ASSERT_TRUE(Sit(a, "Chair0", kSeat0 + kBeside));
  // The seat is already held before b enters, so b has to learn of it from the state it receives
  // on joining, not from watching the player sit.
  ASSERT_TRUE(h.RunUntil([&] { return Holder(a, 0) == Uid(a); }));
  App& b = Enter();
  EXPECT_TRUE(SeesAt({&b}, Uid(a), kSeat0));
  EXPECT_EQ(Holder(b, 0), Uid(a));
}

TEST_F(ChairTest, TheMasterFreesTheSeatOfAPlayerWhoLeavesAndStaysSeatedItself) {
  App& a = Enter();
  App& b = Enter();
  // The rest relies on a being the master, the client that must free the seat of the player who
  // leaves.
  ASSERT_TRUE(IsMaster(a));
  ASSERT_TRUE(Sit(a, "Chair0", kSeat0 + kBeside));
  ASSERT_TRUE(Sit(b, "Chair1", kSeat1 + kBeside));
  // Both seats must be known on a before b goes; otherwise an empty seat 1 could mean that the
  // claim had not arrived yet.
  ASSERT_TRUE(h.RunUntil([&] { return Holder(a, 1) == Uid(b) && Holder(a, 0) == Uid(a); }));
  const std::string ub = Uid(b);
  Drop(b);
  ASSERT_TRUE(h.RunUntil([&] { return Holder(a, 1).empty(); }));
  EXPECT_EQ(Count(a, "stand " + ub), 1);
  // Only the leaver's seat is freed. The master keeps its own, and can still stand up normally
  // afterwards.
  EXPECT_EQ(Holder(a, 0), Uid(a));
  ASSERT_TRUE(Stand(a, "Chair0"));
  ASSERT_TRUE(h.RunUntil([&] { return Holder(a, 0).empty(); }));
  EXPECT_EQ(State(a, Uid(a)), WorldCharState::NORMAL);
}

TEST_F(ChairTest, TheNewMasterFreesTheSeatOfTheMasterWhoLeft) {
  App& a = Enter();
  App& b = Enter();
  ASSERT_TRUE(Sit(a, "Chair0", kSeat0 + kBeside));
  // The claim has to reach b first, since b is the one that must free the seat once it becomes
  // master.
  ASSERT_TRUE(h.RunUntil([&] { return Holder(b, 0) == Uid(a); }));
  Drop(a);
  // Waits for the change of master separately, so a failure shows whether the handover or the
  // freeing went wrong.
  ASSERT_TRUE(h.RunUntil([&] { return IsMaster(b); }));
  EXPECT_TRUE(h.RunUntil([&] { return Holder(b, 0).empty(); }));
}

TEST_F(ChairTest, TheSpotOffersItselfOnlyToTheOwnAvatarAndHidesAfterThreeSeconds) {
  App& a = Enter();
  App& b = Enter();
  // Keeps a outside the area, so a button on its screen could only come from b's avatar.
  Place(a, {-2, 0});
  Place(b, {2, -6});
  Place(b, kSeat0);  // another player's avatar walks in: nothing shows for A
  h.StepSeconds(0.2);
  EXPECT_FALSE(Spot(a, 0).panelShown());
  Place(a, kSeat0 + kBeside);
  h.StepSeconds(0.2);
  EXPECT_TRUE(Spot(a, 0).panelShown());
  EXPECT_EQ(Spot(a, 0).labelKey, "word_sit");
  // With the 0.2 s above this makes 3.2 s, beyond the time the button stays.
  h.StepSeconds(3.0);
  EXPECT_FALSE(Spot(a, 0).panelShown());
}

TEST_F(ChairTest, ThePlayerSitsAndStandsThroughTheSpotsButton) {
  App& a = Enter();
  ASSERT_TRUE(Sit(a, "Chair0", kSeat0 + kBeside));
  ASSERT_TRUE(h.RunUntil([&] { return Holder(a, 0) == Uid(a); }));
  EXPECT_FALSE(Shown(a, "btnChair0")) << "the button hides after the tap";
  ASSERT_TRUE(Stand(a, "Chair0"));
  ASSERT_TRUE(h.RunUntil([&] { return Holder(a, 0).empty(); }));
  EXPECT_TRUE(SeesAt({&a}, Uid(a), kSeat0 + kBeside));
}

TEST_F(ChairTest, ABenchSeatsEachPlayerOnTheFirstFreeSeatUntilItIsFull) {
  // Set before the first Enter, which builds the world. The chairs are needed too: the bench adds
  // its seats to their ChairManager, after seats 0 and 1.
  places = kChairs | kBench;
  App& a = Enter();
  App& b = Enter();
  App& c = Enter();
  // Reads the holder on c, who takes no part in the first claims; a null player means the seat
  // must be free.
  const auto holds = [&](int seat, App* p) {
    return h.RunUntil([&] { return Holder(c, seat) == (p ? Uid(*p) : ""); });
  };
  ASSERT_TRUE(Sit(a, "bench", kBenchAt + Vector2{-1, 0.5f}));
  ASSERT_TRUE(holds(2, &a));
  ASSERT_TRUE(Sit(b, "bench", kBenchAt + Vector2{1, 0.5f}));
  ASSERT_TRUE(holds(3, &b));
  // Seat 3 lies 0.6 to the right of the bench's centre, at (-5.4, -5).
  EXPECT_TRUE(SeesAt({&c}, Uid(b), kBenchAt + Vector2{0.6f, 0}));
  As(c, [&] { EXPECT_FALSE(In<MultiChairInteract>(c, "bench").CheckAbleToInteraction()); });
  Approach(c, kBenchAt + Vector2{0, 0.5f});
  h.StepSeconds(0.2);
  EXPECT_FALSE(In<MultiChairInteract>(c, "bench").panelShown()) << "no free seat: no button";
  EXPECT_EQ(State(c, Uid(c)), WorldCharState::NORMAL);
  ASSERT_TRUE(Stand(a, "bench"));
  ASSERT_TRUE(holds(2, nullptr));
  EXPECT_EQ(State(a, Uid(a)), WorldCharState::NORMAL);
  ASSERT_TRUE(Sit(c, "bench", kBenchAt + Vector2{0, 0.5f}));
  // Seat 2 is the one just freed, and a sees its new holder after having left it.
  EXPECT_TRUE(h.RunUntil([&] { return Holder(a, 2) == Uid(c); }));
}

// The banned player's spot shows no button; a tap where the button shows for others reaches the
// ground and seats nobody.
TEST_F(ChairTest, ABannedPlayerGetsNoButtonAndItsTapSeatsNobody) {
  App& a = Enter();
  Approach(a, kSeat0 + kBeside);
  // Finds the button while the player may still use it, because its place on the screen is needed
  // for the later tap.
  platform::GameObject* button = testkit::Finger(h, a).WaitFor("btnChair0");
  ASSERT_NE(button, nullptr);
  std::optional<Vector2> where;
  As(a, [&] { where = platform::ui::ScriptRunner::ScreenCentre(*button); });
  ASSERT_TRUE(where);
  Place(a, {-2, 0});
  // The old button must be gone before the ban is set, or the check below could see it instead of
  // a new one.
  ASSERT_TRUE(h.RunUntil([&] { return !Spot(a, 0).panelShown(); }));
  As(a, [&] { User::Instance()->benData = {8, GachaFunction::DateTimeToString(platform::data::DateTime::Now())}; });
  Place(a, kSeat0 + kBeside);
  // The same wait is long enough for the button to appear for a player without a ban.
  h.StepSeconds(0.2);
  EXPECT_FALSE(Spot(a, 0).panelShown());
  TapAt(a, *where);
  h.StepSeconds(1);
  EXPECT_EQ(Holder(a, 0), "");
  EXPECT_EQ(State(a, Uid(a)), WorldCharState::NORMAL);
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
  // Starts as true, so the false expected below can only come from the callback.
  bool granted = true;
  mgr->TryToSitDown(chair, [&](bool g) {
    ++answers;
    granted = g;
  });
  // No frame is run after the claim, so the answer must arrive inside the call, and exactly once.
  EXPECT_EQ(answers, 1);
  EXPECT_FALSE(granted);
  // A refused claim must not stay pending.
  EXPECT_FALSE(mgr->tryChair);
}

class ChairPicture : public ActivityWorld {};

// $BRISORA_SEAT_PNG keeps the picture of a seat's button over the seat.
TEST_F(ChairPicture, TheSeatsButtonShowsOverTheSeatOnScreen) {
  Peer& a = AddPeerWithScreen("uA");
  platform::render::Renderer* renderer = nullptr;
  As(a, [&] { renderer = &platform::render::Renderer::Of(*a.app); });
  Place(a, kSeat0 + Vector2{0.5f, 0});
  h.StepSeconds(0.3);
  ASSERT_TRUE(In<ChairInteract>(a, "Chair0").panelShown());
  const testkit::TempDir dir;
  testkit::ScreenPicture shot;
  ASSERT_TRUE(testkit::ScreenPicture::Take(*renderer, dir.Picture("seat.png", "BRISORA_SEAT_PNG"), shot));
  platform::Vector3 at;
  As(a, [&] {
    // The button hangs kPanelHeight above the seat, so that world point is converted to find where
    // to look in the picture.
    at = platform::render::Camera::main()->WorldToScreenPoint({kSeat0.x, kSeat0.y + ActivityPlaces::kPanelHeight, 0});
  });
  EXPECT_TRUE(shot.HasMarks({at.x, at.y}, {200, 80})) << "the button and its caption";
  // The empty area 400 pixels to the left shows that the marks come from the button and not from
  // the background.
  EXPECT_FALSE(shot.HasMarks({at.x - 400, at.y}, {100, 60})) << "nothing beside it";
}

}  // namespace
}  // namespace brisora::test
