/*
 * Applies each group's range to the scroll position on every change, and also from Start and
 * OnEnable, where no change may have been raised.
 */
#include "shop/scene/ShopMaskScroll.h"

#include "platform/ui/LayoutRebuilder.h"
#include "shop/scene/ShopMaskScrollObject.h"

namespace brisora {

void ShopMaskScroll::Start() {
  platform::ui::ScrollRect* scroll = shopScrollRect.get();
  if (!scroll) return;
  changed_ = scroll->onValueChanged.Subscribe(this, [this](platform::Vector2 p) { OnVerticalChangeCallback(p); });
  OnVerticalChangeCallback(scroll->normalizedPosition());  // the sections have their sizes by now
}

void ShopMaskScroll::OnEnable() {
  platform::ui::ScrollRect* scroll = shopScrollRect.get();
  if (!scroll) return;
  // The content needs its final height before the position is set, because a normalised position
  // depends on it.
  if (platform::ui::RectTransform* content = scroll->content()) platform::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
  scroll->set_verticalNormalizedPosition(1);
  // Called directly because the subscription exists only once Start has run.
  OnVerticalChangeCallback(scroll->normalizedPosition());
}

void ShopMaskScroll::OnVerticalChangeCallback(platform::Vector2 position) {
  for (const ShopMaskObject& group : shopMaskObjects) {
    ShopMaskScrollObject* objects = group.maskObject.get();
    if (!objects) continue;
    // Both ends count as inside: with {0, 0.2} the group shows at 0.2 and is off at 0.21.
    if (group.range.x <= position.y && position.y <= group.range.y) objects->SetActiveObjects();
    else objects->SetDisableObjects();
  }
}

void ShopMaskScroll::RemapReferences(const platform::CloneMap& map) {
  shopScrollRect = map.Map(shopScrollRect.get());
  for (ShopMaskObject& group : shopMaskObjects) group.maskObject = map.Map(group.maskObject.get());
}

}  // namespace brisora
