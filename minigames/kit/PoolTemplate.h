#pragma once
// A pool over objects made beforehand: Pooling() gives the first one that is not in use (in array
// order), or null when all are. It neither activates what it gives nor grows; the caller puts the
// object to use, and an object that leaves use is back in the pool. T tells whether it is in use
// through `activeSelf()`.

#include <vector>

namespace brisora {

template <class T>
class PoolTemplate {
 public:
  std::vector<T*> poolObject;  // scene

  const std::vector<T*>& PoolObject() const { return poolObject; }

  T* Pooling() const {
    for (T* object : poolObject)
      if (object && !object->activeSelf()) return object;
    return nullptr;
  }
};

}  // namespace brisora
