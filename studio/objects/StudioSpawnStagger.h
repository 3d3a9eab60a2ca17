#pragma once
// The offset counter every studio spawner shares: a new object lands 10 k units right of and 10 k
// below the drawing layer's origin for counter value k, and k runs 0..10 and wraps. One per App,
// kept across scene loads.

#include "platform/core/App.h"
#include "platform/core/ServiceRegistry.h"

namespace brisora {

class StudioSpawnStagger : public platform::Service {
 public:
  static constexpr int kMax = 10;
  static constexpr float kStep = 10;

  static StudioSpawnStagger& Of(platform::App& app) { return app.services().GetOrCreate<StudioSpawnStagger>(); }

  int addPosStack = 0;

  void Advance() { addPosStack = addPosStack + 1 > kMax ? 0 : addPosStack + 1; }
};

}  // namespace brisora
