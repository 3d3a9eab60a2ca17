#pragma once
// The Physics2D of an App: its colliders' world areas, refreshed from their transforms before
// each query and each fixed step's trigger check, a sweep broad phase over them, and the trigger
// contacts of the moving bodies. Refreshing walks every collider once (cheap without rotations),
// then a query looks only at its neighbourhood. Steady queries and trigger steps allocate nothing
// once the buffers have grown.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/physics/Physics2D.h"
#include "platform/physics/SweepBroadPhase.h"
#include "platform/physics/TriggerContacts.h"

namespace platform::physics {

class Physics2DWorld : public Physics2D {
 public:
  explicit Physics2DWorld(App& app);
  Physics2DWorld(const Physics2DWorld&) = delete;
  Physics2DWorld& operator=(const Physics2DWorld&) = delete;
  ~Physics2DWorld() override;

  Collider2D* OverlapPoint(Vector2 point, const ContactFilter2D& filter) override;
  int OverlapPointAll(Vector2 point, const ContactFilter2D& filter, std::vector<Collider2D*>& results) override;
  int OverlapArea(const Shape2D& area, const ContactFilter2D& filter, std::vector<Collider2D*>& results) override;
  int OverlapCollider(const Collider2D& collider, const ContactFilter2D& filter,
                      std::span<Collider2D*> results) override;

  void Add(Collider2D& collider) override;
  void Remove(Collider2D& collider) override;
  void AddBody(TriggerBody2D& body) override;
  void RemoveBody(TriggerBody2D& body) override;
  void StepTriggers() override;

  SweepBroadPhase& broadPhase() { return broad_; }
  size_t contactCount() const { return contacts_.count(); }

 private:
  struct Entry {
    Collider2D* collider;  // null once removed, until the next refresh
    Shape2D shape;
    float z;
  };
  struct Hit {
    float z;
    int64_t id;
    Collider2D* collider;
    bool operator<(const Hit& o) const { return z != o.z ? z < o.z : id < o.id; }
  };

  void Refresh();
  void Compact();
  // Fills hits_ with the colliders that overlap `area` and pass `filter`, in query order.
  void Collect(const Shape2D& area, const ContactFilter2D& filter, const Collider2D* except);
  void FindContacts(TriggerBody2D& body);
  static bool Present(const Component& c) { return !c.life()->destroyed; }

  App& app_;
  std::vector<Entry> entries_;
  std::vector<Bounds2D> boxes_;
  bool holes_ = false, reordered_ = false;
  SweepBroadPhase broad_;
  std::vector<Hit> hits_;
  std::vector<TriggerBody2D*> bodies_;
  std::vector<TriggerContacts::Pair> touching_;
  TriggerContacts contacts_;
  int64_t steppedAtUs_ = -1;
};

}  // namespace platform::physics
