#pragma once
// The tower: its floors built from the player's TowerData and its quarter turns. A turn runs 0.7 s
// with an out-back ease along the shorter arc; a turn asked for during one is ignored. The side
// facing the player, nowShowGridX, wraps 3 -> 0 and 0 -> 3.

#include <map>
#include <functional>
#include <memory>

#include "platform/scene3d/Node3D.h"
#include "tower/building/structure/TowerFloor.h"
#include "tower/core/records/TowerData.h"

namespace brisora {

class TowerStack {
 public:
  static constexpr float kTurnSeconds = 0.7f;

  explicit TowerStack(const FurnitureCatalog& catalog) : catalog_(&catalog) {}

  void Init(const TowerData& tower);
  TowerFloor& CreateFloor(const FloorData& floor);
  // A new room; with `isNewFloor` its floor is made first and CREATE_NEW_FLOOR is posted.
  void CreateRoom(const RoomData& room, bool isNewFloor);
  void UpdateRoom(const RoomData& room);
  TowerRoom* GetGridController(int gridX, int gridY);
  const std::map<int, std::unique_ptr<TowerFloor>>& floors() const { return floors_; }

  // Structure edits of one cell: the cell's room is hidden while a preview stands there (a wall
  // shell of the chosen type, or a model room); completing stores the preview as the cell's room in
  // `record` (a new floor when the cell is above the top), then builds it; the replaced room's
  // furniture is taken down through `takenDown` (catalogue id, once per piece). Cancelling shows
  // the room again.
  void EditWall(int gridX, int gridY);
  void ChangeWall(WallType type);
  void EditModelRoom(int gridX, int gridY, const RoomData& model);
  void ChangeModelRoom(const RoomData& model);
  void CancelEditWall();
  void CompleteEditWall(TowerData& record, std::function<void()> done = {});
  void CompleteEditModelRoom(TowerData& record, std::function<void()> done = {});
  std::function<void(int itemId)> takenDown;
  // Told the new floor count when a completed edit raises the tower, before it is stored.
  std::function<void(int floors)> raised;
  // Resets `record` to a fresh tower of one empty floor, then builds the tower again from it.
  void TowerClear(TowerData& record, std::function<void()> done = {});
  // The cell the add icon offers on `side`: one floor above that side's highest room, else floor 0.
  int AddCellFloor(int side) const;
  bool isEditingWall() const { return preview_ != nullptr; }
  int editGridX() const { return editGridX_; }
  int editGridY() const { return editGridY_; }
  WallType NowWallType() const { return preview_ ? previewRoom_.wallType : WallType::None; }
  const RoomData& previewRoom() const { return previewRoom_; }
  const TowerRoom* preview() const { return preview_.get(); }
  // The preview drops 5 units into place over 0.2 s (in-quad), then squashes to (1.05, 0.95, 1.05)
  // and back over 0.15 s each (out-expo).
  static constexpr float kDrop = 5, kDropSeconds = 0.2f, kSquashSeconds = 0.15f;
  bool isPreviewLanding() const { return preview_ && landTime_ < kDropSeconds + 2 * kSquashSeconds; }
  const platform::scene3d::Node3D& previewNode() const { return previewNode_; }
  const TowerRoom* hiddenRoom() const { return hidden_; }

  void Rotate(bool isClockDir);
  bool IsRotating() const { return rotating_; }
  int nowShowGridX() const { return nowShowGridX_; }
  float yaw() const { return yaw_; }
  // One frame; true when something drawn changed (a turn, a room laid or turned).
  bool Tick(float dt);

  platform::scene3d::Node3D& node() { return node_; }
  const platform::scene3d::Node3D& node() const { return node_; }

 private:
  const FurnitureCatalog* catalog_;
  platform::scene3d::Node3D node_;
  std::map<int, std::unique_ptr<TowerFloor>> floors_;
  platform::scene3d::Node3D previewNode_{&node_};
  std::unique_ptr<TowerRoom> preview_;
  TowerRoom* hidden_ = nullptr;
  RoomData previewRoom_;
  float landTime_ = 0;
  void Land(float dt);
  int editGridX_ = -1, editGridY_ = -1;
  void StartEdit(int gridX, int gridY);
  void ShowPreview(const RoomData& room);
  void CompleteEditTower(TowerData& record, const RoomData& newRoom, std::function<void()> done);
  std::shared_ptr<int> life_ = std::make_shared<int>(0);  // answers of the record store check it
  int nowShowGridX_ = 0;
  bool rotating_ = false;
  float yaw_ = 0, fromYaw_ = 0, toYaw_ = 0, turnTime_ = 0;
};

}  // namespace brisora
