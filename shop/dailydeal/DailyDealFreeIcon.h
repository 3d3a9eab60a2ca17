#pragma once
// The badge that tells the free daily deal is still open: hidden once slot 0 is bought, until the
// next re-roll or day.

#include "platform/core/Behaviour.h"
#include "platform/core/Subscription.h"

namespace brisora {

class DailyDealFreeIcon : public platform::Behaviour<DailyDealFreeIcon> {
 public:
  bool isActive = false;

  void Start() override;
  void OnDisable() override;

 private:
  platform::Subscription buy_;
};

}  // namespace brisora
