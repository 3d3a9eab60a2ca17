#include <gtest/gtest.h>

#include "platform/rooms/NetworkView.h"
#include "platform/rooms/Room.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "tests/common/Finger.h"
#include "tests/world/activities/ActivityFixture.h"
#include "world/activities/core/InteractButton.h"
#include "world/activities/dance/DanceStageInteraction.h"
#include "world/activities/dance/DanceStageManager.h"
#include "world/activities/highfive/Hifive.h"
#include "world/character/Character.h"

namespace brisora::test {
namespace {

using platform::Vector2;
using rooms_test::Peer;

class DanceStageTest : public ActivityWorld {
 protected:
  static constexpr Vector2 kFloor{-6, 3}, kOffFloor{6, -6};
  static DanceStageManager& Stage(Peer& p) { return In<DanceStageManager>(p, "DanceStageManager"); }
  static void ClickStage(Peer& p) {
    As(p, [&] { In<DanceStageInteraction>(p, "mainDanceStage").OnClickedInteraction(); });
  }
  static void PlayDance(Peer& p, const std::string& row) {
    As(p, [&] { Stage(p).PlayDance(row); });
  }
};

TEST_F(DanceStageTest, TwoFirstClicksOnAFreshStageMakeOneMainDancerOnEveryClient) {
  Peer& a = Enter("uA", {-2, 0});
  Peer& b = Enter("uB", {2, 0});
  ClickStage(a);
  ClickStage(b);
  Settle(40);
  const std::string dancer = Stage(a).mainDancerId;
  ASSERT_FALSE(dancer.empty());
  for (Peer* p : {&a, &b}) {
    EXPECT_EQ(Count(*p, "dancer"), 1) << "one claim applies";
    EXPECT_EQ(Stage(*p).mainDancerId, dancer);
    EXPECT_EQ(Pos(Avatar(*p, dancer)), kMainSpot);
  }
  Peer& main = dancer == "uA" ? a : b;
  EXPECT_EQ(Avatar(main, dancer)->GetWorldCharState(), WorldCharState::DANCE);
  // A tap on the ground offers the leave button; leaving frees the stage and the avatar.
  CharStartMove walk(Vector2{0, -4});
  Command(main, walk);
  EXPECT_EQ(In<DanceStageInteraction>(main, "mainDanceStage").labelKey, "word_cancel");
  ClickStage(main);
  Settle(30);
  EXPECT_EQ(Avatar(main, dancer)->GetWorldCharState(), WorldCharState::NORMAL);
  for (Peer* p : {&a, &b}) EXPECT_EQ(Stage(*p).mainDancerId, "");
}

TEST_F(DanceStageTest, TheFloorFollowsTheMainDancerAndOnlyTheMainDancer) {
  Peer& a = Enter("uA", {0, -5});
  Peer& b = Enter("uB", kFloor + Vector2{-1, 0});
  Enter("uC", kFloor + Vector2{1, 0});
  Peer& d = Enter("uD", kOffFloor);
  ClickStage(a);
  Settle(30);
  ASSERT_EQ(Stage(d).mainDancerId, "uA");
  PlayDance(a, "F_Dance");
  Settle(30);
  for (Peer* viewer : {&a, &d}) {
    EXPECT_TRUE(viewer->app->trace().Has("anim uB F_Dance"));
    EXPECT_TRUE(viewer->app->trace().Has("anim uC F_Dance"));
    EXPECT_FALSE(viewer->app->trace().Has("anim uD F_Dance"));
    EXPECT_FALSE(viewer->app->trace().Has("anim uA F_Dance")) << "the main spot is off the floor";
  }
  // Someone who is not the main dancer cannot lead the floor.
  As(d, [&] {
    Stage(d).view()->RPC(DanceStageManager::kComponent, "RPCFollowDance", *Avatar(d, "uB")->player(),
                         std::string("F_Cry"));
  });
  PlayDance(d, "F_Laugh");
  Settle(30);
  EXPECT_FALSE(b.app->trace().Has("anim uB F_Cry"));
  EXPECT_FALSE(b.app->trace().Has("anim uB F_Laugh"));
}

// The dancer who leaves is another player, then the master itself.
TEST_F(DanceStageTest, TheMainDancerLeavingTheRoomFreesTheStage) {
  for (int dancer : {1, 0}) {
    SCOPED_TRACE(dancer ? "a player" : "the master");
    const std::string room = "X:7:en:" + std::to_string(30 + dancer), n = std::to_string(dancer);
    Peer* p[] = {&Enter("uA" + n, {0, 0}, room), &Enter("uB" + n, {0, 0}, room), &Enter("uC" + n, {0, 0}, room)};
    ClickStage(*p[dancer]);
    Settle(30);
    ASSERT_EQ(Stage(*p[2]).mainDancerId, p[dancer]->client->UserId());
    (*p[dancer])->LeaveRoom();
    Settle(30);
    for (int i : {0, 1, 2}) {
      if (i != dancer) {
        EXPECT_EQ(Stage(*p[i]).mainDancerId, "");
      }
    }
    // Freed in the room: a newcomer finds the stage free too.
    EXPECT_EQ(Stage(Enter("uE" + n, {0, 0}, room)).mainDancerId, "");
  }
}

TEST_F(DanceStageTest, TheMasterClearsADancerWhoseAvatarIsGoneWhenSomeoneJoins) {
  Peer& a = Enter("uA");
  As(a, [&] { a->CurrentRoom()->SetCustomProperties({{DanceStageManager::kKey, "ghost"}}); });
  Settle();
  ASSERT_EQ(Stage(a).mainDancerId, "ghost");
  Peer& b = Enter("uB");
  Settle(30);
  for (Peer* p : {&a, &b}) EXPECT_EQ(Stage(*p).mainDancerId, "");
  ClickStage(b);
  Settle(30);
  EXPECT_EQ(Stage(a).mainDancerId, "uB");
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
    const auto* btn = Avatar(a, uid)->gameObject()->GetComponentInChildren<InteractButton>(true);
    return btn && btn->button && btn->button->gameObject()->activeInHierarchy() ? btn->button->gameObject() : nullptr;
  };
  EXPECT_EQ(shown("uA"), nullptr) << "no button over the own avatar";
  ASSERT_NE(shown("uB"), nullptr);
  ASSERT_TRUE(finger.Tap(shown("uB")));
  Peer& c = Enter("uC", {6, -6});
  Settle(30);
  EXPECT_FALSE(a.app->trace().Has("anim uB Hifive")) << "still far from the target";
  Place(a, {0.2f, 0.1f});
  Settle(30);
  for (Peer* p : {&a, &b, &c}) EXPECT_EQ(Count(*p, "anim uB Hifive"), 1);
  EXPECT_FALSE(b.app->trace().Has("anim uA Hifive")) << "the starter plays nothing";
  // A call on A's avatar sent by C is not A's high five.
  As(c, [&] {
    Avatar(c, "uA")->view()->RPC(Hifive::kComponent, "RPCDoFunction", platform::rooms::RpcTarget::All,
                                 std::string("uA"), std::string("uB"));
  });
  Settle(30);
  EXPECT_EQ(Count(b, "anim uB Hifive"), 1);
}

}  // namespace
}  // namespace brisora::test
