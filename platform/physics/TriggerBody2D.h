#pragma once
// Makes its object a moving body: at every fixed step the colliders on its object are checked
// against the others (those on layers in `layerMask`), and a contact in which at least one side
// is a trigger reports OnTriggerEnter2D when it begins and OnTriggerExit2D when it ends, to the
// TriggerReceiver2D components of both colliders' objects, once each. A contact also ends when a
// collider leaves the world or the body stops (disabled, deactivated, destroyed).

#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/physics/ContactFilter2D.h"

namespace platform::physics {

class Physics2D;

class TriggerBody2D : public Behaviour<TriggerBody2D> {
 public:
  TriggerBody2D() = default;
  TriggerBody2D(const TriggerBody2D& o);  // the settings; a copy joins the world on its own

  uint32_t layerMask() const { return layerMask_; }
  void set_layerMask(uint32_t mask) { layerMask_ = mask; }

  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

 private:
  friend class Physics2DWorld;
  uint32_t layerMask_ = kAllLayers;
  Physics2D* world_ = nullptr;
};

}  // namespace platform::physics
