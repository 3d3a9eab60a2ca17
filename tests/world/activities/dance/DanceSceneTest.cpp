#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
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
  static bool Striding(platform::App& viewer, const std::string& uid) {
    platform::App::Scope s(viewer);
    auto* animator = AvatarOf(viewer, uid)->gameObject()->GetComponentInChildren<platform::anim::Animator>();
    return animator && animator->GetCurrentStateInfo().IsName("S_Walk");
  }
};

// A walks up to the stage's mark and takes the stage with its button: on A's screen, on B's and on
// the screen of C, who comes later, A stands on the mark itself, and no longer strides.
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
    EXPECT_FALSE(Striding(*viewer, Uid(a))) << "viewer " << Uid(*viewer) << " sees A walk on the spot";
  }
}

// Two players: A walks as near the mark as the ground lets it, stands still, then takes the stage
// and dances an emoticon from the panel. B, watching all along, sees A on the mark throughout.
TEST_F(DanceScene, AMainDancerWhoArrivedFirstStandsOnTheMarkForTheOtherPlayerWhileDancing) {
  platform::App& a = Enter();
  platform::App& b = Enter();
  const platform::Vector2 mark = Mark(a);
  testkit::Finger fa(h, a);
  const size_t walks = a.trace().Matching("walk " + Uid(a)).size();
  fa.Tap(ScreenOf(a, mark - platform::Vector2{0, 7}));
  ASSERT_TRUE(h.RunUntil([&] { return a.trace().Matching("walk " + Uid(a)).size() > walks; }, 900));
  h.StepSeconds(1);
  fa.Tap(ScreenOf(a, mark));
  ASSERT_TRUE(fa.WaitFor("btnmainDanceStage"));
  platform::Vector2 last{1e9f, 1e9f};
  ASSERT_TRUE(h.RunUntil(
      [&] {
        const platform::Vector2 now = At(Own(a));
        const bool still = DistanceSq(now, last) < 1e-6f;
        last = now;
        return still;
      },
      1800))
      << "A comes to a stop";
  ASSERT_TRUE(fa.Tap("btnmainDanceStage"));
  ASSERT_TRUE(h.RunUntil([&] { return Own(a)->GetWorldCharState() == WorldCharState::DANCE; }, 300));
  const auto seen = [&](const char* when) {
    for (platform::App* viewer : {&a, &b}) {
      const platform::Vector2 at = At(AvatarOf(*viewer, Uid(a)));
      EXPECT_LT(DistanceSq(at, mark), 0.01f) << when << ": viewer " << Uid(*viewer) << " sees A at " << at.x << ", "
                                             << at.y << " (mark " << mark.x << ", " << mark.y << ")";
    }
  };
  h.StepSeconds(2);
  seen("on the stage");
  ASSERT_TRUE(fa.Tap("btnEmoticon"));
  ASSERT_TRUE(fa.Tap("Emoticon_F_Hello"));
  h.StepSeconds(1);
  seen("dancing");
  h.StepSeconds(4);
  seen("after the dance");
}

}  // namespace
}  // namespace brisora
