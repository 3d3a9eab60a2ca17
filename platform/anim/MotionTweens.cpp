/*
 * Builds rotation, punch, shake and jump tweens for a Transform. Each public function picks a
 * channel, a plugin is made around a TransformProperty for it, and WithPlugin registers that
 * plugin with the current App's TweenManager. No start value is read here: the plugins do that in
 * Start, which the manager calls when the tween first runs.
 */
#include "platform/anim/MotionTweens.h"

#include <memory>

#include "platform/anim/JumpPlugin.h"
#include "platform/anim/PunchPlugin.h"
#include "platform/anim/RotatePlugin.h"
#include "platform/anim/ShakePlugin.h"
#include "platform/anim/TransformProperty.h"
#include "platform/anim/TransformTweens.h"
#include "platform/anim/TweenManager.h"
#include "platform/core/App.h"

namespace platform::anim {

namespace {

using Channel = TransformProperty::Channel;

// The manager's slot takes ownership of the plugin, and the returned Tween is only a handle to
// that slot.
Tween WithPlugin(Transform& t, std::unique_ptr<TweenPlugin> plugin, float duration) {
  return TargetedAt(t, TweenManager::Instance().Add(std::move(plugin), duration));
}

Tween Punch(Transform& t, Channel c, Vector3 punch, float duration, int vibrato, float elasticity) {
  // The duration is passed twice: the plugin turns it into a number of swings and the manager uses
  // it as the length. Different values would change the swing rate.
  return WithPlugin(t, std::make_unique<PunchPlugin>(TransformProperty(t, c), punch, duration, vibrato, elasticity),
                    duration);
}

Tween Shake(Transform& t, Channel c, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
  // The plugin keeps a reference to this generator and draws from it in Start, so the generator
  // has to outlive the tween.
  return WithPlugin(
      t,
      std::make_unique<ShakePlugin>(TransformProperty(t, c), strength, duration, vibrato, randomness, fadeOut,
                                    App::Current().random()),
      duration);
}

}  // namespace

Tween TweenRotate(Transform& t, Vector3 euler, float d, RotateMode mode) {
  // Only Fast asks for the shortest way round. A relative tween ignores the choice, because
  // RotatePlugin::Start tests relative first.
  return WithPlugin(t, std::make_unique<RotatePlugin>(TransformProperty(t, Channel::EulerAngles), euler,
                                                      mode == RotateMode::Fast),
                    d);
}

Tween TweenLocalRotate(Transform& t, Vector3 euler, float d, RotateMode mode) {
  return WithPlugin(t, std::make_unique<RotatePlugin>(TransformProperty(t, Channel::LocalEulerAngles), euler,
                                                      mode == RotateMode::Fast),
                    d);
}

Tween TweenPunchPosition(Transform& t, Vector3 punch, float d, int vibrato, float elasticity) {
  return Punch(t, Channel::LocalPosition, punch, d, vibrato, elasticity);
}
Tween TweenPunchScale(Transform& t, Vector3 punch, float d, int vibrato, float elasticity) {
  return Punch(t, Channel::LocalScale, punch, d, vibrato, elasticity);
}
Tween TweenPunchRotation(Transform& t, Vector3 punch, float d, int vibrato, float elasticity) {
  return Punch(t, Channel::LocalEulerAngles, punch, d, vibrato, elasticity);
}

Tween TweenShakePosition(Transform& t, float d, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
  return Shake(t, Channel::LocalPosition, d, strength, vibrato, randomness, fadeOut);
}
Tween TweenShakeRotation(Transform& t, float d, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
  return Shake(t, Channel::LocalEulerAngles, d, strength, vibrato, randomness, fadeOut);
}
Tween TweenShakeScale(Transform& t, float d, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
  return Shake(t, Channel::LocalScale, d, strength, vibrato, randomness, fadeOut);
}

Tween TweenJump(Transform& t, Vector3 to, float power, int numJumps, float d) {
  return WithPlugin(t, std::make_unique<JumpPlugin>(TransformProperty(t, Channel::Position), to, power, numJumps), d);
}
Tween TweenLocalJump(Transform& t, Vector3 to, float power, int numJumps, float d) {
  return WithPlugin(t, std::make_unique<JumpPlugin>(TransformProperty(t, Channel::LocalPosition), to, power, numJumps),
                    d);
}

}  // namespace platform::anim
