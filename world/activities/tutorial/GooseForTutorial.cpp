/*
 * Moves the goose through three parts, each begun by a Play call that stores its callback, sets an
 * animation trigger and starts a coroutine. The coroutines walk with StepToward once a frame and
 * finish through End, which runs the callback stored at that moment. The parts share that single
 * slot, so one part should have ended before the next is played, or its end would call the wrong
 * step.
 */
#include "world/activities/tutorial/GooseForTutorial.h"

#include "platform/anim/Animator.h"
#include "world/chat/ChatBalloonPanel.h"

#include "app/base/LanguageManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"
#include "world/activities/core/ActivityFx.h"
#include "world/character/Character.h"
#include "world/character/CharacterManager.h"

namespace brisora::world {

using platform::Vector2;

namespace {
const Character* Mine() {
  const CharacterManager* mgr = CharacterManager::Instance();
  return mgr ? mgr->myCharacter.get() : nullptr;
}
}  // namespace

void GooseForTutorial::InitGoose() {
  gameObject()->SetActive(false);
  HideBalloon();
}

void GooseForTutorial::HideBalloon() {
  if (ChatBalloonPanel* b = balloon.get()) b->gameObject()->SetActive(false);
}

void GooseForTutorial::Trigger(const char* name) {
  lastTrigger = name;
  if (auto* a = Animator()) a->SetTrigger(name);
}

platform::anim::Animator* GooseForTutorial::Animator() const {
  const platform::GameObject* body = animTr.get();
  return body ? body->GetComponent<platform::anim::Animator>() : nullptr;
}

Vector2 GooseForTutorial::EggPoint() const {
  // Without a spawn marker the goose's own position serves as the egg point.
  const platform::GameObject* p = eggSpawnTr.get();
  return ActivityFx::Flat(p ? p->transform().position() : transform().position());
}

void GooseForTutorial::Face(float targetX) {
  if (platform::GameObject* body = animTr.get())
    body->transform().set_localScale(transform().position().x > targetX ? LEFT_DIR : RIGHT_DIR);
}

float GooseForTutorial::StepToward(Vector2 to) {
  const Vector2 here = ActivityFx::Flat(transform().position());
  const Vector2 d = to - here;
  const float len = d.Magnitude();
  const float step = kSpeed * platform::Time::deltaTime();
  // At 4.5 units a second a frame of 0.02 s gives a step of 0.09, so a target 0.05 away is hit
  // exactly instead of overshot. This case also covers a distance of 0, which would otherwise be
  // divided by.
  const Vector2 next = len <= step ? to : here + d * (step / len);
  transform().set_position({next.x, next.y, 0});
  return (to - next).Magnitude();
}

void GooseForTutorial::End() {
  // The owner is tested before the step is dereferenced, because the raw pointer can't show that
  // the step is gone.
  if (endCallback.step && endCallback.run && endCallback.owner.alive()) endCallback.run(*endCallback.step);
}

void GooseForTutorial::PlayFirestAction(EndCall callback) {
  endCallback = std::move(callback);
  if (const Character* me = Mine()) Face(me->transform().position().x);
  Trigger("Walk");
  StartCoroutine(ComeToAvatar());
}

platform::Routine GooseForTutorial::ComeToAvatar() {
  for (;;) {
    // The avatar is looked up again each frame, so the goose chases one that keeps moving.
    const Character* me = Mine();
    if (!me) co_return;
    if (StepToward(ActivityFx::Flat(me->transform().position())) < kHonkDistance) break;
    co_await platform::NextFrame{};
  }
  balloonText = LanguageManager::TranslateLanguage("word_honk");
  if (ChatBalloonPanel* b = balloon.get()) b->ShowChat(balloonText);
  platform::Trace::Write("balloon", "goose \"" + balloonText + "\"");
  Trigger("Yell");
  co_await platform::WaitForSeconds(1.0f);
  End();
}

void GooseForTutorial::PlaySecAction(Vector2 destination, EndCall callback) {
  endCallback = std::move(callback);
  HideBalloon();
  Face(destination.x);
  Trigger("Run");
  StartCoroutine(RunAndLay(destination));
}

platform::Routine GooseForTutorial::RunAndLay(Vector2 destination) {
  while (StepToward(destination) >= kArrive) co_await platform::NextFrame{};
  Trigger("Spawn");
  // Gives the animator a frame to act on the trigger before the clip length is read; with no
  // animator or no length, spawnClipSeconds is used.
  co_await platform::NextFrame{};
  const platform::anim::Animator* a = Animator();
  co_await platform::WaitForSeconds(a && a->currentClipLength() > 0 ? a->currentClipLength() : spawnClipSeconds);
  End();
}

void GooseForTutorial::PlayThdAction(Vector2 destination, EndCall callback) {
  endCallback = std::move(callback);
  Trigger("Walk");
  StartCoroutine(Leave(destination));
}

platform::Routine GooseForTutorial::Leave(Vector2 destination) {
  while (StepToward(destination) >= kArrive) co_await platform::NextFrame{};
  // The fade runs as its own coroutine, so the step is told of the arrival without waiting for it.
  StartCoroutine(Fade());
  End();
}

platform::Routine GooseForTutorial::Fade() {
  for (float t = 0; t < kFadeSeconds; t += platform::Time::deltaTime()) {
    alpha = 1 - t / kFadeSeconds;
    co_await platform::NextFrame{};
  }
  // The loop stops with alpha still a little above 0, so the final value is set here.
  alpha = 0;
}

}  // namespace brisora::world
