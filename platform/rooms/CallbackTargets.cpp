#include "platform/rooms/CallbackTargets.h"

#include <algorithm>

namespace platform::rooms {

void CallbackTargets::Add(RoomCallbacks* target, Owner owner) {
  if (!target || Contains(target)) return;
  Remove(target);  // an entry of a gone owner: a new object now lives at that address
  targets_.push_back({target, std::move(owner)});
}

void CallbackTargets::Remove(RoomCallbacks* target) {
  for (Target& t : targets_)
    if (t.target == target) t.target = nullptr;
  if (depth_ == 0) Compact();
}

bool CallbackTargets::Contains(const RoomCallbacks* target) const {
  return std::any_of(targets_.begin(), targets_.end(),
                     [&](const Target& t) { return t.target == target && t.owner.alive(); });
}

void CallbackTargets::Compact() {
  std::erase_if(targets_, [](const Target& t) { return !t.target; });
}

}  // namespace platform::rooms
