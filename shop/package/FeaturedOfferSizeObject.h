#pragma once
// One banner of the offer stack: reports when it is shown or hidden, so the stack re-lays out.

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/ui/RectTransform.h"

namespace brisora {

class FeaturedOfferSizeObject : public platform::Behaviour<FeaturedOfferSizeObject> {
 public:
  platform::Event<> OnActiveEvent;

  platform::ui::RectTransform* RectTransform() { return gameObject()->GetComponent<platform::ui::RectTransform>(); }

  void OnEnable() override { OnActiveEvent.Invoke(); }
  void OnDisable() override { OnActiveEvent.Invoke(); }
};

}  // namespace brisora
