#pragma once
// Two sizes of one object: active grows it to activeScale (0.1 s, OutBack), inactive shrinks it to
// inactiveScale (0.1 s, InBack); deactivation shrinks it.

#include "platform/core/Behaviour.h"

namespace brisora {

class UI_ScaleChanger : public platform::Behaviour<UI_ScaleChanger> {
 public:
  float activeScale = 1, inactiveScale = 0;

  void ChangeScale(bool isActive);
  void OnDisable() override { ChangeScale(false); }
};

}  // namespace brisora
