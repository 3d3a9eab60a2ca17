#pragma once
// Implemented by components that hear trigger contacts of their object's colliders (see
// TriggerBody2D): `other` is the collider on the other side. Only enabled components on active
// objects are called, on the App's loop, during a fixed step or when a collider leaves the world
// (disabled, deactivated or destroyed: `other` still exists during the call).

namespace platform::physics {

class Collider2D;

class TriggerReceiver2D {
 public:
  virtual ~TriggerReceiver2D() = default;
  virtual void OnTriggerEnter2D(Collider2D& other) {}
  virtual void OnTriggerExit2D(Collider2D& other) {}
};

}  // namespace platform::physics
