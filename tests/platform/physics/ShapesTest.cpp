/*
 * Checks exact overlap of boxes, circles and points on hand-worked cases, then checks the broad
 * phase, which works on bounding boxes alone, against a plain scan of the same list. The second
 * test keeps one broad phase through 40 rounds of change, so state carried over from earlier
 * updates is tested too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "platform/physics/Shape2D.h"
#include "platform/physics/SweepBroadPhase.h"

using namespace platform;
using namespace platform::physics;

namespace {

TEST(Shape2DTest, OverlapsOfBoxesAndCirclesEdgesIncluded) {
  const Shape2D box = Shape2D::Box({0, 0}, {2, 1});  // x in [-1, 1], y in [-0.5, 0.5]
  const Shape2D circle = Shape2D::Circle({3, 0}, 1);
  struct Case {
    const char* what;
    Shape2D a, b;
    // Corner cases turn on the distance to (1, 0.5): from (1.6, 1.1) it is about 0.85, beyond
    // radius 0.8, while from (1.5, 1) it is about 0.71, within 0.75.
    bool overlap;
  } cases[] = {
      {"boxes touching at an edge", box, Shape2D::Box({2, 0}, {2, 1}), true},
      {"boxes apart", box, Shape2D::Box({2.01f, 0}, {2, 1}), false},
      {"box inside box", box, Shape2D::Box({0.2f, 0.1f}, {0.1f, 0.1f}), true},
      {"negative size is a size", box, Shape2D::Box({1.4f, 0}, {-1, -1}), true},
      {"circles touching", circle, Shape2D::Circle({5, 0}, 1), true},
      {"circles apart", circle, Shape2D::Circle({4.5f, 1.5f}, 1), false},
      {"circle on the box's side", box, Shape2D::Circle({1.9f, 0}, 0.9f), true},
      {"circle off the box's corner", box, Shape2D::Circle({1.6f, 1.1f}, 0.8f), false},
      {"circle reaching the box's corner", box, Shape2D::Circle({1.5f, 1}, 0.75f), true},
      {"point on the box's edge", box, Shape2D::Point({1, 0.5f}), true},
      {"point outside the circle", circle, Shape2D::Point({3.8f, 0.7f}), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.a.Overlaps(c.b), c.overlap) << c.what;
    EXPECT_EQ(c.b.Overlaps(c.a), c.overlap) << c.what << " (swapped)";
  }
  // Squared distances from the centre are 0.98 and 1.13, either side of the squared radius 1.
  EXPECT_TRUE(circle.Contains({3.7f, 0.7f}));
  EXPECT_FALSE(circle.Contains({3.8f, 0.7f}));
}

// The broad phase must report exactly the boxes a brute-force pass finds, as boxes move, grow
// past the wide span and the set changes.
TEST(SweepBroadPhaseTest, ReportsExactlyTheOverlappingBoxesAsTheyMove) {
  std::mt19937 random(5);
  std::uniform_real_distribution<float> pos(-50, 50), size(0.1f, 6), step(-2, 2);
  std::vector<Bounds2D> boxes;
  auto make = [&] {
    const Vector2 c{pos(random), pos(random) * 0.6f};
    // About one box in twenty is 80 wide; the others are at most 12.
    const Vector2 half = random() % 20 == 0 ? Vector2{40, 3} : Vector2{size(random), size(random)};
    return Bounds2D{c - half, c + half};
  };
  for (int i = 0; i < 300; ++i) boxes.push_back(make());
  SweepBroadPhase broad;
  std::vector<int32_t> found, expected;
  for (int round = 0; round < 40; ++round) {
    bool reordered = false;
    for (Bounds2D& b : boxes) {
      const Vector2 d{step(random), step(random)};
      b.min += d, b.max += d;
    }
    // Erasing shifts the index of each later box, so the update must be told; appending leaves
    // existing indices alone and is not flagged.
    if (round % 7 == 3) boxes.erase(boxes.begin() + round), reordered = true;
    if (round % 5 == 1) boxes.push_back(make());
    broad.Update(boxes, reordered);
    for (int q = 0; q < 20; ++q) {
      const Bounds2D query = make();
      found.clear();
      expected.clear();
      broad.Query(query, [&](int32_t i) { found.push_back(i); });
      for (int32_t i = 0; i < static_cast<int32_t>(boxes.size()); ++i)
        if (boxes[i].Overlaps(query)) expected.push_back(i);
      // Sorting makes the order of reports irrelevant, but an index reported twice still fails the
      // comparison.
      std::sort(found.begin(), found.end());
      ASSERT_EQ(found, expected) << "round " << round << " query " << q;
    }
  }
}

}  // namespace
