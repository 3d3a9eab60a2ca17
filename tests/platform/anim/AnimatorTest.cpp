/*
 * Runs an Animator on a virtual clock of 0.05 s frames and checks which state it is in, when clip
 * events fire and which controllers are refused. The fixture loads Anim/SampleBox before each of
 * its tests; a test then sets parameters, steps the harness and reads the state back. Parameter
 * changes take effect on the next step, while Play and re-enabling act at once. Clip events are
 * recorded by a component on the same GameObject, and state entries by a subscription.
 */
#include "platform/anim/Animator.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Harness.h"

using namespace platform;
using namespace platform::anim;

namespace {

// Writes an event as function@frame and adds the parameters only when the string one is set:
// string gold with integer 7 on frame 58 gives "Sparkle@58 gold7".
struct Listener : Behaviour<Listener>, AnimationEventReceiver {
  std::vector<std::string> heard;
  void OnAnimationEvent(const AnimationEvent& e) override {
    heard.push_back(e.function + "@" + std::to_string(Time::frameCount()) +
                    (e.stringParameter.empty() ? "" : " " + e.stringParameter + std::to_string(e.intParameter)));
  }
};

struct AnimatorTest : ::testing::Test {
  Harness h{0.05};
  App& app = h.AddApp();
  App::Scope scope{app};
  GameObject* go = GameObject::Create("box");
  Listener* listener = go->AddComponent<Listener>();
  Animator* anim = go->AddComponent<Animator>();
  std::vector<std::string> entered;
  // Declared last so that it is destroyed first: the callback writes to entered, and members are
  // torn down in reverse order.
  Subscription sub = anim->stateEntered.Subscribe([this](std::string_view s) { entered.emplace_back(s); });

  void SetUp() override { ASSERT_TRUE(anim->Load("Anim/SampleBox")); }
  std::string State() const { return std::string(anim->GetCurrentStateInfo().name); }
};

}  // namespace

TEST_F(AnimatorTest, TriggerMovesOnAndExitTimeReturns) {
  h.Step();
  EXPECT_EQ(State(), "Idle");
  anim->SetTrigger("Open");
  h.Step();
  EXPECT_EQ(State(), "Open");
  EXPECT_FLOAT_EQ(anim->currentClipLength(), 0.5f);
  // Nine frames into a 0.5 s clip give 0.45 / 0.5 = 0.9. The frame that entered Open counted as
  // time 0, so the next step is the one that reaches the end.
  h.StepSeconds(0.45);
  EXPECT_EQ(State(), "Open");
  EXPECT_NEAR(anim->GetCurrentStateInfo().normalizedTime, 0.9f, 1e-5);
  h.Step();
  EXPECT_EQ(State(), "Opened");
  h.StepSeconds(1);
  EXPECT_EQ(State(), "Opened");  // the trigger was used up
  EXPECT_EQ(entered, (std::vector<std::string>{"Idle", "Open", "Opened"}));
}

TEST_F(AnimatorTest, ParameterConditions) {
  struct Case {
    std::function<void()> set;
    const char* state;
  };
  const Case cases[] = {
      {[&] { anim->SetInteger("Index", 2); }, "Idle"},
      {[&] { anim->SetInteger("Index", 3); }, "Pose"},
      {[&] { anim->SetBool("IsFever", true); }, "Idle"},  // Speed is still 1
      {[&] {
         anim->SetBool("IsFever", true);
         anim->SetFloat("Speed", 2);
       },
       "Fever"},
      {[&] { anim->SetTrigger("Hit"); }, "Hit"},  // from any state
  };
  for (const auto& c : cases) {
    anim->set_enabled(false);
    anim->set_enabled(true);  // back to Idle
    // Parameters keep what an earlier case set unless put back here, and a leftover Index of 3
    // would send the next case to Pose.
    anim->SetInteger("Index", 0);
    anim->SetBool("IsFever", false);
    anim->SetFloat("Speed", 1);
    c.set();
    h.Step();
    EXPECT_EQ(State(), c.state);
  }
  // Pose leaves as soon as Index changes; Hit runs its clip then returns.
  anim->Play("Pose");
  anim->SetInteger("Index", 1);
  h.Step();
  EXPECT_EQ(State(), "Idle");
  anim->SetTrigger("Hit");
  h.StepSeconds(0.35);
  EXPECT_EQ(State(), "Idle");
  EXPECT_EQ(anim->GetInteger("Index"), 1);
  EXPECT_EQ(anim->GetInteger("Missing"), 0);
}

