#pragma once
// One pointer's state as the event system sees it: positions, what it pressed, drags and hovers.

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Weak.h"

namespace platform::ui {

class PointerEventData {
 public:
  int pointerId = 0;
  Vector2 position, delta, pressPosition, scrollDelta;
  bool dragging = false;
  bool eligibleForClick = false;
  bool useDragThreshold = true;
  int clickCount = 0;

  GameObject* pointerEnter() const { return enter_.get(); }
  void set_pointerEnter(GameObject* g) { enter_.Reset(g); }
  GameObject* pointerPress() const { return press_.get(); }
  void set_pointerPress(GameObject* g) { press_.Reset(g); }
  GameObject* rawPointerPress() const { return rawPress_.get(); }
  void set_rawPointerPress(GameObject* g) { rawPress_.Reset(g); }
  GameObject* pointerDrag() const { return drag_.get(); }
  void set_pointerDrag(GameObject* g) { drag_.Reset(g); }
  // The topmost object under the pointer this frame.
  GameObject* pointerCurrentRaycast() const { return current_.get(); }
  void set_pointerCurrentRaycast(GameObject* g) { current_.Reset(g); }

  bool used() const { return used_; }
  void Use() { used_ = true; }
  void Reset() { used_ = false; }

 private:
  Weak<GameObject> enter_, press_, rawPress_, drag_, current_;
  bool used_ = false;
};

}  // namespace platform::ui
