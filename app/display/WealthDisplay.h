#pragma once
// The currency display as the UI root and every subsystem reach it (the shop's WealthUIManager
// draws it): the root sets it up once it registers; a gain flies `c` icons of `value` each from
// `pos` to its counter, which then shows the player's total; a spend shows at once.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "records/shop/WealthType.h"

namespace brisora {

class WealthDisplay : public platform::Component {
 public:
  virtual void InitWealthMgr() = 0;
  virtual void GetCoin(platform::Vector2 pos, TransformViewType viewType, int c, int value, bool alwaysActive) {}
  virtual void GetCrystal(platform::Vector2 pos, TransformViewType viewType, int c, int value, bool alwaysActive) {}
  virtual void GetHeart(platform::Vector2 pos, TransformViewType viewType, int c, int value, bool alwaysActive) {}
  virtual void ForceUpdateWealthPanel(WealthType type) {}
  // Counts the counter up to the total without icons, `value` a step.
  virtual void IncreaseWealthWithNoEffect(WealthType type, int c, int value) {}
};

}  // namespace brisora
