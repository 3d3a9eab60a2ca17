/*
 * Turns the grid's marker states into thin boxes, from a cache of tile shapes in the room's local
 * units. Add calls Make when the grid size no longer fits the cache and Place when the tiles are
 * unplaced or the wall flags have changed. It then puts a box into the batch for each marker to be
 * shown, coloured by its state. The cache and the loops in Add must use the same index, plane
 * first, then i, then j.
 */
#include "tower/building/view/MarkerBoxes.h"

namespace brisora {

namespace {

// With an inset of 0.08 a tile covers 0.08 to 0.92 of its cell, which leaves a gap of 0.16 between
// neighbours.
constexpr float kInset = 0.08f, kThin = 0.03f;

bool Same(const WallFlags& a, const WallFlags& b) {
  return a.right == b.right && a.left == b.left && a.bottom == b.bottom && a.impossible == b.impossible;
}

}  // namespace

void MarkerBoxes::Make(int gridCount) {
  tiles_.assign(3 * gridCount * gridCount, {});
  // The new tiles are still empty boxes, so Place has to run before they are used.
  placed_ = false;
  ++made_;
}

void MarkerBoxes::Place(const TowerRoom& room) {
  const RoomGrid& grid = room.grid();
  const int n = grid.gridCount();
  const WallFlags& w = grid.walls();
  const float g = static_cast<float>(n);
  const float y = static_cast<float>(grid.GetAxisMinGrid(Axis::Y));
  // With the impossible flag set, both wall planes move to the far side of the grid at n; the
  // floor plane keeps its height.
  const float z = w.impossible ? g : static_cast<float>(grid.GetAxisMinGrid(Axis::Z));
  const float x = w.impossible ? g : static_cast<float>(grid.GetAxisMinGrid(Axis::X));
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      const float a = static_cast<float>(i) + kInset, b = static_cast<float>(j) + kInset, s = 1 - 2 * kInset;
      tiles_[(0 * n + i) * n + j] = {{a, y, b}, {a + s, y + kThin, b + s}};  // floor (i, 0, j)
      // In a grid of 10, the left wall's tile for i = 2, j = 3 has index (10 + 2) * 10 + 3 = 123.
      tiles_[(1 * n + i) * n + j] = {{a, b, z}, {a + s, b + s, z + kThin}};  // left wall (i, j, 0)
      tiles_[(2 * n + i) * n + j] = {{x, b, a}, {x + kThin, b + s, a + s}};  // right wall (0, j, i)
    }
  placedFor_ = w;
  placed_ = true;
}

void MarkerBoxes::Add(const TowerRoom& room, platform::scene3d::BoxBatch& batch, int priority, const Look& look) {
  const RoomGrid& grid = room.grid();
  if (grid.markerCount() == 0 || !room.visible()) return;
  const int n = grid.gridCount();
  if (static_cast<int>(tiles_.size()) != 3 * n * n) Make(n);
  // The flags alone are not enough: after Make they may equal placedFor_ although no tile has been
  // placed.
  if (!placed_ || !Same(placedFor_, grid.walls())) Place(room);
  const platform::Matrix4 world = room.node().WorldMatrix();
  // The room's centre, the same point RoomBoxes gives its boxes, so the markers differ from those
  // in priority and not in anchor.
  const platform::Vector3 anchor = world.MultiplyPoint({n * 0.5f, n * 0.5f, n * 0.5f});
  // cells inside a slab are hidden by it; drawn in painter's order they would show on it
  const int xmin = grid.GetAxisMinGrid(Axis::X), ymin = grid.GetAxisMinGrid(Axis::Y), zmin = grid.GetAxisMinGrid(Axis::Z);
  // With a least y of 1, both wall planes start at j = 1 and leave out the row inside the floor
  // slab.
  const int low[3][2] = {{xmin, zmin}, {xmin, ymin}, {zmin, ymin}};  // per plane: the least i and j shown
  for (int p = 0; p < 3; ++p)
    for (int i = low[p][0]; i < n; ++i)
      for (int j = low[p][1]; j < n; ++j) {
        const GridUnitState state = grid.Marker(static_cast<RoomGrid::Plane>(p), i, j);
        if (state == GridUnitState::Inactive) continue;
        platform::scene3d::Box3D& b = batch.Add();
        b.world = world;
        b.local = tiles_[(p * n + i) * n + j];
        b.sortAnchor = anchor;
        b.priority = priority;
        const platform::render::Color32 c =
            state == GridUnitState::Possible ? look.possible : state == GridUnitState::Impossible ? look.impossible : look.general;
        for (auto& f : b.faces) f = c;
      }
}

}  // namespace brisora
