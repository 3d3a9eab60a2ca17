#pragma once
// Copying an object does not copy its particle systems (they are not copyable components), so
// effect copies get fresh systems with the template's settings, object by object.

#include "platform/core/GameObject.h"

namespace brisora {

class ParticleSystemCopier {
 public:
  // Adds to each object of `to` the particle systems its counterpart in `from` has and it lacks;
  // the two trees have the same shape (a copy and its original).
  static void CopyMissing(const platform::GameObject& from, platform::GameObject& to);
};

}  // namespace brisora
