/*
 * Alternates a coroutine with a pair of tweens: Start records the home point, NextCycle waits one
 * frame and calls StartCycle, and the finished x tween starts NextCycle again. Targets are
 * measured from the home point, not from the current position, so the drift does not add up over
 * cycles.
 */
#include "world/npc/FloatingAI.h"

#include <cmath>
#include <numbers>

#include "platform/anim/TransformTweens.h"
#include "platform/anim/Tween.h"
#include "platform/anim/TweenManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

namespace brisora {

namespace anim = platform::anim;

void FloatingAI::Start() {
  const platform::Vector3 at = transform().position();
  initPosition = {at.x, at.y};
  StartCoroutine(NextCycle());
}

platform::Routine FloatingAI::NextCycle() {
  co_await platform::NextFrame{};
  StartCycle();
}

// A uniform point of the disc: the radius goes with the square root of a uniform draw.
void FloatingAI::StartCycle() {
  ++cycles;
  const float angle = platform::Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
  // With radius 1, a draw of 0.25 gives r = 0.5: a quarter of the points land in the inner half,
  // which holds a quarter of the area.
  const float r = radius * std::sqrt(platform::Random::value());
  const platform::Vector2 target{initPosition.x + r * std::cos(angle), initPosition.y + r * std::sin(angle)};
  platform::Transform& t = transform();
  if (followDir) t.set_localScale(t.position().x > target.x ? LEFT_DIR : RIGHT_DIR);
  const float seconds = platform::Random::Range(duration.x, duration.y);
  anim::TweenMoveY(t, target.y, seconds).SetEase(ease);
  anim::TweenMoveX(t, target.x, seconds).SetEase(ease).OnComplete([this] { StartCoroutine(NextCycle()); });
}

void FloatingAI::OnDestroy() { anim::TweenManager::Instance().Kill(&transform()); }

}  // namespace brisora
