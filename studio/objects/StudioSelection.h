#pragma once
// The App's channel from a touched studio object to the grab controller above it: an object
// raises `selected` when pressed or spawned, and the grab controller of the scene listens.

#include "platform/core/App.h"
#include "platform/core/Event.h"
#include "platform/core/ServiceRegistry.h"

namespace brisora {

class StudioObject;

class StudioSelection : public platform::Service {
 public:
  static StudioSelection& Of(platform::App& app) { return app.services().GetOrCreate<StudioSelection>(); }

  platform::Event<StudioObject*> selected;
};

}  // namespace brisora
