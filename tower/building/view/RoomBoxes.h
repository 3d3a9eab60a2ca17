#pragma once
// Adds a room to a box batch: its floor and wall slabs one cell thick, its furniture as boxes of
// catalogue size, the shadows the projector worked out for it,
// and an outline on the selected piece (green when it fits, red when not). Furniture boxes carry
// the tag `tagBase + index`.

#include <vector>

#include "platform/core/Math.h"
#include "platform/scene3d/BoxBatch.h"
#include "tower/building/structure/TowerRoom.h"

namespace brisora {

class RoomBoxes {
 public:
  // Draw order among the boxes of one room.
  // A slab seen from outside the room comes last: everything of the room lies behind it.
  static constexpr int kSlab = 0, kShadow = 1, kMarker = 2, kPiece = 3, kSlabOutside = 4;
  struct Look {
    platform::Color floor{0.93f, 0.85f, 0.72f, 1};
    platform::Color wall{0.80f, 0.86f, 0.93f, 1};
    platform::Color shadow{0.15f, 0.12f, 0.25f, 0.28f};
    // Multiplies every box's face colours, by platform::scene3d::BoxFace (the sky's light).
    platform::Color faceTint[6] = {platform::Color::White(), platform::Color::White(), platform::Color::White(),
                                   platform::Color::White(), platform::Color::White(), platform::Color::White()};
  };
  struct Selection {
    int index = -1;
    bool fits = true;
    bool wallOutline = false;  // the shell outlined (a structure edit's preview)
    float scale = 1;           // the selected piece's scale about its footprint's centre
  };

  // `shadows`: the room's shadow footprints as the projector last worked them out (none: no shadows).
  static void Add(const TowerRoom& room, platform::scene3d::BoxBatch& batch, int tagBase, const Look& look,
                  Selection selection, const std::vector<platform::scene3d::Aabb>* shadows = nullptr);
  // Shaded faces of a flat colour: top full, sides and front darker, as if lit from above.
  static void Shade(platform::scene3d::Box3D& box, platform::Color c);
};

}  // namespace brisora
