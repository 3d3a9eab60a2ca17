#pragma once
// Switches groups of the main page's decorations off while the scroll position is outside the range
// set for each group (lowest and highest normalised position, 1 = top), so that only the ones near
// the view are drawn. When enabled it scrolls to the top and applies the ranges at once.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"
#include "platform/ui/ScrollRect.h"

namespace brisora {

class ShopMaskScrollObject;

struct ShopMaskObject {
  platform::Weak<ShopMaskScrollObject> maskObject;
  platform::Vector2 range;  // x lowest, y highest position at which the group shows
};

class ShopMaskScroll : public platform::Behaviour<ShopMaskScroll> {
 public:
  ShopMaskScroll() = default;
  ShopMaskScroll(const ShopMaskScroll& o) : Behaviour(o), shopScrollRect(o.shopScrollRect), shopMaskObjects(o.shopMaskObjects) {}

  platform::Weak<platform::ui::ScrollRect> shopScrollRect;  // scene
  std::vector<ShopMaskObject> shopMaskObjects;              // scene

  void OnVerticalChangeCallback(platform::Vector2 position);

  void Start() override;
  void OnEnable() override;
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  platform::Subscription changed_;
};

}  // namespace brisora
