#include <gtest/gtest.h>

#include "tests/common/Finger.h"
#include "tests/world/scene/WorldKit.h"
#include "world/character/WorldCharState.h"

namespace brisora {
namespace {

class DanceScene : public WorldKit {
 protected:
  static platform::Vector2 Mark(platform::App& app) {
    platform::App::Scope s(app);
    const platform::Vector3 p = app.Find("mainDanceStage")->transform().position();
    return {p.x, p.y};
  }
};

// A walks up to the stage's mark and takes the stage with its button: on A's screen, on B's and on
// the screen of C, who comes later, A stands on the mark itself.
TEST_F(DanceScene, TheMainDancerStandsOnTheMarkOnEveryScreen) {
  platform::App& a = Enter();
  platform::App& b = Enter();
  const platform::Vector2 mark = Mark(a);
  testkit::Finger fa(h, a);
  // Up the path (the screen's top holds the controls), then a tap on the mark once the camera has
  // caught up; the stage's button is taken as soon as it shows, A still walking.
  const size_t walks = a.trace().Matching("walk " + Uid(a)).size();
  fa.Tap(ScreenOf(a, mark - platform::Vector2{0, 7}));
  ASSERT_TRUE(h.RunUntil([&] { return a.trace().Matching("walk " + Uid(a)).size() > walks; }, 900));
  h.StepSeconds(1);
  fa.Tap(ScreenOf(a, mark));
  ASSERT_TRUE(fa.WaitFor("btnmainDanceStage")) << "the stage's button";
  ASSERT_TRUE(fa.Tap("btnmainDanceStage"));
  ASSERT_TRUE(h.RunUntil([&] { return Own(a)->GetWorldCharState() == WorldCharState::DANCE; }, 300));
  h.StepSeconds(2);
  platform::App& c = Enter();
  h.StepSeconds(2);
  for (platform::App* viewer : {&a, &b, &c}) {
    const platform::Vector2 at = At(AvatarOf(*viewer, Uid(a)));
    EXPECT_LT(DistanceSq(at, mark), 0.01f) << "viewer " << Uid(*viewer) << " sees A at " << at.x << ", " << at.y;
  }
}

}  // namespace
}  // namespace brisora
