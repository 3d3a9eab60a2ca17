/*
 * Looks up the physics world among an App's services, with a factory that makes a Physics2DWorld
 * when needed.
 */
#include "platform/physics/Physics2D.h"

#include "platform/physics/Physics2DWorld.h"

namespace platform::physics {

Physics2D& Physics2D::Instance() { return Of(App::Current()); }

Physics2D& Physics2D::Of(App& app) {
  return app.services().GetOrCreate<Physics2D>([&app] { return std::make_unique<Physics2DWorld>(app); });
}

}  // namespace platform::physics
