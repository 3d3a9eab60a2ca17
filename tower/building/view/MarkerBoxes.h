#pragma once
// The edit room's cell markers as thin tiles over its floor and walls: one box per marker, made
// once (3 x gridCount^2) and afterwards only moved to the room's slabs and recoloured by the
// marker's state; switched-off markers and those of cells inside a slab are left out of the batch.

#include <vector>

#include "platform/scene3d/BoxBatch.h"
#include "tower/building/structure/TowerRoom.h"

namespace brisora {

class MarkerBoxes {
 public:
  struct Look {
    platform::render::Color32 general{255, 255, 255, 70};
    platform::render::Color32 possible{40, 220, 90, 140};
    platform::render::Color32 impossible{235, 50, 50, 150};
  };

  void Add(const TowerRoom& room, platform::scene3d::BoxBatch& batch, int priority, const Look& look);
  int made() const { return made_; }
  int tiles() const { return static_cast<int>(tiles_.size()); }

 private:
  void Make(int gridCount);
  void Place(const TowerRoom& room);

  std::vector<platform::scene3d::Aabb> tiles_;  // plane-major like the grid's markers
  WallFlags placedFor_;
  bool placed_ = false;
  int made_ = 0;
};

}  // namespace brisora
