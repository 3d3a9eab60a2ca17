/*
 * Hands out and takes back objects by their own active flag, skipping entries whose object is
 * gone.
 */
#include "studio/objects/StudioObjectPool.h"

#include "platform/core/GameObject.h"

namespace brisora {

// Does not reserve the result: until the caller activates it, another call returns the same
// object.
StudioObject* StudioObjectPool::GetPool() const {
  for (const auto& weak : pool)
    if (StudioObject* obj = weak.get(); obj && !obj->gameObject()->activeSelf()) return obj;
  return nullptr;
}

void StudioObjectPool::AllDisable() {
  for (const auto& weak : pool)
    if (StudioObject* obj = weak.get(); obj && obj->gameObject()->activeSelf()) obj->SetDisable();
}

int StudioObjectPool::ActiveCount() const {
  int n = 0;
  for (const auto& weak : pool)
    if (StudioObject* obj = weak.get(); obj && obj->gameObject()->activeSelf()) ++n;
  return n;
}

}  // namespace brisora
