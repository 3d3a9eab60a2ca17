#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhysicsTestKit.h"
#include "platform/physics/Physics2DWorld.h"
#include "platform/physics/TriggerBody2D.h"

using namespace platform;
using namespace platform::physics;
using namespace physics_test;

namespace {

using Strings = std::vector<std::string>;

struct TriggersTest : PhysicsTest {
  // A small trigger marker that moves (a walking avatar's position marker), and a spot.
  GameObject* marker = Box("marker", {-5, 0}, {0.5f, 0.5f}, true);
  TriggerBody2D* body = marker->AddComponent<TriggerBody2D>();
  GameObject* spot = Box("spot", {0, 0}, {2, 2}, true);
  TriggersTest() {
    Listen(marker);
    Listen(spot);
    h.StepSeconds(0.1);
  }
  void MoveTo(GameObject* go, float x) {
    go->transform().set_localPosition({x, 0, 0});
    h.StepSeconds(0.05);  // at least two fixed steps
  }
};

TEST_F(TriggersTest, WalkingInAndOutTellsBothObjectsOnceEach) {
  EXPECT_EQ(TakeLog(), Strings{});
  MoveTo(marker, -0.9f);
  EXPECT_EQ(TakeLog(), (Strings{"marker enter spot", "spot enter marker"}));
  MoveTo(marker, 0.3f);  // still inside
  EXPECT_EQ(TakeLog(), Strings{});
  MoveTo(marker, 3);
  EXPECT_EQ(TakeLog(), (Strings{"marker exit spot", "spot exit marker"}));
  // Straight from one spot into a touching one: the exit comes first.
  Listen(Box("next", {2.5f, 0}, {1, 2}, true));
  MoveTo(marker, 0.5f);
  TakeLog();
  MoveTo(marker, 2.4f);
  EXPECT_EQ(TakeLog(), (Strings{"marker exit spot", "spot exit marker", "marker enter next", "next enter marker"}));
}

TEST_F(TriggersTest, PairsNeedATriggerAMovingSideAndALayerTheBodyWatches) {
  Box("solid", {-5, 0}, {1, 1});  // neither is a trigger with the marker made solid
  marker->GetComponent<BoxCollider2D>()->set_isTrigger(false);
  h.StepSeconds(0.05);
  EXPECT_EQ(TakeLog(), Strings{});
  marker->GetComponent<BoxCollider2D>()->set_isTrigger(true);
  h.StepSeconds(0.05);
  EXPECT_EQ(TakeLog(), Strings{"marker enter solid"});
  // Two still areas touching each other: nobody moves, nothing is told.
  Box("rug", {1, 0}, {2, 2}, true);
  h.StepSeconds(0.05);
  EXPECT_EQ(TakeLog(), Strings{});
  // The body watches layer 5 only: the spot on layer 0 is ignored.
  body->set_layerMask(LayerBit(5));
  h.StepSeconds(0.05);
  TakeLog();  // the solid one ends
  MoveTo(marker, 0);
  EXPECT_EQ(TakeLog(), Strings{});
  spot->set_layer(5);
  h.StepSeconds(0.05);
  EXPECT_EQ(TakeLog(), (Strings{"marker enter spot", "spot enter marker"}));
}

TEST_F(TriggersTest, TwoMovingBodiesInContactHearItOnce) {
  GameObject* goose = Circle("goose", {-5.3f, 0}, 0.5f, true);
  goose->AddComponent<TriggerBody2D>();
  Listen(goose);
  h.StepSeconds(0.05);
  EXPECT_EQ(TakeLog(), (Strings{"marker enter goose", "goose enter marker"}));
  EXPECT_EQ(static_cast<Physics2DWorld&>(world).contactCount(), 1u);
  MoveTo(goose, 8);
  EXPECT_EQ(TakeLog(), (Strings{"marker exit goose", "goose exit marker"}));
}

TEST_F(TriggersTest, ACollidersLeavingEndsItsContactsAtOnceWhileItStillExists) {
  MoveTo(marker, 0);
  TakeLog();
  // Destroyed inside the spot: the spot hears the exit at the end of that frame, and can still
  // read the marker then.
  Destroy(marker);
  h.Step();
  EXPECT_EQ(TakeLog(), Strings{"spot exit marker"});
  h.StepSeconds(0.05);
  EXPECT_EQ(TakeLog(), Strings{});

  // The spot destroyed around a new marker; then a spot disabled, which tells both sides.
  GameObject* walker = Box("walker", {0, 0}, {0.5f, 0.5f}, true);
  walker->AddComponent<TriggerBody2D>();
  Listen(walker);
  h.StepSeconds(0.05);
  EXPECT_EQ(TakeLog(), (Strings{"spot enter walker", "walker enter spot"}));  // the older side first
  Destroy(spot);
  h.Step();
  EXPECT_EQ(TakeLog(), Strings{"walker exit spot"});
  GameObject* bench = Box("bench", {0, 0}, {3, 3}, true);
  Listen(bench);
  h.StepSeconds(0.05);
  TakeLog();
  bench->GetComponent<BoxCollider2D>()->set_enabled(false);
  EXPECT_EQ(TakeLog(), (Strings{"walker exit bench", "bench exit walker"}));
  bench->GetComponent<BoxCollider2D>()->set_enabled(true);
  h.StepSeconds(0.05);
  EXPECT_EQ(TakeLog(), (Strings{"walker enter bench", "bench enter walker"}));
  // The body stops: its contacts end even with no other body left to step them.
  walker->GetComponent<TriggerBody2D>()->set_enabled(false);
  EXPECT_EQ(TakeLog(), (Strings{"walker exit bench", "bench exit walker"}));
  h.StepSeconds(0.05);
  EXPECT_EQ(TakeLog(), Strings{});
}

// Removes the other side's object at once as soon as it hears an enter.
struct Crusher : Behaviour<Crusher>, TriggerReceiver2D {
  std::vector<std::string>* log = nullptr;
  void OnTriggerEnter2D(Collider2D& other) override {
    log->push_back("crush " + other.gameObject()->name());
    app().DestroyImmediate(other.gameObject());
  }
  void OnTriggerExit2D(Collider2D& other) override { log->push_back("crusher exit " + other.gameObject()->name()); }
};

TEST_F(TriggersTest, AReceiverMayDestroyTheOtherSideWhileItIsTold) {
  GameObject* press = Box("press", {-5, 0}, {1, 1}, true);
  press->AddComponent<Crusher>()->log = &log;
  GameObject* other = Box("other", {-5, 0}, {1, 1}, true);  // a second contact in the same step
  Listen(other);
  h.StepSeconds(0.05);
  // The press crushed the marker on hearing it enter and heard it leave; the marker's other new
  // contact was never told, so nobody hears of it.
  EXPECT_EQ(TakeLog(), (Strings{"marker enter press", "crush marker", "crusher exit marker"}));
  EXPECT_EQ(app.Find("marker"), nullptr);
  h.StepSeconds(0.05);
  EXPECT_EQ(TakeLog(), Strings{});
  EXPECT_EQ(static_cast<Physics2DWorld&>(world).contactCount(), 0u);
}

}  // namespace
