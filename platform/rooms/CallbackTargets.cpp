#include "platform/rooms/CallbackTargets.h"

#include <algorithm>

namespace platform::rooms {

void CallbackTargets::Add(RoomCallbacks* target) {
  if (target && !Contains(target)) targets_.push_back(target);
}

void CallbackTargets::Remove(RoomCallbacks* target) {
  auto it = std::find(targets_.begin(), targets_.end(), target);
  if (it == targets_.end()) return;
  *it = nullptr;
  if (depth_ == 0) Compact();
}

bool CallbackTargets::Contains(const RoomCallbacks* target) const {
  return std::find(targets_.begin(), targets_.end(), target) != targets_.end();
}

void CallbackTargets::Compact() { std::erase(targets_, nullptr); }

}  // namespace platform::rooms
