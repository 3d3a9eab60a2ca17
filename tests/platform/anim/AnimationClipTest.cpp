/*
 * Tests keyframed animation from the bottom up: evaluating one curve, parsing clips from JSON,
 * controllers resolving the clips they name, and an Animator playing them on a small hierarchy.
 * The playback tests set a trigger, step once so the state changes, then step time and compare the
 * pose with the normalized time. They also check that the starting pose returns once a clip lets
 * go of it.
 */
#include "platform/anim/AnimationClip.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/anim/AnimationCurve.h"
#include "platform/anim/Animator.h"
#include "platform/core/Harness.h"

using namespace platform;
using namespace platform::anim;

TEST(AnimationCurveTest, KeysHoldAtBothEndsEaseInBetweenAndJumpAtEqualTimes) {
  // A key's ease shapes the stretch that follows it. At 1.5 the curve is halfway from 10 to 20,
  // and InQuad turns 0.5 into 0.25, giving 12.5; at 0.5 the default ease gives a linear 5. Of the
  // two keys at time 2, the first is approached from the left (19.98 at 1.999) and the second
  // holds from 2 on.
  const AnimationCurve curve({{1, 10, Ease::InQuad}, {0, 0}, {2, 20}, {2, 40}, {3, 40}});  // given out of order
  const struct {
    float t, value;
  } cases[] = {{-1, 0}, {0, 0}, {0.5f, 5}, {1, 10}, {1.5f, 12.5f}, {1.999f, 19.98f}, {2, 40}, {9, 40}};
  for (const auto& c : cases) EXPECT_NEAR(curve.Evaluate(c.t), c.value, 1e-2) << c.t;
  EXPECT_FLOAT_EQ(curve.duration(), 3);
  // A curve without keys evaluates to 0, and a single key holds its value even before its own
  // time.
  EXPECT_EQ(AnimationCurve().Evaluate(1), 0);
  EXPECT_EQ(AnimationCurve({{0.5f, 7}}).Evaluate(0), 7);
}

TEST(AnimationClipTest, ParsesCurvesAndRefusesMalformedOnes) {
  auto clip = AnimationClip::Parse(R"({"relative": true, "curves": [
      {"path": "a/b", "property": "scale", "axis": "y", "keys": [{"time": 0.8, "value": 2, "ease": "OutBack"}]},
      {"path": "a", "property": "rotation", "axis": "z", "keys": [{"time": 0, "value": 0}, {"time": 1.5, "value": 30}]}]})");
  ASSERT_TRUE(clip.ok()) << clip.error();
  EXPECT_FLOAT_EQ(clip->length(), 1.5f);  // the last key
  EXPECT_TRUE(clip->relative());
  ASSERT_EQ(clip->curves().size(), 2u);
  EXPECT_EQ(clip->curves()[0].property, AnimationClip::Property::LocalScale);
  EXPECT_EQ(clip->curves()[0].axis, 1);
  EXPECT_EQ(clip->curves()[0].curve.keys()[0].ease, Ease::OutBack);
  // An explicit length needs no keys to back it, so a clip can be nothing but a duration.
  EXPECT_FLOAT_EQ(AnimationClip::Parse(R"({"length": 4, "curves": []})")->length(), 4);

  const std::string key = R"({"time": 0, "value": 1})";
  auto curve = [&](const std::string& body) { return R"({"curves": [{)" + body + "}]}"; };
  // The entries cover, in order: an array at the top, a negative length, an unknown property, an
  // unknown axis, an empty path, no keys, a key without a time, a negative time, an unknown ease,
  // and two curves for the same path, property and axis.
  const std::string cases[] = {
      "[]",
      R"({"length": -1})",
      curve(R"("path": "a", "property": "colour", "axis": "x", "keys": [)" + key + "]"),
      curve(R"("path": "a", "property": "position", "axis": "w", "keys": [)" + key + "]"),
      curve(R"("path": "", "property": "position", "axis": "x", "keys": [)" + key + "]"),
      curve(R"("path": "a", "property": "position", "axis": "x", "keys": [])"),
      curve(R"("path": "a", "property": "position", "axis": "x", "keys": [{"value": 1}])"),
      curve(R"("path": "a", "property": "position", "axis": "x", "keys": [{"time": -1, "value": 1}])"),
      curve(R"("path": "a", "property": "position", "axis": "x", "keys": [{"time": 0, "value": 1, "ease": "Wobble"}])"),
      R"({"curves": [{"path": "a", "property": "position", "axis": "x", "keys": [)" + key +
          R"(]}, {"path": "a", "property": "position", "axis": "x", "keys": [)" + key + "]}]}",
  };
  for (const std::string& text : cases) EXPECT_FALSE(AnimationClip::Parse(text).ok()) << text;
}

