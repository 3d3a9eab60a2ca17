#pragma once
// A fixed set of studio objects of one kind, made with the scene; an object is free while its own
// active flag is off. Nothing is created or destroyed while the scene runs.

#include <vector>

#include "studio/objects/StudioObject.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"

namespace brisora {

class StudioObjectPool : public platform::Behaviour<StudioObjectPool> {
 public:
  StudioObjectPool() = default;
  StudioObjectPool(const StudioObjectPool&) = delete;
  std::vector<platform::Weak<StudioObject>> pool;  // scene

  const std::vector<platform::Weak<StudioObject>>& Pool() const { return pool; }
  // The first free object in pool order, or null.
  StudioObject* GetPool() const;
  // Returns every object in the picture to the pool, in pool order.
  void AllDisable();
  int ActiveCount() const;
};

}  // namespace brisora
