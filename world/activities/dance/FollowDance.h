#pragma once
// Plays a named animation row on the own avatar (the floor's dancers follow through the stage's
// "RPCFollowDance" instead; kept for the activity routing).

#include "platform/core/Behaviour.h"
#include "world/activities/core/CharFunction.h"

namespace brisora {

class FollowDance : public platform::Behaviour<FollowDance, CharFunction> {
 public:
  void InitCharFunction(CharFunctionManager& mgr) override;
  void DoFunction(CharFunctionData& data) override;
};

}  // namespace brisora
