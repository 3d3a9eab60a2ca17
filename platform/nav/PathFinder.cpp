/*
 * Looks up an App's path finder among its services, supplying a factory that builds a
 * GridPathFinder for it.
 */
#include "platform/nav/PathFinder.h"

#include "platform/nav/GridPathFinder.h"

namespace platform::nav {

PathFinder& PathFinder::Instance() { return Of(App::Current()); }

PathFinder& PathFinder::Of(App& app) {
  return app.services().GetOrCreate<PathFinder>([&app] { return std::make_unique<GridPathFinder>(app); });
}

}  // namespace platform::nav
