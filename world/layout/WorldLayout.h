#pragma once
// The world's layout as data ("World/WorldLayout"): the walkable grid, the camera's pan bounds, the
// y markers of depth sorting, the colliders, the drawn ground and props, and the places later
// activities use. Parse checks what the readers rely on and fails with a message, never throws;
// Current() reads the file once per App (null, logged, when it is missing or bad).

#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Result.h"
#include "platform/nav/WalkGrid.h"
#include "world/layout/LayoutPlaces.h"

namespace brisora {

class WorldLayout {
 public:
  static constexpr const char* kResource = "World/WorldLayout";
  // The collider layer that a tap never walks to.
  static constexpr int kNoWalkLayer = 8;

  static platform::data::Result<WorldLayout> Parse(std::string_view json);
  // The current App's layout, read on first use.
  static const WorldLayout* Current();

  platform::nav::WalkGrid grid;
  CameraBounds cameraBounds;
  float yTop = 0, yBottom = 0;  // depth markers: the highest and lowest y avatars reach
  platform::Vector2 spawn;
  LayoutRect ground;
  std::vector<LayoutRect> paths;
  std::vector<LayoutCollider> colliders;
  std::vector<LayoutProp> props;
  std::vector<LayoutSeat> seats;
  LayoutStage stage;
  std::vector<LayoutRect> beds;
  std::vector<platform::Vector2> hideSpots;
  std::vector<platform::Vector2> gooseAnchors;
  std::vector<LayoutPath> npcPaths;
  std::vector<LayoutNPC> npcs;
  std::vector<LayoutAmbient> ambient;

  // The path of that name, else null.
  const LayoutPath* FindPath(const std::string& name) const;

  // True when `p` is on a walkable cell.
  bool Walkable(platform::Vector2 p) const;
};

}  // namespace brisora
