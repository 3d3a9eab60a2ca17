#pragma once
// Sets the global time scale (1 is normal speed).

#include "platform/core/Behaviour.h"

namespace brisora {

class TimeScaleSetter : public platform::Behaviour<TimeScaleSetter> {
 public:
  void SetTimeScale(float scale) { SetTimeScale_S(scale); }
  static void SetTimeScale_S(float scale);
};

}  // namespace brisora
