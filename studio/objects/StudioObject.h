#pragma once
// A placed object of a studio picture (sticker, speech bubble, frame or avatar image). It lives in
// a fixed pool: inactive under its pool container while free, active under that container's parent
// (the drawing layer, ordered by sibling position) while in the picture. A press selects it: it
// comes to the front and the grab controller takes it (through StudioSelection).

#include <memory>

#include "studio/records/StudioObjectData.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Weak.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/RectTransform.h"

namespace brisora {

class StudioObject : public platform::Behaviour<StudioObject>, public platform::ui::IPointerDownHandler {
 public:
  StudioObject() = default;
  StudioObject(const StudioObject&) = delete;
  // Raised when the object leaves the picture, then cleared.
  platform::Event<> DisableEvent;
  platform::Weak<platform::GameObject> originParent;
  platform::Weak<platform::ui::RectTransform> raycastedRectTransform;  // scene

  void OnPointerDown(platform::ui::PointerEventData& eventData) override;
  virtual void OnSelect();
  virtual void Flip();
  virtual void SetData(const StudioObjectData& data);
  virtual StudioObjectData GetData() const;

  // Into the picture: under the pool container's parent at its origin, switched on.
  void SetActive();
  // Back to the pool: scale 1 and no turn, switched off; the position stays.
  void SetDisable();
  bool InPicture() const;

  uint64_t AddDisableListener(platform::Owner owner, std::function<void()> listener);
  void RemoveDisableListener(uint64_t id) { DisableEvent.Remove(id); }

  // The object's z turn in degrees, [0, 360).
  float ZAngle() const;
  void SetZAngle(float degrees);
  platform::Vector2 RectSize() const;
};

}  // namespace brisora
