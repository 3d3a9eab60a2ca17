/*
 * Checks that shadows are worked out only for rooms that are due, counting the work with
 * renders(). A room becomes due on first sight, by a request for one frame or for a time, by a
 * change of its contents, or while the shadow colour changes. ShadowsOf does the due work and
 * otherwise returns what it kept; Tick moves the timers and the colour on.
 */
#include <gtest/gtest.h>

#include "BuildingFixture.h"
#include "tower/building/view/ShadowProjector.h"

using namespace brisora;

namespace {

class ShadowProjectorTest : public ::testing::Test {
 protected:
  ShadowProjectorTest() {
    RoomData data(0, 0, WallType::AllPossible);
    data.itemList = {{2, {4, 1, 4, 0}}, {4, {8, 1, 8, 0}}};  // a cube and a rug (flat: no shadow)
    room.Init(data);
    buildingtest::Lay(room);
  }
  // Declared before the room, which is built from it: members are initialised in the order of
  // their declaration.
  FurnitureCatalog catalog = buildingtest::SmallCatalog();
  TowerRoom room{nullptr, catalog, false};
  ShadowProjector shadows;
};

TEST_F(ShadowProjectorTest, ShadowsAreWorkedOutOnlyWhenDue) {
  EXPECT_EQ(shadows.ShadowsOf(room).size(), 1u);  // first sight: due
  EXPECT_EQ(shadows.renders(), 1);
  for (int i = 0; i < 5; ++i) shadows.ShadowsOf(room), shadows.Tick(1.0f / 60);
  EXPECT_EQ(shadows.renders(), 1) << "nothing changed: the shadows are kept";
  shadows.ComputeShadowFrame(&room);
  shadows.ShadowsOf(room);
  // Asked twice with no Tick between, the room is worked out only once for the request.
  shadows.ShadowsOf(room);
  EXPECT_EQ(shadows.renders(), 2) << "one frame";
  room.Remove(0);  // the contents change: due again
  EXPECT_TRUE(shadows.IsDue(room));
  EXPECT_TRUE(shadows.ShadowsOf(room).empty());
  EXPECT_EQ(shadows.renders(), 3);
}

TEST_F(ShadowProjectorTest, TimedRenderingIsExtendedNeverCutShort) {
  struct Step {
    float ask, tick, remain;
  };
  // 0.2, then 0.2 again 0.1 s later: back to 0.2; 0.5 raises it; 0.05 with 0.1 left changes nothing
  const Step steps[] = {{0.2f, 0.1f, 0.1f}, {0.2f, 0, 0.2f}, {0.5f, 0.4f, 0.1f}, {0.05f, 0, 0.1f}};
  // After each request the time left is the larger of the time asked for and the time that
  // remained.
  for (const Step& s : steps) {
    shadows.ComputeShadowDuring(s.ask, &room);
    shadows.Tick(s.tick);
    EXPECT_NEAR(shadows.remainTime(&room), s.remain, 1e-5f) << s.ask;
  }
  const int before = shadows.renders();
  shadows.ShadowsOf(room);
  shadows.ComputeShadowFrame(&room);  // a one-frame request during a timed one
  // Leaves 0.05 of the 0.1, so the one-frame request has not replaced the timer.
  shadows.Tick(0.05f);
  EXPECT_TRUE(shadows.IsDue(room)) << "the timer still runs";
  shadows.Tick(0.1f);
  // The timer has run out, but one last render is still owed. With the one before the request,
  // that makes two.
  shadows.ShadowsOf(room);
  EXPECT_FALSE(shadows.IsDue(room));
  EXPECT_EQ(shadows.renders(), before + 2);
}

TEST_F(ShadowProjectorTest, AColourChangeTakesASecondFromTheColourReachedAndKeepsRoomsDue) {
  shadows.ShadowsOf(room);
  const platform::Color start = shadows.shadowColor();
  const platform::Color red{1, 0, 0, 0.5f}, blue{0, 0, 1, 0.5f};
  shadows.ChangeShadowColor(red);
  EXPECT_TRUE(shadows.IsDue(room));
  shadows.Tick(0.5f);
  // Each tick applies the time that had passed before it, so the first of the two still shows the
  // starting colour.
  shadows.Tick(0.5f);  // applies half the way
  EXPECT_NEAR(shadows.shadowColor().r, (start.r + red.r) / 2, 1e-5f);
  const platform::Color half = shadows.shadowColor();
  shadows.ChangeShadowColor(blue);  // from the colour reached, a whole second again
  float waited = 0;
  while (shadows.Tick(0.25f)) waited += 0.25f;
  EXPECT_EQ(waited, 1.25f) << "a second, and the frame that applies the colour";
  EXPECT_EQ(shadows.shadowColor().b, 1.0f) << "ends on the colour exactly";
  EXPECT_EQ(shadows.shadowColor().r, 0.0f);
  // Half of full red is 0.5 already; the rest comes from the red in the starting colour.
  EXPECT_GT(half.r, 0.5f);
  EXPECT_FALSE(shadows.isChangingColor());
  shadows.ShadowsOf(room);
  EXPECT_FALSE(shadows.IsDue(room));
}

}  // namespace
