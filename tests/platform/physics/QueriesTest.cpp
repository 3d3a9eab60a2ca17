#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "PhysicsTestKit.h"

using namespace platform;
using namespace platform::physics;
using namespace physics_test;

namespace {

using Strings = std::vector<std::string>;

struct QueriesTest : PhysicsTest {
  std::vector<Collider2D*> hits;
  Strings At(Vector2 p, const ContactFilter2D& filter = {}) {
    world.OverlapPointAll(p, filter, hits);
    return Names(hits);
  }
};

TEST_F(QueriesTest, PointHitsComeNearestTheCameraFirstAndFollowFilters) {
  Box("ground", {0, 0, 5}, {100, 60});
  Box("back", {1, 1, 2}, {4, 4}, false, 8)->set_tag("Wall");
  Box("front", {1, 1, -1}, {4, 4}, true, 3)->set_tag("CharacterInfo");
  Circle("level", {2, 2, 2}, 1);  // same z as "back": the older one first
  Box("far", {30, 0}, {1, 1});

  EXPECT_EQ(At({2, 2}), (Strings{"front", "back", "level", "ground"}));
  EXPECT_EQ(world.OverlapPoint({2, 2}, {})->gameObject()->name(), "front");
  struct Case {
    const char* what;
    ContactFilter2D filter;
    Strings hits;
  } cases[] = {
      {"one layer", ContactFilter2D::Layers(LayerBit(8)), {"back"}},
      {"all but layer 8", ContactFilter2D::Layers(~LayerBit(8)), {"front", "level", "ground"}},
      {"no triggers", ContactFilter2D::Layers(kAllLayers, false), {"back", "level", "ground"}},
      {"a tag", ContactFilter2D::Tagged("CharacterInfo"), {"front"}},
      {"a tag on another layer", {LayerBit(0), true, "CharacterInfo"}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(At({2, 2}, c.filter), c.hits) << c.what;
  EXPECT_EQ(At({2.9f, 2.9f}), (Strings{"front", "back", "ground"}));  // outside the circle
  EXPECT_EQ(At({-60, 0}), Strings{});
  EXPECT_EQ(world.OverlapPoint({-60, 0}, {}), nullptr);
}

TEST_F(QueriesTest, AreasFollowTheTransformAtTheMomentOfTheQuery) {
  GameObject* avatar = GameObject::Create("avatar");
  GameObject* tag = Box("tag", {0, 2}, {1, 2}, true, 0, avatar);
  tag->GetComponent<BoxCollider2D>()->set_offset({1, 0});
  EXPECT_EQ(At({1, 2}), Strings{"tag"});

  avatar->transform().set_localPosition({10, 0, 0});  // no frame between the move and the query
  EXPECT_EQ(At({1, 2}), Strings{});
  EXPECT_EQ(At({11, 2}), Strings{"tag"});
  avatar->transform().set_localScale({-2, 1, 1});  // mirrored and stretched: offset and size follow
  EXPECT_EQ(At({7.2f, 2}), Strings{"tag"});
  EXPECT_EQ(At({11, 2}), Strings{});
  avatar->transform().set_localScale({1, 1, 1});
  avatar->transform().set_localEulerAngles({0, 0, 90});  // rotation turns the offset, not the box
  EXPECT_EQ(At({8, 1}), Strings{"tag"});
  EXPECT_EQ(At({8, 0.1f}), Strings{"tag"});  // the box stays 1 wide and 2 high
  EXPECT_EQ(At({7.4f, 1}), Strings{});
}

TEST_F(QueriesTest, OnlyEnabledCollidersOnActiveLiveObjectsAreFound) {
  GameObject* a = Box("a", {0, 0}, {2, 2});
  GameObject* b = Box("b", {0, 0}, {2, 2});
  GameObject* c = Box("c", {0, 0}, {2, 2});
  GameObject* d = Box("d", {0, 0}, {2, 2});
  a->SetActive(false);
  b->GetComponent<BoxCollider2D>()->set_enabled(false);
  Destroy(c);  // still there until the end of the frame, but no longer found
  EXPECT_EQ(At({0, 0}), Strings{"d"});
  h.Step();
  a->SetActive(true);
  EXPECT_EQ(At({0, 0}), (Strings{"a", "d"}));
  GameObject* copy = Instantiate(*d);
  EXPECT_EQ(At({0, 0}), (Strings{"a", "d", copy->name()}));
  d->transform().set_localPosition({NAN, 0, 0});  // a broken transform is found nowhere
  EXPECT_EQ(At({0, 0}), (Strings{"a", copy->name()}));
}

TEST_F(QueriesTest, AreaAndColliderOverlapsWithLayerAndTriggerFilters) {
  GameObject* floor = Box("floor", {0, 0}, {6, 2}, true);
  for (int i = 0; i < 5; ++i) Circle("marker" + std::to_string(i), {-4.0f + 2 * i, 1.2f, -0.1f * i}, 0.3f, true);
  Box("wall", {0, 0}, {1, 1}, false, 8);
  world.OverlapArea(Shape2D::Box({0, 0}, {6, 2}), ContactFilter2D::Layers(LayerBit(0), false), hits);
  EXPECT_EQ(Names(hits), Strings{});  // layer 0 holds only triggers here
  world.OverlapArea(Shape2D::Circle({4, 1.2f}, 0.5f), {}, hits);
  EXPECT_EQ(Names(hits), Strings{"marker4"});

  // The floor's own area, itself left out, into a buffer shorter than the hits.
  std::array<Collider2D*, 2> buffer{};
  const ContactFilter2D markers = ContactFilter2D::Layers(LayerBit(0));
  EXPECT_EQ(world.OverlapCollider(*floor->GetComponent<Collider2D>(), markers, buffer), 2);
  EXPECT_EQ(Names({buffer[0], buffer[1]}), (Strings{"marker3", "marker2"}));  // nearest the camera first
  std::array<Collider2D*, 8> roomy{};
  EXPECT_EQ(world.OverlapCollider(*floor->GetComponent<Collider2D>(), markers, roomy), 3);
}

}  // namespace
