#pragma once
// Everything for tweening in one include, plus engine-style shortcuts on the current App.

#include "platform/anim/Ease.h"
#include "platform/anim/TargetTweens.h"
#include "platform/anim/TransformTweens.h"
#include "platform/anim/Tween.h"
#include "platform/anim/TweenManager.h"
#include "platform/anim/ValueTween.h"

namespace platform::anim {

// Kills the current App's tweens of `target`; see TweenManager::Kill.
inline int KillTweens(const void* target, bool complete = false) {
  return TweenManager::Instance().Kill(target, complete);
}

}  // namespace platform::anim
