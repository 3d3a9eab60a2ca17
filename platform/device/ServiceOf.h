#pragma once
// Per-App facility lookup: the service registered under the interface type, made as the simulated
// implementation on first use, and the simulation behind it for scripting.

#include <memory>

#include "platform/core/App.h"

namespace platform::device {

template <class Interface, class Impl>
Interface& ServiceOf(App& app) {
  return app.services().GetOrCreate<Interface>([&app] { return std::make_unique<Impl>(app); });
}

// Throws std::bad_cast when a test replaced the facility with another implementation.
template <class Impl, class Interface>
Impl& SimOf(App& app) {
  return dynamic_cast<Impl&>(ServiceOf<Interface, Impl>(app));
}

}  // namespace platform::device
