/*
 * Shows, hides and places the egg; the game object's active flag is the only record of whether it
 * is out, and placing it sets z to 0.
 */
#include "world/activities/goose/GoldenEgg.h"

#include "platform/core/GameObject.h"

namespace brisora {

void GoldenEgg::Show(bool shown) { gameObject()->SetActive(shown); }
bool GoldenEgg::shown() const { return gameObject()->activeSelf(); }
void GoldenEgg::Place(platform::Vector2 p) { transform().set_position({p.x, p.y, 0}); }

platform::Vector2 GoldenEgg::Position() const {
  const platform::Vector3 p = transform().position();
  return {p.x, p.y};
}

}  // namespace brisora
