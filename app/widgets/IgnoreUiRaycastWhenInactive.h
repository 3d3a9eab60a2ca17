#pragma once
// A UI hit on this object's graphic counts only while the object is active in the hierarchy.

#include "platform/core/Behaviour.h"
#include "platform/ui/ICanvasRaycastFilter.h"

namespace brisora {

class IgnoreUiRaycastWhenInactive : public platform::Behaviour<IgnoreUiRaycastWhenInactive>,
                                    public platform::ui::ICanvasRaycastFilter {
 public:
  bool IsRaycastLocationValid(platform::Vector2 screenPoint) const override;
};

}  // namespace brisora
