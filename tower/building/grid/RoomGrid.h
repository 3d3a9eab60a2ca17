#pragma once
// A room's cell space: cells <-> world through the room's pivots (cell 0 at the room's origin, cell
// gridCount one room side away on each axis), the slabs its wall type gives, and the fit test of a
// box against the boxes already in the room. The edit room also keeps its 3 x gridCount^2 cell
// markers, made once and only recoloured afterwards.

#include <span>
#include <vector>

#include "platform/scene3d/Node3D.h"
#include "tower/building/grid/GridAxis.h"
#include "tower/building/grid/GridCollision.h"
#include "tower/building/grid/WallFlags.h"
#include "tower/core/records/GridCollider.h"

namespace brisora {

class RoomGrid {
 public:
  using Vector3 = platform::Vector3;
  enum class Plane { Floor = 0, LeftWall = 1, RightWall = 2 };

  // `room` is the room's node; one cell is `cellSize` world units.
  RoomGrid(const platform::scene3d::Node3D* room, int gridCount, float cellSize, bool isEditRoom);

  int gridCount() const { return gridCount_; }
  const WallFlags& walls() const { return walls_; }
  void SetWallType(WallType type) { walls_ = WallFlags::Of(type); }
  int GetAxisMinGrid(Axis axis) const { return walls_.AxisMin(axis); }
  GridCollision collision() const { return {walls_, gridCount_}; }

  Vector3 GetGridPos(Vector3 grid) const;
  Vector3 WorldPosToGridPos(Vector3 world) const;
  float gridPosUnit() const { return gridPosUnit_; }
  void InitGridPos();

  // True when `box` does not fit: a wall piece against a missing wall, a floor piece without a
  // floor, or a collision with one of `others`.
  bool IsCollision(const GridCollider& box, bool isWallPiece, std::span<const GridCollider> others) const;

  // Markers (edit room only; other rooms have none and these do nothing).
  int markerCount() const { return static_cast<int>(markers_.size()); }
  GridUnitState Marker(Plane plane, int i, int j) const;
  void SetAllMarkers(GridUnitState state);
  // Colours the markers under `box` on the planes it touches.
  void ColorUnder(const GridCollider& box, bool isWallPiece, GridUnitState state);
  // A selected piece shows the grids it may stand on (the floor for a floor piece, the walls for a
  // wall piece) and, over them, its own cells as fitting or not; no piece switches every marker off.
  void ControlActiveGridUnit(const GridCollider* box, bool isWallPiece, bool fits);
  // Bumped by every marker change, so a view redraws them only when they changed.
  int markerRevision() const { return markerRevision_; }

 private:
  void ColorRange(Plane plane, float a0, float a1, float b0, float b1, GridUnitState state);
  GridUnitState* MarkerAt(Plane plane, int i, int j);

  const platform::scene3d::Node3D* room_;
  int gridCount_;
  float cellSize_;
  WallFlags walls_;
  float gridPosUnit_ = 1, gridPosUnitReciprocal_ = 1;
  std::vector<GridUnitState> markers_;  // plane-major, then i, then j
  int markerRevision_ = 0;
};

}  // namespace brisora
