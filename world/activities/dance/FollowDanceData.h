#pragma once
// The request to play the main dancer's animation row `AnimTrigger`.

#include <string>

#include "world/activities/core/CharFunctionData.h"

namespace brisora {

class FollowDanceData : public CharFunctionData {
 public:
  FollowDanceData() : CharFunctionData(CharFunctionType::FOLLOWDANCE) {}
  std::string AnimTrigger;
};

}  // namespace brisora
