/*
 * Plays named effects through an EffectManager and watches how their copies are made, shown,
 * hidden and reused. The fixture builds the manager, and AddTemplate registers inactive templates
 * with chosen durations and particle systems. PlayEffect then returns a copy placed under the
 * manager, and the tests step the clock to see when it hides. A copy that has hidden stays in
 * usingEffectList and serves a later play of the same name. The last test renders a burst without
 * the fixture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/effects/EffectManager.h"
#include "app/effects/EffectScene.h"
#include "app/effects/ParticleEffect.h"
#include "platform/core/App.h"
#include "platform/core/Harness.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "tests/common/TempDir.h"

namespace brisora {
namespace {

using platform::GameObject;
using platform::render::ParticleSystem;

// Members are initialised in this order and destroyed in reverse: the app comes from the harness,
// and the scope needs the app and has to end before it.
struct EffectManagerTest : ::testing::Test {
  platform::Harness h;
  platform::App& app = h.AddApp();
  platform::App::Scope scope{app};
  EffectManager* manager = nullptr;
  GameObject* templates = nullptr;

  EffectManagerTest() {
    GameObject* root = BuildEffectManager(nullptr);
    manager = root->GetComponent<EffectManager>();
    templates = root->FindChild("Templates");
    h.Step();
  }
  // A template with `systems` particle systems of 5 s each.
  ParticleEffect* AddTemplate(const std::string& name, float duration, bool noDuraction, int systems = 1) {
    auto* go = GameObject::Create(name, templates);
    // The first system sits on the template object itself and further ones on children named
    // Sparks. With systems = 0 the template has none at all, which the timing test uses.
    for (int i = 0; i < systems; ++i) {
      auto* ps = (i == 0 ? go : GameObject::Create("Sparks", go))->AddComponent<ParticleSystem>();
      ps->main().duration = 5;
      ps->main().loop = false;
    }
    auto* effect = go->AddComponent<ParticleEffect>();
    effect->effectName = name;
    effect->duration = duration;
    effect->noDuraction = noDuraction;
    // The template is switched off before it is registered, so what a test later sees active is a
    // copy and not the template.
    go->SetActive(false);
    manager->effects.emplace_back(effect);
    return effect;
  }
  // Hidden copies count too, so an unchanged number after a play means that a copy was reused.
  size_t Copies() const { return manager->usingEffectList.size(); }
};

TEST_F(EffectManagerTest, TheManagerIsTheRegisteredInstanceAndSuppliesChangeEffect) {
  EXPECT_EQ(EffectManager::Instance(), manager);
  Effect* e = manager->PlayEffect("ChangeEffect", {3, 4});
  ASSERT_TRUE(e);
  EXPECT_TRUE(e->gameObject()->activeSelf());
  EXPECT_EQ(e->gameObject()->parent(), manager->gameObject());
  EXPECT_FLOAT_EQ(e->transform().position().x, 3);
  EXPECT_FLOAT_EQ(e->transform().position().y, 4);
  auto* copy = dynamic_cast<ParticleEffect*>(e);
  ASSERT_TRUE(copy);
  ASSERT_EQ(copy->particleSystems.size(), 1u);
  EXPECT_NE(copy->particleSystems[0].get(), templates->FindChild("ChangeEffect")->GetComponent<ParticleSystem>())
      << "a copy plays its own particle system";
  EXPECT_TRUE(copy->particleSystems[0]->isPlaying());
}

TEST_F(EffectManagerTest, UnknownNamePlaysNothingAndMakesNoCopy) {
  EXPECT_EQ(manager->PlayEffect("Missing", {0, 0}, platform::Vector2(1, 1)), nullptr);
  EXPECT_EQ(manager->PlayEffect("changeeffect", {0, 0}), nullptr) << "names match case-sensitively";
  EXPECT_EQ(Copies(), 0u);
}

TEST_F(EffectManagerTest, OverlappingPlaysUseTwoCopiesAndAHiddenCopyIsReused) {
  AddTemplate("Pop", 0.5f, false);
  AddTemplate("Puff", 0.5f, false);
  Effect* first = manager->PlayEffect("Pop", {0, 0});
  h.StepSeconds(0.2);
  Effect* second = manager->PlayEffect("Pop", {1, 0});
  EXPECT_NE(first, second);
  EXPECT_EQ(Copies(), 2u);
  // The clock now stands at 0.55 s. The first copy ran from 0 to 0.5 s and is hidden, while the
  // second started at 0.2 s and shows until 0.7 s.
  h.StepSeconds(0.35);
  EXPECT_FALSE(first->gameObject()->activeSelf());
  EXPECT_TRUE(second->gameObject()->activeSelf());
  EXPECT_NE(manager->PlayEffect("Puff", {0, 0}), first) << "another name never stands in";
  EXPECT_EQ(manager->PlayEffect("Pop", {2, 0}), first);
  // Two copies of Pop and one of Puff; the last play added none because it took the first Pop copy
  // again.
  EXPECT_EQ(Copies(), 3u);
}

TEST_F(EffectManagerTest, ShowingTimeFollowsDurationThenNoDurationThenTheFirstSystem) {
  const struct {
    float duration;
    bool noDuraction;
    int systems;
    float shownAt, hiddenAt;  // seconds after the play; hiddenAt < 0: never hides by itself
  } cases[] = {
      {0.5f, false, 1, 0.45f, 0.55f},  // positive duration beats the systems' 5 s
      {0.5f, true, 1, 0.45f, 0.55f},
      {0, false, 2, 4.9f, 5.1f},   // the first system's duration
      {0, true, 1, 6.0f, -1},      // until stopped
      {0, false, 0, 0, 0.05f},     // nothing to take a time from: hides again at once
  };
  int n = 0;
  for (const auto& c : cases) {
    // Each case gets its own name, so no copy left over from an earlier case can be picked up.
    const std::string name = "Case" + std::to_string(n++);
    AddTemplate(name, c.duration, c.noDuraction, c.systems);
    Effect* e = manager->PlayEffect(name, {0, 0});
    ASSERT_TRUE(e);
    // The case with shownAt 0 skips this check, since its effect may hide in the very first step.
    if (c.shownAt > 0) {
      h.StepSeconds(c.shownAt);
      EXPECT_TRUE(e->gameObject()->activeSelf()) << name;
    }
    if (c.hiddenAt > 0) {
      // Steps just the rest of the way, for example 0.55 - 0.45 = 0.1 s, because the clock has
      // already moved by shownAt.
      h.StepSeconds(c.hiddenAt - c.shownAt);
      EXPECT_FALSE(e->gameObject()->activeSelf()) << name;
    }
  }
}

TEST_F(EffectManagerTest, AnEffectWithoutDurationCanBeStoppedAndItsCopyReused) {
  AddTemplate("Aura", 0, true);
  Effect* e = manager->PlayEffect("Aura", {0, 0});
  // Ten seconds is twice the 5 s of the template's particle system, so the effect is shown not to
  // follow that time when noDuraction is set.
  h.StepSeconds(10);
  ASSERT_TRUE(e->gameObject()->activeSelf());
  manager->StopEffect("Aura");
  EXPECT_FALSE(e->gameObject()->activeSelf());
  auto* ps = static_cast<ParticleEffect*>(e)->particleSystems[0].get();
  // Hiding the object is not enough: the system must have stopped emitting as well before the copy
  // is played again.
  EXPECT_FALSE(ps->isEmitting());
  e->StopEffect();  // hidden already: nothing happens
  EXPECT_FALSE(e->gameObject()->activeSelf());
  EXPECT_EQ(manager->PlayEffect("Aura", {0, 0}), e);
  EXPECT_EQ(Copies(), 1u);
}

// $BRISORA_EFFECT_PNG keeps the picture of a burst half a second in.
TEST(EffectScreenshot, ChangeEffectDrawsABurst) {
  platform::Harness h;
  platform::App& app = h.AddApp();
  platform::App::Scope scope(app);
  auto& renderer = platform::render::Renderer::Create(app, {.width = 540, .height = 960});
  ASSERT_TRUE(renderer.ok()) << renderer.error();
  auto* cam = GameObject::Create("Main Camera")->AddComponent<platform::render::Camera>();
  cam->set_orthographicSize(5);
  auto* manager = BuildEffectManager(nullptr)->GetComponent<EffectManager>();
  h.Step();
  manager->PlayEffect("ChangeEffect", {0, 0});
  h.StepSeconds(0.3);
  const testkit::TempDir dir;
  const std::filesystem::path file = dir.Picture("effect.png", "BRISORA_EFFECT_PNG");
  // This checks that a picture could be taken, not what it shows; the look of the burst has to be
  // judged by eye.
  EXPECT_TRUE(renderer.Screenshot(file).ok());
}

}  // namespace
}  // namespace brisora
