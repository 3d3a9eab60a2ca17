/*
 * Turns the selection event into a grab: SetDetectObject stores the pointer's offset and hands the
 * object to the scaler, then Update moves it until the button is up.
 */
#include "studio/editing/StudioObjectUIMouse.h"

#include "studio/objects/StudioSelection.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"

namespace brisora {

void StudioObjectUIMouse::Awake() {
  selected_ = StudioSelection::Of(app()).selected.Subscribe(this, [this](StudioObject* obj) { SetDetectObject(obj); });
}

void StudioObjectUIMouse::SetDetectObject(StudioObject* obj) {
  if (!obj || !gameObject()->activeInHierarchy()) return;
  detectedObject = obj;
  const platform::Vector2 pointer = platform::input::Input::Of(app()).mousePosition();
  const platform::Vector3 at = obj->transform().position();
  // Pointer (120, 80) on an object at (100, 50) stores (20, 30); moving the pointer to (150, 90)
  // then puts the object at (130, 60).
  objectDistance = {pointer.x - at.x, pointer.y - at.y};
  if (StudioObjectScaler* scaler = graffitiObjectScaler.get()) scaler->SetTarget(obj, obj->raycastedRectTransform.get());
}

void StudioObjectUIMouse::Update() {
  StudioObject* obj = detectedObject.get();
  if (!obj) return;
  const platform::input::Input& in = platform::input::Input::Of(app());
  // The second test also ends a grab that began with no button down.
  if (in.GetMouseButtonUp(0) || !in.GetMouseButton(0)) {
    isDrag = false;
    detectedObject.Reset();
    return;
  }
  const platform::Vector2 pointer = in.mousePosition();
  obj->transform().set_position({pointer.x - objectDistance.x, pointer.y - objectDistance.y, 0});
  isDrag = true;
}

}  // namespace brisora
