#pragma once
// The registered report targets of a client, called in registration order. Targets added during a
// round are not called in it; targets removed during a round are skipped.

#include <vector>

#include "platform/rooms/RoomCallbacks.h"

namespace platform::rooms {

class CallbackTargets {
 public:
  void Add(RoomCallbacks* target);
  void Remove(RoomCallbacks* target);
  bool Contains(const RoomCallbacks* target) const;

  template <class Fn>
  void Each(Fn&& fn) {
    ++depth_;
    const size_t n = targets_.size();
    for (size_t i = 0; i < n; ++i)
      if (RoomCallbacks* t = targets_[i]) fn(*t);
    if (--depth_ == 0) Compact();
  }

 private:
  void Compact();

  std::vector<RoomCallbacks*> targets_;
  int depth_ = 0;
};

}  // namespace platform::rooms
