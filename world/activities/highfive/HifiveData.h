#pragma once
// The request to high-five: the own avatar (StartChar) and the avatar whose button was used.

#include "platform/core/Weak.h"
#include "world/activities/core/CharFunctionData.h"
#include "world/character/Character.h"

namespace brisora {

class HifiveData : public CharFunctionData {
 public:
  HifiveData() : CharFunctionData(CharFunctionType::HIFIVE) {}
  platform::Weak<world::Character> StartChar;
  platform::Weak<world::Character> TargetChar;
};

}  // namespace brisora
