#pragma once
// Desktop editing: while the left mouse button holds a studio object, the wheel scales it (the
// wheel's delta times the frame time added to its scale) and Q / E turn it by +1.5 / -1.5
// degrees a frame. Moving it is the grab controller's (the mouse is the finger). While it runs the
// wheel does not stand for a pinch (whose synthetic fingers would release the held object).

#include "studio/editing/StudioObjectScaler.h"
#include "studio/objects/StudioObject.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"

namespace brisora {

class StudioObjectSelecter : public platform::Behaviour<StudioObjectSelecter> {
 public:
  StudioObjectSelecter() = default;
  StudioObjectSelecter(const StudioObjectSelecter&) = delete;

  static constexpr float kTurnPerFrame = 1.5f;

  platform::Weak<StudioObject> selectGraffitiObject;
  platform::Weak<StudioObjectScaler> studioObjectScaler;  // scene

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Edit(StudioObject& obj);

  bool wheelPinch_ = true;
};

}  // namespace brisora