TEST(AnimationClipTest, ControllersNamingClipsNeedThem) {
  const char* json = R"({"states": [{"name": "A", "clip": "Clips/A"}]})";
  // A state that names a clip makes the whole parse fail when there is no loader, and also when
  // the loader returns an error; it does not fall back to a state without a clip.
  EXPECT_FALSE(AnimatorController::Parse(json).ok());
  EXPECT_FALSE(AnimatorController::Parse(json, [](std::string_view) {
                 return data::Result<std::shared_ptr<const AnimationClip>>(data::Error{"missing"});
               }).ok());
  auto c = AnimatorController::Parse(json, [](std::string_view) {
    return data::Result<std::shared_ptr<const AnimationClip>>(
        std::make_shared<const AnimationClip>(AnimationClip::Parse(R"({"length": 2.5})").value()));
  });
  ASSERT_TRUE(c.ok()) << c.error();
  // The state gives no length of its own, so it takes the clip's 2.5.
  EXPECT_FLOAT_EQ(c->states()[0].length, 2.5f);
}

namespace {

// An arm with a hand under a root that carries the animator; the clips are resources.
struct ClipPlayback : ::testing::Test {
  Harness h{0.05};
  // Idle has no clip, Wave plays once and goes back to Idle, and Bob loops. Wave's values are
  // absolute while Bob's are relative to the starting pose. Paths lead from the animator's object
  // down, as in "arm/hand", and "root" reaches that object itself; "ghost" matches nothing.
  App& app = h.AddAppWithResources({
      {"Anim/Arm.json", R"({
        "parameters": [{"name": "Wave", "type": "trigger"}, {"name": "Bob", "type": "trigger"}],
        "states": [{"name": "Idle", "loop": true},
                   {"name": "Wave", "clip": "Anim/Clips/Wave", "transitions": [{"to": "Idle", "exitTime": 1}]},
                   {"name": "Bob", "clip": "Anim/Clips/Bob", "loop": true}],
        "anyState": [{"to": "Wave", "conditions": [{"param": "Wave"}]},
                     {"to": "Bob", "conditions": [{"param": "Bob"}]}]})"},
      {"Anim/Clips/Wave.json", R"({"curves": [
        {"path": "arm", "property": "rotation", "axis": "z", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 90}]},
        {"path": "arm/hand", "property": "scale", "axis": "x", "keys": [{"time": 0, "value": 1}, {"time": 1, "value": 2}]}]})"},
      {"Anim/Clips/Bob.json", R"({"relative": true, "length": 1, "curves": [
        {"path": "root", "property": "position", "axis": "y",
         "keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 1}, {"time": 1, "value": 0}]},
        {"path": "arm", "property": "scale", "axis": "y", "keys": [{"time": 0, "value": 2}]},
        {"path": "ghost", "property": "position", "axis": "x", "keys": [{"time": 0, "value": 1}]}]})"},
  });
  // Must come before the objects: members are initialised in this order, and GameObject::Create is
  // given no app.
  App::Scope scope{app};
  GameObject* root = GameObject::Create("root");
  GameObject* arm = GameObject::Create("arm", root);
  GameObject* hand = GameObject::Create("hand", arm);
  Animator* anim = root->AddComponent<Animator>();

  void SetUp() override {
    // The starting pose has distinctive values on axes the clips leave alone, such as the arm's x
    // angle of 5 and the hand's y scale of 3, so a curve that wrote a whole vector would be
    // noticed.
    arm->transform().set_localEulerAngles({5, 0, 10});
    arm->transform().set_localScale({1, 1.5f, 1});
    hand->transform().set_localScale({0.5f, 3, 1});
    root->transform().set_localPosition({0, 2, 0});
    ASSERT_TRUE(anim->Load("Anim/Arm"));
  }
  float Normalized() const { return anim->GetCurrentStateInfo().normalizedTime; }
  Vector3 ArmAngles() const { return arm->transform().localEulerAngles(); }
};

}  // namespace

