/*
 * Plays one contested chair with two clients in the same harness: the first tap takes the seat,
 * and a later tap on a button that is still up must change nothing. The helpers read one client at
 * a time, so the outcome can be compared on both screens. Order matters, since both avatars are
 * placed and B's button is up before A taps.
 */
#include <gtest/gtest.h>

#include "tests/common/Finger.h"
#include "tests/world/scene/WorldKit.h"
#include "world/activities/chairs/ChairManager.h"
#include "world/activities/core/WorldFunctionManager.h"

namespace brisora {
namespace {

class ChairScene : public WorldKit {
 protected:
  static std::string Holder(platform::App& app, const char* key) {
    platform::App::Scope s(app);
    return WorldFunctionManager::ChairsOf(app)->HolderOf(key);
  }
  static platform::Vector2 SeatAt(platform::App& app, const char* key) {
    platform::App::Scope s(app);
    const platform::Vector3 p = app.Find(key)->transform().position();
    return {p.x, p.y};
  }
  static WorldCharState StateOf(platform::App& viewer, const std::string& uid) {
    return AvatarOf(viewer, uid)->GetWorldCharState();
  }
};

// Both players stand at the first seat with its button up; A sits, then B taps the button that is
// still shown: B stays standing and A keeps the seat on both screens.
TEST_F(ChairScene, ATakenSeatRefusesTheSecondTap) {
  platform::App& a = Enter();
  platform::App& b = Enter();
  const platform::Vector2 seat = SeatAt(a, "Chair0");
  Place(a, seat + platform::Vector2{0.5f, 0});
  Place(b, seat + platform::Vector2{-0.5f, 0});
  testkit::Finger fa(h, a), fb(h, b);
  ASSERT_TRUE(fb.WaitFor("btnChair0")) << "B's button is up";
  ASSERT_TRUE(fa.Tap("btnChair0"));
  // B's client already knows that A holds the seat, so the next tap tests an outdated button and
  // not two claims racing each other.
  ASSERT_TRUE(h.RunUntil([&] { return Holder(b, "Chair0") == Uid(a); }, 300));
  ASSERT_TRUE(fb.Tap("btnChair0")) << "B's button is still up";
  h.StepSeconds(1.0);
  EXPECT_EQ(StateOf(a, Uid(a)), WorldCharState::SITDOWN);
  EXPECT_EQ(StateOf(b, Uid(b)), WorldCharState::NORMAL);
  for (platform::App* viewer : {&a, &b}) {
    EXPECT_EQ(Holder(*viewer, "Chair0"), Uid(a));
    // Both limits are squared distances. A must be within 0.1 of the seat, while B, placed 0.5
    // away (0.25 squared), must stay farther than about 0.32.
    EXPECT_LT(DistanceSq(At(AvatarOf(*viewer, Uid(a))), seat), 0.01f) << "A stays on the seat";
    EXPECT_GT(DistanceSq(At(AvatarOf(*viewer, Uid(b))), seat), 0.1f) << "B never reaches the seat";
    // Positions are read only at the end, so the trace is what rules out a B who sat down and got
    // up again.
    EXPECT_EQ(viewer->trace().Matching("sit " + Uid(b)).size(), 0u);
  }
}

}  // namespace
}  // namespace brisora
