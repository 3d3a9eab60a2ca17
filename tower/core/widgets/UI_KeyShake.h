#pragma once
// While active, every 3 s (the first 3 s after activation) its object grows to 3 times its size in
// 1 s, its earlier growth stopped where it was.

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"

namespace brisora {

class UI_KeyShake : public platform::Behaviour<UI_KeyShake> {
 public:
  static constexpr float kEverySeconds = 3, kGrowSeconds = 1, kScale = 3;

  void OnEnable() override { StartCoroutine(Shake()); }

 private:
  platform::Routine Shake();
};

}  // namespace brisora