TEST_F(ClipPlayback, AClipMovesOnlyItsAxesAndLeavingItGivesThemBack) {
  EXPECT_EQ(anim->missingTargets(), 1);  // "ghost": skipped
  h.Step(3);
  EXPECT_EQ(ArmAngles(), Vector3(5, 0, 10)) << "a state without a clip moves nothing";
  anim->SetTrigger("Wave");
  h.Step();
  for (int i = 0; i < 3; ++i) {
    h.StepSeconds(0.25);
    ASSERT_TRUE(anim->GetCurrentStateInfo().IsName("Wave"));
    // Wave lasts 1 with linear keys, so halfway the angle is 45 and the hand's x scale 1.5. The
    // scale replaces the starting 0.5 instead of multiplying it, because this clip is absolute.
    EXPECT_NEAR(ArmAngles().z, 90 * Normalized(), 1e-3);
    EXPECT_NEAR(hand->transform().localScale().x, 1 + Normalized(), 1e-4);
    EXPECT_EQ(ArmAngles().x, 5);
    EXPECT_EQ(hand->transform().localScale().y, 3);
  }
  // 0.75 + 0.3 seconds passes the exit time of 1, so Idle has taken over and the arm's z is back
  // at 10 and the hand's x scale at 0.5.
  h.StepSeconds(0.3);
  ASSERT_TRUE(anim->GetCurrentStateInfo().IsName("Idle"));
  EXPECT_EQ(ArmAngles(), Vector3(5, 0, 10));
  EXPECT_EQ(hand->transform().localScale(), Vector3(0.5f, 3, 1));
}

TEST_F(ClipPlayback, RelativeLoopsMoveFromTheStartingPoseAndSwitchingHandsBack) {
  anim->SetTrigger("Bob");
  h.Step();
  h.StepSeconds(1.25);  // a pass and a quarter
  ASSERT_TRUE(anim->GetCurrentStateInfo().IsName("Bob"));
  // The normalized time of a looping state keeps counting past 1, so one full pass is subtracted
  // to get the place in the second.
  const float within = Normalized() - 1;
  // Bob rises from 0 to 1 in the first half of a pass, hence twice the fraction, added to the
  // starting height of 2: a quarter in gives 2.5.
  EXPECT_NEAR(root->transform().localPosition().y, 2 + 2 * within, 1e-4);
  // 1.5 from the starting pose times 2 from the clip.
  EXPECT_FLOAT_EQ(arm->transform().localScale().y, 3);  // scale multiplies

  anim->SetTrigger("Wave");  // Bob's root and arm scale go back; Wave takes the arm's rotation
  h.Step();
  EXPECT_FLOAT_EQ(root->transform().localPosition().y, 2);
  EXPECT_FLOAT_EQ(arm->transform().localScale().y, 1.5f);
  h.StepSeconds(0.5);
  // Half a second of Wave is about 45 degrees; the loose bound proves movement beyond the resting
  // 10 without depending on the exact frame.
  EXPECT_GT(ArmAngles().z, 30);

  anim->set_enabled(false);  // disabling hands back as well
  // No step lies between, so the pose is handed back during the call itself.
  EXPECT_EQ(ArmAngles(), Vector3(5, 0, 10));
  EXPECT_EQ(hand->transform().localScale().x, 0.5f);
  anim->set_enabled(true);
  h.Step(3);
  // Enabling again does not pick up the interrupted Wave, which would have turned the arm well
  // past 10.
  EXPECT_EQ(ArmAngles(), Vector3(5, 0, 10));
}