TEST_F(AnimatorTest, EventsFireAtClipTimesInEveryPass) {
  h.StepSeconds(2.6);  // Idle loops: Blink at 0.5, 1.5, 2.5 s = frames 10, 30, 50
  anim->SetTrigger("Open");
  h.StepSeconds(0.5);  // enters Open on frame 53; Sparkle 0.25 s later
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"Blink@10", "Blink@30", "Blink@50", "Sparkle@58 gold7"}));

  std::vector<std::string> viaEvent;
  Subscription s = anim->eventFired.Subscribe([&](const AnimationEvent& e) { viaEvent.push_back(e.function); });
  // Starts 0.1 s before the Blink at 0.5 s. Three frames reach 0.45, 0.5 and 0.55, so it must fire
  // exactly once.
  anim->Play("Idle", 0.4f);
  h.Step(3);
  EXPECT_EQ(viaEvent, (std::vector<std::string>{"Blink"}));
}

TEST_F(AnimatorTest, PlayJumpsAndReenablingRestartsTheDefaultState) {
  anim->Play("Opened", 0.25f);
  EXPECT_EQ(State(), "Opened");
  EXPECT_FLOAT_EQ(anim->GetCurrentStateInfo().normalizedTime, 0.25f);
  // The clip of Opened lasts 2 s, so this adds one whole pass: 0.25 + 1 = 1.25. Normalized time
  // counts on past 1 instead of wrapping.
  h.StepSeconds(2);
  EXPECT_NEAR(anim->GetCurrentStateInfo().normalizedTime, 1.25f, 1e-5);
  // Left pending while the object goes off and on. Had it survived, the last Step would move Idle
  // to Open.
  anim->SetTrigger("Open");
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_EQ(State(), "Idle");
  h.Step();
  EXPECT_EQ(State(), "Idle");  // triggers are cleared too
}

TEST_F(AnimatorTest, ExitTimeBelowOneWaitsForTheNextPass) {
  auto c = AnimatorController::Parse(R"({
    "parameters": [{"name": "Go", "type": "trigger"}],
    "states": [{"name": "Loop", "length": 1, "loop": true,
                "transitions": [{"to": "Next", "exitTime": 0.5, "conditions": [{"param": "Go"}]}]},
               {"name": "Next", "length": 1}]})");
  ASSERT_TRUE(c.ok()) << c.error();
  // Replaces the controller loaded in SetUp. The parsed value is moved out, so c must not be read
  // after this.
  anim->set_controller(std::make_shared<const AnimatorController>(std::move(c.value())));
  // Passes the 0.5 point before Go is set. The trigger then stays pending until 1.5 s, the same
  // point of the second pass.
  h.StepSeconds(0.7);
  anim->SetTrigger("Go");
  h.StepSeconds(0.7);  // 1.4: the 0.5 point of this pass not reached yet
  EXPECT_EQ(State(), "Loop");
  h.StepSeconds(0.1);
  EXPECT_EQ(State(), "Next");
}

TEST(AnimatorControllerTest, MalformedControllersAreErrors) {
  // In order: unparsable text, no states, an unknown target state, an undeclared parameter, an
  // integer condition with nothing to compare, a transition with neither exit time nor condition,
  // an unknown parameter type, a repeated state name and an unknown default state.
  const char* cases[] = {
      "not json",
      R"({"states": []})",
      R"({"states": [{"name": "A", "transitions": [{"to": "B", "exitTime": 1}]}]})",
      R"({"states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"param": "X"}]}]}]})",
      R"({"parameters": [{"name": "N", "type": "int"}],
          "states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"param": "N"}]}]}]})",
      R"({"states": [{"name": "A", "transitions": [{"to": "A"}]}]})",
      R"({"parameters": [{"name": "P", "type": "colour"}], "states": [{"name": "A"}]})",
      R"({"states": [{"name": "A"}, {"name": "A"}]})",
      R"({"defaultState": "Z", "states": [{"name": "A"}]})",
  };
  for (const char* text : cases) EXPECT_FALSE(AnimatorController::Parse(text).ok()) << text;

  Harness h;
  App& app = h.AddApp();
  App::Scope scope(app);
  auto* a = GameObject::Create("a")->AddComponent<Animator>();
  EXPECT_FALSE(a->Load("Anim/NoSuchController"));
  a->SetTrigger("Open");  // no controller: ignored
  h.Step();
  EXPECT_EQ(a->GetCurrentStateInfo().name, "");
}
