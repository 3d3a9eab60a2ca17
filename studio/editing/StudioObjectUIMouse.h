#pragma once
// The studio's grab controller: a pressed (or newly placed) object is grabbed and selected; while
// the primary pointer stays down the object follows it, keeping the offset of the grab; the
// release ends the grab and keeps the selection. Refused while its own object is switched off.

#include "studio/editing/StudioObjectScaler.h"
#include "studio/objects/StudioObject.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"

namespace brisora {

class StudioObjectUIMouse : public platform::Behaviour<StudioObjectUIMouse> {
 public:
  StudioObjectUIMouse() = default;
  StudioObjectUIMouse(const StudioObjectUIMouse&) = delete;

  platform::Weak<StudioObject> detectedObject;
  platform::Vector2 objectDistance;
  platform::Weak<StudioObjectScaler> graffitiObjectScaler;  // scene
  bool isDrag = false;

  bool IsDrag() const { return isDrag; }
  void SetDetectObject(StudioObject* obj);

  void Awake() override;
  void Update() override;

 private:
  platform::Subscription selected_;
};

}  // namespace brisora
