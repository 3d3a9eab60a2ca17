/*
 * Steps particle systems through simulated time and checks the live particle count and the playing
 * and emitting states after each step. The app scope has to be open before objects are created,
 * and settings are made before the first step that depends on them. One test follows a one-shot
 * burst until it hides its object, the other a looping system until it is stopped by hand.
 */
#include "platform/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "platform/core/Harness.h"

namespace platform::render {
namespace {

TEST(ParticleSystemTest, EmitsAtItsRateAndHidesWhenDone) {
  Harness h;
  App& app = h.AddApp();
  App::Scope scope(app);
  auto* go = GameObject::Create("Burst");
  // Kept inactive while it is set up, so that playing on awake starts with these settings.
  go->SetActive(false);
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->main().duration = 1;
  ps->main().loop = false;
  ps->main().startLifetime = 0.5f;
  ps->main().stopAction = ParticleStopAction::Disable;
  ps->emission().rateOverTime = 20;
  ps->emission().bursts = {{0, 5}};
  go->SetActive(true);  // plays on awake
  EXPECT_TRUE(ps->isPlaying());
  h.StepSeconds(0.25);
  EXPECT_EQ(ps->particleCount(), 5 + 5);  // the burst and 20/s for a quarter second
  h.StepSeconds(0.75);
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->isPlaying());  // the last particles live on
  EXPECT_TRUE(go->activeSelf());
  // Emission ends at 1 s and a particle lives 0.5 s, so all are gone by 1.5 s; this step reaches
  // 1.6 s.
  h.StepSeconds(0.6);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_FALSE(go->activeSelf());  // auto-hidden

  go->SetActive(true);
  ps->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
  EXPECT_TRUE(ps->isStopped());
  EXPECT_FALSE(go->activeSelf());
}

TEST(ParticleSystemTest, LoopsUntilStopped) {
  Harness h;
  App& app = h.AddApp();
  App::Scope scope(app);
  auto* ps = GameObject::Create("Loop")->AddComponent<ParticleSystem>();
  ps->main().duration = 0.5f;
  ps->main().startLifetime = 0.2f;
  ps->main().startColor = Color(1, 0, 0);
  h.StepSeconds(3);
  EXPECT_TRUE(ps->isEmitting());
  ASSERT_GT(ps->particleCount(), 0);
  EXPECT_EQ(ps->particles()[0].color, Color(1, 0, 0));
  ps->Stop();
  // Longer than the 0.2 s lifetime, so particles alive at the stop run out.
  h.StepSeconds(0.25);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isStopped());
  EXPECT_TRUE(ps->gameObject()->activeSelf());  // no stop action
}

}  // namespace
}  // namespace platform::render
