#pragma once
// Lifts the world's standing pictures (trees, lamps, rocks, seats) over the avatars while a moving
// object stands behind one: avatars draw on sorting layers above the ground's, so a picture left on
// the ground layer could never hide them. Checked every late update against YSortManager's moving
// objects; nothing is allocated per frame once the pictures are listed.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Weak.h"

namespace platform::render {
class SpriteRenderer;
}

namespace brisora {

class YSort;

class WorldArtOccluder : public platform::Behaviour<WorldArtOccluder> {
 public:
  static constexpr const char* kLiftedLayer = "CHARACTER_ACCESORRY";
  static constexpr int kLiftedOrder = 500;  // over every avatar part, under the avatars' icons
  static constexpr float kAvatarHalfWidth = 0.5f;

  // An object whose foot is above `sortY` and inside the picture's area stands behind it.
  void Add(platform::render::SpriteRenderer& picture, float sortY);
  int liftedCount() const;

  void LateUpdate() override;

 private:
  struct Entry {
    platform::Weak<platform::render::SpriteRenderer> picture;
    float sortY = 0;
    platform::Rect area;
    int order = 0;
    bool lifted = false;
  };
  static bool Behind(const Entry& e, const std::vector<platform::Weak<YSort>>& movers);
  static void Lift(Entry& e, bool lifted);

  std::vector<Entry> entries_;
};

}  // namespace brisora
