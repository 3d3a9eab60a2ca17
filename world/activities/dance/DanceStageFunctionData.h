#pragma once
// The request to dance as the stage's main dancer (no fields of its own).

#include "world/activities/core/CharFunctionData.h"

namespace brisora {

class DanceStageFunctionData : public CharFunctionData {
 public:
  DanceStageFunctionData() : CharFunctionData(CharFunctionType::DANCE_STAGE) {}
};

}  // namespace brisora
