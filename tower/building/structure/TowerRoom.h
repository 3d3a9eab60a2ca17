#pragma once
// A room of the tower (or the edit room): its node, grid and furniture, laid from a RoomData one
// piece per Tick, then turned to face its side. Pieces removed by ClearRoom disappear together and
// each posts REMOVE_ITEM_IN_ROOM when its 0.4 s disappearance ends.

#include <functional>
#include <vector>

#include "platform/scene3d/Node3D.h"
#include "tower/building/furniture/FurnitureCatalog.h"
#include "tower/building/furniture/FurniturePiece.h"
#include "tower/building/grid/RoomGrid.h"
#include "tower/core/records/RoomData.h"

namespace brisora {

class TowerRoom {
 public:
  static constexpr int kGridCount = 15;
  static constexpr float kRemoveSeconds = 0.4f;

  TowerRoom(const platform::scene3d::Node3D* parent, const FurnitureCatalog& catalog, bool isEditRoom);

  // Clears the room and starts laying `room`; `done` runs when the room is turned and shown.
  void Init(const RoomData& room, bool isAdjustRotation = true, std::function<void()> done = {});
  // One frame: lays the next piece, runs the disappearances; true when what is drawn changed.
  bool Tick(float dt);
  bool isLaying() const { return laying_ >= 0; }
  bool visible() const { return visible_ && !hidden_; }
  // Hidden while a structure edit previews its cell.
  void set_hidden(bool hidden) { hidden_ = hidden; }

  platform::scene3d::Node3D& node() { return node_; }
  const platform::scene3d::Node3D& node() const { return node_; }
  RoomGrid& grid() { return grid_; }
  const RoomGrid& grid() const { return grid_; }
  const RoomData& settingRoomData() const { return setting_; }
  std::vector<FurniturePiece>& items() { return items_; }
  const std::vector<FurniturePiece>& items() const { return items_; }

  // Adds a piece when it fits (false and nothing added otherwise).
  bool TryAdd(const FurniturePiece& piece);
  bool Fits(const FurniturePiece& piece, int skipIndex = -1) const;
  // A new piece from the furniture list, started at its kind's start cell and snapped onto its
  // floor or wall (it may not fit yet); none when the room has no floor or wall for its kind.
  FurniturePiece* CreateNew(const FurnitureEntry& entry);
  // Removes a piece with its 0.4 s disappearance, reported when it has gone.
  void Remove(int index);
  // Removes a piece at once and reports it.
  void RemoveNow(int index);
  void ClearRoomItem();
  void ClearRoom();  // every piece disappears, each reported when gone
  int removing() const { return static_cast<int>(removing_.size()); }
  RoomData GetNowRoomData() const;
  // Counts the changes of the room's contents (laying, adding, removing), for views that keep
  // what they worked out from them.
  int revision() const { return revision_; }

 private:
  struct Removal {
    int id;
    float left;
  };
  void LayNext();

  const FurnitureCatalog* catalog_;
  platform::scene3d::Node3D node_;
  RoomGrid grid_;
  bool isEditRoom_;
  RoomData setting_;
  std::vector<FurniturePiece> items_;
  mutable std::vector<GridCollider> others_;  // reused by Fits
  std::vector<Removal> removing_;
  int laying_ = -1;
  bool adjustRotation_ = true;
  bool visible_ = false;
  bool hidden_ = false;
  int revision_ = 0;
  std::function<void()> done_;
};

}  // namespace brisora
