/*
 * Maps a channel to the matching Transform getter and setter, so plugins and lambdas can animate
 * any of them through one small copyable value.
 */
#include "platform/anim/TransformProperty.h"

#include "platform/core/Transform.h"

namespace platform::anim {

Vector3 TransformProperty::Get() const {
  switch (channel_) {
    case Channel::Position: return t_->position();
    case Channel::LocalPosition: return t_->localPosition();
    case Channel::LocalScale: return t_->localScale();
    case Channel::EulerAngles: return t_->eulerAngles();
    case Channel::LocalEulerAngles: return t_->localEulerAngles();
  }
  return {};
}

// Const because it changes the Transform and not this object, which lets a lambda holding a copy
// call it without being mutable.
void TransformProperty::Set(Vector3 v) const {
  switch (channel_) {
    case Channel::Position: t_->set_position(v); break;
    case Channel::LocalPosition: t_->set_localPosition(v); break;
    case Channel::LocalScale: t_->set_localScale(v); break;
    case Channel::EulerAngles: t_->set_eulerAngles(v); break;
    case Channel::LocalEulerAngles: t_->set_localEulerAngles(v); break;
  }
}

}  // namespace platform::anim
