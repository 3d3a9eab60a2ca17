#pragma once
// The registered report targets of a client, called in registration order. Targets added during a
// round are not called in it; targets removed during a round are skipped. A target added with an
// Owner is checked right before each report and dropped unrun, its slot freed, once the owner is
// gone; owner-less targets must stay valid until they are removed.

#include <vector>

#include "platform/core/Owner.h"
#include "platform/rooms/RoomCallbacks.h"

namespace platform::rooms {

class CallbackTargets {
 public:
  void Add(RoomCallbacks* target, Owner owner = {});
  void Remove(RoomCallbacks* target);
  bool Contains(const RoomCallbacks* target) const;

  template <class Fn>
  void Each(Fn&& fn) {
    ++depth_;
    const size_t n = targets_.size();
    for (size_t i = 0; i < n; ++i) {
      Target& t = targets_[i];  // not used after the call: adding may move the list
      if (!t.target) continue;
      if (!t.owner.alive()) {
        t.target = nullptr;
        continue;
      }
      fn(*t.target);
    }
    if (--depth_ == 0) Compact();
  }

 private:
  struct Target {
    RoomCallbacks* target;
    Owner owner;
  };
  void Compact();

  std::vector<Target> targets_;
  int depth_ = 0;
};

}  // namespace platform::rooms
