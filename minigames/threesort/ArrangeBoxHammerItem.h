#pragma once
// The hammer power-up: a tap with a charge spends it and opens `hammerTime` seconds in which every
// tap on a line smashes its top box.

#include "minigames/threesort/ArrangeBoxItem.h"

namespace brisora {

class ArrangeBoxHammerItem : public ArrangeBoxItem {
 public:
  ArrangeBoxHammerItem(ArrangeBoxPopControl& popControl, int maxCount, int maxValue, float hammerTime)
      : ArrangeBoxItem(popControl, maxCount, maxValue), hammerTime(hammerTime) {}

  bool Running() const { return endIn_ > 0; }

  void OnClick() override { Used(); }
  void Used();
  void End();
  void Tick(float dt) override;

 private:
  float hammerTime;
  float endIn_ = 0;
};

}  // namespace brisora
