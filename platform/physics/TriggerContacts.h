#pragma once
// The trigger contacts between pairs of colliders and the calls they make: OnTriggerEnter2D when
// a pair starts touching, OnTriggerExit2D when it stops or one of its colliders leaves the world,
// to the receivers on each collider's object, once each. A receiver may disable or destroy
// colliders while it is called: a contact that ends that way exits at once for the sides that
// heard it enter, and no call ever reaches a collider that is gone.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Weak.h"
#include "platform/physics/Collider2D.h"

namespace platform::physics {

class TriggerContacts {
 public:
  // Two colliders, the older (lower instance id) first. Compared by id alone, so that a pair
  // whose collider is gone still compares safely.
  struct Pair {
    Collider2D* a;
    Collider2D* b;
    int64_t aId, bId;
    static Pair Of(Collider2D* x, Collider2D* y);
    bool operator<(const Pair& o) const { return aId != o.aId ? aId < o.aId : bId < o.bId; }
    bool operator==(const Pair& o) const { return aId == o.aId && bId == o.bId; }
  };

  // The pairs touching now (any order, repeats allowed; sorted in place): calls exits for the
  // contacts that ended, then enters for the new ones.
  void Update(std::vector<Pair>& touching);
  // Ends the contacts of `collider` that `keep` does not keep (given the collider on the other
  // side), with their exit calls.
  void Forget(const Collider2D& collider, const std::function<bool(const Collider2D& other)>& keep = {});
  size_t count() const { return contacts_.size(); }

 private:
  struct Contact {
    Pair pair;
    Weak<Collider2D> a, b;
    bool toldA = false, toldB = false, leaving = false;
  };
  struct Change {
    Pair pair;
    bool enter;
  };

  Contact* Find(const Pair& pair);
  void Enter(const Pair& pair);
  void Exit(const Pair& pair);
  static void Exit(const Contact& ended);
  static void Tell(const Weak<Collider2D>& to, const Weak<Collider2D>& other, bool enter);

  std::vector<Contact> contacts_, merged_;  // sorted by pair
  std::vector<Change> changes_;
};

}  // namespace platform::physics
