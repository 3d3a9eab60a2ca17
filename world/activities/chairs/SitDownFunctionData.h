#pragma once
// The request to sit on a seat (or, with no seat, to stand up) made by a seat's spot.

#include "platform/core/Weak.h"
#include "world/activities/core/CharFunctionData.h"

namespace brisora {

class Chair;
class ChairInteract;

class SitDownFunctionData : public CharFunctionData {
 public:
  SitDownFunctionData() : CharFunctionData(CharFunctionType::SITDOWN) {}

  platform::Weak<Chair> chair;
  platform::Weak<ChairInteract> chairInteract;
  bool isSitDown = false;
};

}  // namespace brisora
