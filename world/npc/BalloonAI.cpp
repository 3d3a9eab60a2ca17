/*
 * Runs an endless chain of rotation tweens: Start launches a coroutine that records the resting
 * angles, Swing tweens to a drawn angle, and each tween's completion calls Swing again.
 */
#include "world/npc/BalloonAI.h"

#include "platform/anim/MotionTweens.h"
#include "platform/anim/TransformTweens.h"
#include "platform/anim/Tween.h"
#include "platform/anim/TweenManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

namespace brisora {

namespace anim = platform::anim;

void BalloonAI::Start() {
  StartCoroutine(Begin());
}

platform::Routine BalloonAI::Begin() {
  const platform::Vector3 e = transform().localEulerAngles();
  keptXY_ = {e.x, e.y};
  Swing();
  co_return;
}

void BalloonAI::Swing() {
  ++cycles;
  const float z = platform::Random::Range(rotationRange.x, rotationRange.y);
  const float seconds = platform::Random::Range(changeDuractionRange.x, changeDuractionRange.y);
  anim::TweenLocalRotate(transform(), {keptXY_.x, keptXY_.y, z}, seconds, anim::RotateMode::Fast)
      .SetEase(anim::Ease::InOutCubic)
      .OnComplete([this] { Swing(); });
}

// The completion callback captures `this`, so a tween that outlived the component would call Swing
// on a destroyed object.
void BalloonAI::OnDestroy() { anim::TweenManager::Instance().Kill(&transform()); }

}  // namespace brisora
