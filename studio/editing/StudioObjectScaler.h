#pragma once
// The selection frame of the studio: it sits on the selected object (its position each frame, its
// size and turn when selected or handled) with one handle at the object's visual bottom-right
// corner. Dragging the handle turns the object so that that corner points at the finger (snapping
// back to a right angle within 5 degrees past it) and scales it so that the corner stays under the
// finger, the y scale kept within [minScale, maxScale]. It also deletes, mirrors and moves the
// selected object one layer. One per scene; TargetGraffitiObject() reads the current App's.

#include "studio/editing/StudioObjectScalerHandle.h"
#include "studio/objects/StudioObject.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"
#include "platform/ui/RectTransform.h"

namespace brisora {

class StudioObjectScaler : public platform::Behaviour<StudioObjectScaler> {
 public:
  StudioObjectScaler() = default;
  StudioObjectScaler(const StudioObjectScaler&) = delete;

  static constexpr float kSnapDegrees = 5;

  platform::Weak<platform::ui::RectTransform> targetRectTransform;
  platform::Weak<platform::ui::RectTransform> scalerRect;    // scene
  platform::Weak<StudioObjectScalerHandle> handle;           // scene
  float minScale = 0.75f;
  float maxScale = 5;
  platform::Event<StudioObject*> ConnectTargetEvent;
  platform::Event<> DisconnectTargetEvent;

  static StudioObjectScaler* Instance();
  // The selected object of the current App's frame, or null.
  static StudioObject* TargetGraffitiObject();
  StudioObject* Target() const { return target_.get(); }
  platform::ui::RectTransform* TargetRectTransform() const { return targetRectTransform.get(); }

  void SetTarget(StudioObject* obj, platform::ui::RectTransform* rect);
  void DisableTarget();
  void SetHandle(platform::Vector2 bottomRight);
  void SetDisable();
  void Flip();
  void SetLayerFront();
  void SetLayerBack();
  // Size, turn and handle again from the target (after a change made elsewhere).
  void Refresh();

  // The snap of a z angle in [0, 360): within kSnapDegrees past a multiple of 90, that multiple.
  static float SnapAngle(float degrees);

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void CarculatingRect();
  void SetHandlePositionForce();
  void RotateFix();
  void GetAfterDistance(platform::Vector2 handlePos);

  platform::Weak<StudioObject> target_;
  platform::Weak<StudioObject> listened_;
  uint64_t listenerId_ = 0;
  platform::SubscriptionSet handleDrag_;
};

}  // namespace brisora
