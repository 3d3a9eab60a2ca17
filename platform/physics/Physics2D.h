#pragma once
// 2D physics queries as the game calls them, one world per App: which colliders contain a point
// or overlap an area, filtered by layer, tag and trigger flag, in a stable order (lower world z
// first, then the older collider). Queries see the transforms as they are at the call. Colliders
// and moving bodies join and leave by themselves (OnEnable, OnDisable); bodies step the trigger
// contacts once per fixed step.

#include <span>
#include <vector>

#include "platform/core/App.h"
#include "platform/core/Math.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ContactFilter2D.h"
#include "platform/physics/Shape2D.h"

namespace platform::physics {

class TriggerBody2D;

class Physics2D : public Service {
 public:
  static Physics2D& Instance();
  static Physics2D& Of(App& app);

  // The first collider that contains `point`, or null.
  virtual Collider2D* OverlapPoint(Vector2 point, const ContactFilter2D& filter) = 0;
  // Every collider that contains `point`, into `results` (cleared first); returns how many.
  virtual int OverlapPointAll(Vector2 point, const ContactFilter2D& filter, std::vector<Collider2D*>& results) = 0;
  // Every collider that overlaps `area`, into `results` (cleared first); returns how many.
  virtual int OverlapArea(const Shape2D& area, const ContactFilter2D& filter, std::vector<Collider2D*>& results) = 0;
  // The colliders that overlap `collider`'s area, itself left out: as many as `results` holds,
  // the first in order; returns how many it wrote.
  virtual int OverlapCollider(const Collider2D& collider, const ContactFilter2D& filter,
                              std::span<Collider2D*> results) = 0;

  // Membership, called by the components themselves.
  virtual void Add(Collider2D& collider) = 0;
  virtual void Remove(Collider2D& collider) = 0;
  virtual void AddBody(TriggerBody2D& body) = 0;
  virtual void RemoveBody(TriggerBody2D& body) = 0;
  // Checks the bodies' trigger contacts; every call after the first in one fixed step does nothing.
  virtual void StepTriggers() = 0;
};

}  // namespace platform::physics
