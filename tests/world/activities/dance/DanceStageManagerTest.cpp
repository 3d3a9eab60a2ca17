/*
 * Runs several clients together and checks that they agree on who holds the main dance spot, whom
 * the floor copies and who may set off a high five. Players mostly act through taps, while direct
 * RPCs play the part of calls whose sender has no right to them. Effects take time to reach the
 * other clients, so the tests step the harness until a condition holds, and step on for a while
 * before asserting that nothing more happened.
 */
#include <gtest/gtest.h>

#include "platform/rooms/NetworkView.h"
#include "platform/rooms/Room.h"
#include "platform/rooms/RoomClient.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "tests/common/Finger.h"
#include "tests/world/activities/ActivityFixture.h"
#include "tests/world/activities/ActivityRoom.h"
#include "world/activities/core/InteractButton.h"
#include "world/activities/dance/DanceStageInteraction.h"
#include "world/activities/dance/DanceStageManager.h"
#include "world/activities/highfive/Hifive.h"
#include "world/character/Character.h"

namespace brisora::test {
namespace {

using platform::App;
using platform::Vector2;
using rooms_test::Peer;

class DanceStageTest : public ActivityRoom {
 protected:
  static constexpr Vector2 kOffFloor{6, -6};
  static constexpr const char* kSpot = "mainDanceStage";
  static DanceStageManager& Stage(App& app) { return *WorldFunctionManager::StageOf(app); }
  static std::string Dancer(App& app) { return Stage(app).mainDancerId; }
  // Walks in beside the main spot (from `side` of it) and waits for its button.
  bool ComeToTheSpot(App& app, float side = 0.5f) {
    // Starting 4 units below the spot makes this an arrival even for an avatar that already stands
    // beside it.
    Place(app, kMainSpot + Vector2{side, -4});
    Place(app, kMainSpot + Vector2{side, 0});
    return testkit::Finger(h, app).WaitFor(Button(kSpot)) != nullptr;
  }
  ::testing::AssertionResult TakeTheStage(App& app) {
    // The failure is returned and not asserted, because the fatal gtest assertions work only in
    // functions returning void. The caller's ASSERT_TRUE then stops the test and prints the
    // reason.
    if (!ComeToTheSpot(app)) return ::testing::AssertionFailure() << "no stage button";
    return TapSpot(app, kSpot);
  }
  // Picks the emoticon `trigger` from the chat row's panel.
  ::testing::AssertionResult Emote(App& app, const std::string& trigger) {
    if (auto opened = Tap(app, "btnEmoticon"); !opened) return opened;
    return Tap(app, ("Emoticon_" + trigger).c_str());
  }
  bool AllSee(const std::vector<App*>& viewers, const std::string& dancer) {
    return h.RunUntil([&] {
      // Each try asks all the viewers afresh, so they have to agree at the same moment and not
      // merely one after another.
      for (App* v : viewers)
        if (Dancer(*v) != dancer) return false;
      return true;
    });
  }
};

TEST_F(DanceStageTest, TwoFirstTapsOnAFreshStageMakeOneMainDancerOnEveryClient) {
  App& a = Enter();
  App& b = Enter();
  ASSERT_TRUE(ComeToTheSpot(a, 0.5f));
  ASSERT_TRUE(ComeToTheSpot(b, -0.5f));
  ASSERT_TRUE(TapSpotTogether({&a, &b}, kSpot));
  // Equality alone would already hold before any claim arrives, when neither client has a dancer,
  // so a set id is required as well.
  ASSERT_TRUE(h.RunUntil([&] { return !Dancer(a).empty() && Dancer(b) == Dancer(a); }));
  const std::string dancer = Dancer(a);
  // Either player may win the claim, so the rest of the test follows whoever the clients name.
  App& main = dancer == Uid(a) ? a : b;
  // The limit is a squared distance: 1e-4 means within 0.01 units. The exact position is compared
  // only after the extra second below.
  ASSERT_TRUE(h.RunUntil([&] {
    return DistanceSq(At(AvatarOf(a, dancer)), kMainSpot) < 1e-4f && DistanceSq(At(AvatarOf(b, dancer)), kMainSpot) < 1e-4f;
  }));
  h.StepSeconds(1);  // time for a second claim to land, were it granted
  for (App* p : {&a, &b}) {
    EXPECT_EQ(Count(*p, "dancer"), 1) << "one claim applies";
    EXPECT_EQ(Dancer(*p), dancer);
    EXPECT_EQ(At(AvatarOf(*p, dancer)), kMainSpot);
  }
  EXPECT_EQ(Own(main)->GetWorldCharState(), WorldCharState::DANCE);
  // A tap on the ground offers the leave button; leaving frees the stage and the avatar.
  TapGround(main, kMainSpot + Vector2{0, -4});
  ASSERT_TRUE(h.RunUntil([&] { return In<DanceStageInteraction>(main, kSpot).panelShown(); }));
  // The spot's button now carries the cancel label, so the same tap that took the stage gives it
  // up.
  EXPECT_EQ(In<DanceStageInteraction>(main, kSpot).labelKey, "word_cancel");
  ASSERT_TRUE(TapSpot(main, kSpot));
  EXPECT_TRUE(h.RunUntil([&] { return Own(main)->GetWorldCharState() == WorldCharState::NORMAL; }));
  EXPECT_TRUE(AllSee({&a, &b}, ""));
}

TEST_F(DanceStageTest, TheFloorFollowsTheMainDancerAndOnlyTheMainDancer) {
  App& a = Enter();
  App& b = Enter();
  App& c = Enter();
  App& d = Enter();
  Place(b, kFloor + Vector2{-1, 0});
  Place(c, kFloor + Vector2{1, 0});
  Place(d, kOffFloor);
  ASSERT_TRUE(TakeTheStage(a));
  // D tries to lead the floor later on, so its client too must know by then that A is the main
  // dancer.
  ASSERT_TRUE(AllSee({&a, &d}, Uid(a)));
  // F_Sleepy: free, and never played by an idle avatar on its own.
  const std::string ua = Uid(a), ub = Uid(b), uc = Uid(c), ud = Uid(d);
  const auto danced = [](App& viewer, const std::string& uid) { return Count(viewer, "anim " + uid + " F_Sleepy"); };
  ASSERT_TRUE(Emote(a, "F_Sleepy"));
  ASSERT_TRUE(h.RunUntil([&] {
    for (App* v : {&a, &d})
      if (danced(*v, ub) != 1 || danced(*v, uc) != 1) return false;
    return true;
  }));
  h.StepSeconds(0.5);
  for (App* viewer : {&a, &d}) {
    EXPECT_EQ(danced(*viewer, ud), 0);
    EXPECT_EQ(danced(*viewer, ua), 0) << "the main spot is off the floor";
  }
  // Someone who is not the main dancer cannot lead the floor: neither by a forged call nor by
  // its own emoticon.
  As(d, [&] {
    // Goes from D's client straight to B's player. F_Cry differs from the emoticon used before, so
    // a dance caused by this call cannot be mistaken for the earlier one.
    Stage(d).view()->RPC(DanceStageManager::kComponent, "RPCFollowDance", *AvatarOf(d, ub)->player(),
                         std::string("F_Cry"));
  });
  ASSERT_TRUE(Emote(d, "F_Sleepy"));
  // Waiting until B's client shows D's dance proves that the emoticon got there; otherwise the
  // unchanged counts below could just mean that it was late.
  ASSERT_TRUE(h.RunUntil([&] { return danced(b, ud) == 1; })) << "D's own emoticon";
  h.StepSeconds(0.5);
  EXPECT_FALSE(b.trace().Has("anim " + ub + " F_Cry"));
  // The 1 is left from A's lead; a 2 would mean that the floor had followed D.
  EXPECT_EQ(danced(b, ub), 1);
  EXPECT_EQ(danced(b, uc), 1);
}

// The dancer who leaves is another player, then the master itself.
TEST_F(DanceStageTest, TheMainDancerLeavingTheRoomFreesTheStage) {
  for (int dancer : {1, 0}) {
    SCOPED_TRACE(dancer ? "a player" : "the master");
    // Gives code 31 for the first round and 30 for the second, so the second does not meet the
    // players who stayed in the first.
    const int code = 30 + dancer;
    // Braced initializers run from left to right, so p[0] enters first and is the master.
    App* p[] = {&Enter(code), &Enter(code), &Enter(code)};
    ASSERT_TRUE(TakeTheStage(*p[dancer]));
    // p[2] is the dancer in neither round, so its view shows that the claim has reached another
    // client before the dancer drops out.
    ASSERT_TRUE(AllSee({p[2]}, Uid(*p[dancer])));
    Drop(*p[dancer]);
    std::vector<App*> stayed;
    for (int i : {0, 1, 2})
      if (i != dancer) stayed.push_back(p[i]);
    EXPECT_TRUE(AllSee(stayed, ""));
    // Freed in the room: a newcomer finds the stage free too.
    EXPECT_EQ(Dancer(Enter(code)), "");
  }
}

TEST_F(DanceStageTest, TheMasterClearsADancerWhoseAvatarIsGoneWhenSomeoneJoins) {
  App& a = Enter();
  // No avatar has this id, so there is no dancer who could step down or leave and free the stage
  // that way.
  As(a, [&] { platform::rooms::RoomClient::Of(a).CurrentRoom()->SetCustomProperties({{DanceStageManager::kKey, "ghost"}}); });
  ASSERT_TRUE(AllSee({&a}, "ghost"));
  App& b = Enter();
  EXPECT_TRUE(AllSee({&a, &b}, ""));
  ASSERT_TRUE(TakeTheStage(b));
  EXPECT_TRUE(AllSee({&a}, Uid(b)));
}

class HifiveTest : public ActivityWorld {};

TEST_F(HifiveTest, TheTargetHighFivesOnceTheStarterComesCloseAndOnlyFromTheStarter) {
  Peer& a = AddPeerWithScreen("uA", {-8, 0});  // the button hangs over B's avatar in the world
  Peer& b = Enter("uB", {0, 0});
  platform::ui::EventSystem::Of(*a.app);
  testkit::Finger finger(h, *a.app);
  Settle(5);
  auto shown = [&](const char* uid) {
    platform::App::Scope s(*a.app);
    // The search takes in inactive children, so a hidden button is found too and activeInHierarchy
    // decides. The result is null both for a hidden button and for none at all.
    const auto* btn = Avatar(a, uid)->gameObject()->GetComponentInChildren<InteractButton>(true);
    return btn && btn->button && btn->button->gameObject()->activeInHierarchy() ? btn->button->gameObject() : nullptr;
  };
  EXPECT_EQ(shown("uA"), nullptr) << "no button over the own avatar";
  ASSERT_NE(shown("uB"), nullptr);
  ASSERT_TRUE(finger.Tap(shown("uB")));
  // C joins after the tap but before A arrives, so it must see the high five although it missed
  // how it began.
  Peer& c = Enter("uC", {6, -6});
  Settle(30);
  EXPECT_FALSE(a.app->trace().Has("anim uB Hifive")) << "still far from the target";
  // Brings A from 8 units away to about 0.22 from B, who stands at the origin.
  Place(a, {0.2f, 0.1f});
  Settle(30);
  for (Peer* p : {&a, &b, &c}) EXPECT_EQ(Count(*p, "anim uB Hifive"), 1);
  EXPECT_FALSE(b.app->trace().Has("anim uA Hifive")) << "the starter plays nothing";
  // A call on A's avatar sent by C is not A's high five.
  As(c, [&] {
    // The call names the same starter and target as the real one and differs in its sender, so a
    // count that stays at 1 shows that the sender matters.
    Avatar(c, "uA")->view()->RPC(Hifive::kComponent, "RPCDoFunction", platform::rooms::RpcTarget::All,
                                 std::string("uA"), std::string("uB"));
  });
  Settle(30);
  EXPECT_EQ(Count(b, "anim uB Hifive"), 1);
}

}  // namespace
}  // namespace brisora::test
