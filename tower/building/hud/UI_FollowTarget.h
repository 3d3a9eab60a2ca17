#pragma once
// Keeps a UI element over another object: its world position becomes the target's when it is
// enabled and, while isUpdateFollow, every frame (nothing without a target).

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Weak.h"

namespace brisora {

class UI_FollowTarget : public platform::Behaviour<UI_FollowTarget> {
 public:
  platform::Weak<platform::GameObject> target;
  bool isUpdateFollow = true;

  void Init(platform::GameObject* newTarget) {
    target = newTarget;
    Follow();
  }
  void OnEnable() override { Follow(); }
  void LateUpdate() override {
    if (isUpdateFollow) Follow();
  }

 private:
  void Follow() {
    if (platform::GameObject* t = target.get()) gameObject()->transform().set_position(t->transform().position());
  }
};

}  // namespace brisora
