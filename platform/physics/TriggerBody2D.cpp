/*
 * Joins the app's physics world on enable, leaves it on disable, and asks it to step triggers
 * every fixed update; a copy starts with no world.
 */
#include "platform/physics/TriggerBody2D.h"

#include "platform/physics/Physics2D.h"

namespace platform::physics {

TriggerBody2D::TriggerBody2D(const TriggerBody2D& o) : Behaviour<TriggerBody2D>(o), layerMask_(o.layerMask_) {}

void TriggerBody2D::OnEnable() {
  world_ = &Physics2D::Of(app());
  world_->AddBody(*this);
}

void TriggerBody2D::OnDisable() {
  if (Physics2D* world = world_) world->RemoveBody(*this);
  world_ = nullptr;
}

void TriggerBody2D::FixedUpdate() {
  if (world_) world_->StepTriggers();
}

}  // namespace platform::physics
