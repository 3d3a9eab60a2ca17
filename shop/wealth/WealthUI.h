#pragma once
// One flying currency icon of the display's pools: out to a scatter point, then into its counter,
// where it hands its value to the manager and goes back to the pool (inactive).

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "records/shop/WealthType.h"

namespace brisora {

class WealthUI : public platform::Behaviour<WealthUI> {
 public:
  WealthType wealthType = WealthType::COIN;  // set on the template
  int value = 0;                             // what it adds on arrival

  // Takes its transform and goes inactive.
  void InitWealthUI();
  // The first leg linear, the second easing in; on arrival ArrivedWealth, then inactive.
  void MoveToVec(platform::Vector2 pos, float dur, platform::Vector2 nextPos, float secDur, int value);
  // Stops a flight without arriving (a scene change); true when one was on its way.
  bool Recall();

 private:
  void Arrive();
  bool flying_ = false;
};

}  // namespace brisora
