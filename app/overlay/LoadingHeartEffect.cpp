/*
 * Drives one heart with routines, which decide what comes next, and tweens, which move, scale,
 * turn and fade it. PlayEffect starts an endless loop of flights, each waiting on `arrived_`,
 * which its move tween sets on completion. The end fade and the gathering both finish by hiding
 * the heart, which also stops whatever still runs on it. InitHeartEffect has to come first, since
 * the fades are skipped without the image handle.
 */
#include "app/overlay/LoadingHeartEffect.h"

#include "platform/anim/MotionTweens.h"
#include "platform/anim/Tweens.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

namespace brisora {

using platform::Random;
using platform::Vector3;
namespace anim = platform::anim;

void LoadingHeartEffect::InitHeartEffect() {
  rectTr = GetComponent<platform::ui::RectTransform>();
  image = GetComponent<platform::ui::Image>();
}

void LoadingHeartEffect::ActiveEffect(bool b) {
  if (!b) StopEffect();
  gameObject()->SetActive(b);
}

void LoadingHeartEffect::StopEffect() {
  anim::KillTweens(&transform());
  if (auto* img = image.get()) anim::KillTweens(img);
  StopAllCoroutines();
}

void LoadingHeartEffect::PlayEffect(platform::Vector2 v) {
  startPoint = v;
  transform().set_position(Vector3(v.x, v.y, 0));
  transform().set_localScale(Vector3(0, 0, 0));
  if (auto* img = image.get()) anim::TweenFade(*img, 0, 0);
  StartCoroutine(Flight());
}

platform::Routine LoadingHeartEffect::Flight() {
  co_await platform::NextFrame{};
  for (;;) {
    StartFlightLeg();
    co_await platform::WaitUntil([this] { return arrived_; });
    // Scale and place are reset for the next flight; alpha and angle carry over from the last one.
    transform().set_localScale(Vector3(0, 0, 0));
    transform().set_position(Vector3(startPoint.x, startPoint.y, 0));
  }
}

void LoadingHeartEffect::StartFlightLeg() {
  // The upper bound is left out, so d is 2 or 3. For d = 3 the fade-in lasts 1 to 2 s and ends
  // before the move.
  const float d = static_cast<float>(Random::Range(2, 4));
  if (auto* img = image.get()) anim::TweenFade(*img, Random::Range(0.4f, 0.6f), d / Random::Range(1.5f, 3.0f));
  const float s = Random::Range(0.5f, 1.0f);
  anim::TweenScale(transform(), Vector3(s, s, 1), d / Random::Range(1.5f, 3.0f));
  const float angle = 360.0f - static_cast<float>(Random::Range(0, 360));
  anim::TweenRotate(transform(), Vector3(0, 0, angle), d, anim::RotateMode::Fast);
  const Vector3 to(startPoint.x + Random::Range(-80, 80), startPoint.y + Random::Range(100, 350), 0);
  // Cleared before the move starts, or the wait in Flight would still see the last leg's true.
  arrived_ = false;
  anim::TweenMove(transform(), to, d).SetEase(anim::Ease::OutQuad).OnComplete([this] { arrived_ = true; });
}

void LoadingHeartEffect::PlayEndEffect() {
  // Just the image's tweens are killed; the heart keeps flying while it fades out.
  if (auto* img = image.get()) anim::KillTweens(img);
  StartCoroutine(EndFade());
}

platform::Routine LoadingHeartEffect::EndFade() {
  co_await platform::NextFrame{};
  if (auto* img = image.get())
    anim::TweenFade(*img, 0, kEndFadeSeconds).OnComplete([this] { ActiveEffect(false); });
}

void LoadingHeartEffect::GatherHeart(platform::Vector2 v) {
  // With the flight loop and the transform's tweens stopped, the heart hangs still for 0.5 s, then
  // takes 0.3 s to reach the target.
  StopAllCoroutines();
  anim::KillTweens(&transform());
  StartCoroutine(Gather(v));
}

platform::Routine LoadingHeartEffect::Gather(platform::Vector2 v) {
  co_await platform::WaitForSeconds(kGatherHoldSeconds);
  anim::TweenMove(transform(), Vector3(v.x, v.y, 0), kGatherMoveSeconds)
      .SetEase(anim::Ease::OutQuad)
      .OnComplete([this] { ActiveEffect(false); });
}

}  // namespace brisora
