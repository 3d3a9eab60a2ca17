/*
 * Stacks the active banners from the top down and sizes the stack to fit, at start and at each
 * event from a banner.
 */
#include "shop/package/FeaturedOfferSizeFilter.h"

#include "platform/core/GameObject.h"
#include "platform/ui/LayoutRebuilder.h"
#include "shop/package/FeaturedOfferSizeObject.h"

namespace brisora {

void FeaturedOfferSizeFilter::Start() {
  for (const auto& slot : offerImages)
    if (FeaturedOfferSizeObject* banner = slot.get()) shown_.Add(banner->OnActiveEvent.Subscribe(this, [this] { Resize(); }));
  Resize();
}

void FeaturedOfferSizeFilter::Resize() {
  platform::ui::RectTransform* stack = filtterTarget.get();
  if (!stack) return;
  // y runs downwards as a negative offset. Heights 200 and 300 put the middles at -150 and -515
  // and leave y at -780, so the stack becomes 120 + 780 = 900 high.
  float y = -topSpan;
  for (const auto& slot : offerImages) {
    FeaturedOfferSizeObject* banner = slot.get();
    // A hidden banner takes no height and no gap.
    if (!banner || !banner->gameObject()->activeSelf()) continue;
    platform::ui::RectTransform* rect = banner->RectTransform();
    const float h = rect->sizeDelta().y;
    y -= h / 2;
    rect->set_anchoredPosition({0, y});
    y -= h / 2 + span;
  }
  stack->set_sizeDelta({stack->sizeDelta().x, bottomSpan - y});
  if (platform::ui::RectTransform* content = targetContent.get()) platform::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
}

void FeaturedOfferSizeFilter::RemapReferences(const platform::CloneMap& map) {
  filtterTarget = map.Map(filtterTarget.get());
  targetContent = map.Map(targetContent.get());
  for (auto& banner : offerImages) banner = map.Map(banner.get());
}

}  // namespace brisora
