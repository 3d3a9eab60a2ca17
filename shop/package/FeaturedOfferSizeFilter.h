#pragma once
// The stack of offer banners: the shown ones top-down from 50 below the top, 115 apart, and the
// stack as tall as they need plus 120 at the bottom (n banners of heights h: 50 + Σh + 115 n +
// 120). It lays out again whenever a banner is shown or hidden, and then the page around it.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"
#include "platform/ui/RectTransform.h"

namespace brisora {

class FeaturedOfferSizeObject;

class FeaturedOfferSizeFilter : public platform::Behaviour<FeaturedOfferSizeFilter> {
 public:
  static constexpr float topSpan = 50, bottomSpan = 120, span = 115;

  FeaturedOfferSizeFilter() = default;
  FeaturedOfferSizeFilter(const FeaturedOfferSizeFilter& o)
      : Behaviour(o), filtterTarget(o.filtterTarget), targetContent(o.targetContent), offerImages(o.offerImages) {}

  platform::Weak<platform::ui::RectTransform> filtterTarget;  // scene: the stack (pivot at its top)
  platform::Weak<platform::ui::RectTransform> targetContent;  // scene: the page laid out around it
  std::vector<platform::Weak<FeaturedOfferSizeObject>> offerImages;  // scene: the banners, in order

  void Resize();

  void Start() override;
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  platform::SubscriptionSet shown_;
};

}  // namespace brisora
