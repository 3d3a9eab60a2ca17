#pragma once
// The tower lobby's 3D: the player's tower under the tower camera, and the edit room under its
// orbiting camera. It sits on a full-screen touch surface: a vertical drag moves the tower camera
// (or turns the edit camera), a tap casts a ray at the pieces. In the tower a tap on a room opens
// it for editing; in the edit room a tap selects a piece and a tap on the floor moves it there
// (green outline when it fits, red when not). Buttons call the public operations.

#include <optional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/scene3d/BoxBatch.h"
#include "platform/scene3d/BoxView.h"
#include "platform/ui/EventInterfaces.h"
#include "tower/building/camera/EditRoomCamera.h"
#include "tower/building/camera/TowerCamera.h"
#include "tower/building/structure/TowerStack.h"
#include "tower/building/view/RoomBoxes.h"
#include "tower/core/records/TowerData.h"

namespace brisora {

class TowerLobby : public platform::Behaviour<TowerLobby>,
                   public platform::ui::IPointerDownHandler,
                   public platform::ui::IPointerUpHandler,
                   public platform::ui::IDragHandler,
                   public platform::ui::IPointerClickHandler {
 public:
  TowerLobby() = default;
  // A copy starts empty: the tower is built by Init.
  TowerLobby(const TowerLobby& o) : platform::Behaviour<TowerLobby>(o) {}
  TowerLobby& operator=(const TowerLobby&) = delete;

  // The tower to show; without one (no player record) a demo tower of model rooms; a record
  // refused by TowerRecordCheck shows an empty tower.
  void Init(const TowerData* tower, platform::scene3d::BoxView* view);
  static TowerData DemoTower(const FurnitureCatalog& catalog, int floors);

  // Buttons shown only over the tower, and only in the edit room (objects of the same scene).
  void SetControls(std::vector<platform::GameObject*> towerOnly, std::vector<platform::GameObject*> editOnly);
  InputState state() const { return state_; }
  void ChangeInputState(InputState state);
  void RotateTower(bool clockwise) { tower_.Rotate(clockwise); }
  void OpenRoom(int gridX, int gridY);
  void CloseRoom();  // the edit room's contents go back to the tower room
  void TurnSelected();
  void RemoveSelected();
  void ClearRoom() { editRoom_.ClearRoom(), selected_ = -1; }
  int selected() const { return selected_; }
  int editFloor() const { return editFloor_; }
  int editSide() const { return editSide_; }
  bool selectedFits() const { return selectedFits_; }

  TowerStack& tower() { return tower_; }
  TowerRoom& editRoom() { return editRoom_; }
  TowerCamera& towerCamera() { return towerCamera_; }
  EditRoomCamera& editCamera() { return editCamera_; }
  const FurnitureCatalog& catalog() const { return catalog_; }
  platform::scene3d::BoxBatch& batch() { return batch_; }
  // Rebuilds the boxes of what is shown (each frame; also for tests and benchmarks).
  void RebuildBoxes();
  // A tap at a screen point in the 3D camera's pixels (y down).
  void Tap(platform::Vector2 screen);

  void Awake() override;
  void Update() override;
  void OnPointerDown(platform::ui::PointerEventData& e) override;
  void OnPointerUp(platform::ui::PointerEventData& e) override;
  void OnDrag(platform::ui::PointerEventData& e) override;
  void OnPointerClick(platform::ui::PointerEventData& e) override;

 private:
  struct PieceRef {
    int floor, side, index;
  };
  platform::Vector2 ToScreen(platform::Vector2 pointer) const;
  const platform::scene3d::OrthoCamera3D& ActiveCamera() const;
  void Select(int index);
  void MoveSelectedTo(platform::Vector3 world);

  FurnitureCatalog catalog_;
  TowerStack tower_{catalog_};
  TowerRoom editRoom_{nullptr, catalog_, true};
  TowerCamera towerCamera_;
  EditRoomCamera editCamera_;
  platform::scene3d::BoxBatch batch_;
  platform::scene3d::BoxView* view_ = nullptr;
  std::vector<PieceRef> refs_;
  std::vector<platform::GameObject*> towerControls_, editControls_;
  InputState state_ = InputState::SHOW_TOWER;
  int editFloor_ = -1, editSide_ = -1;
  int selected_ = -1;
  bool selectedFits_ = true;
  platform::Vector2 lastDrag_;
  bool dragged_ = false;
  RoomBoxes::Look look_;
};

}  // namespace brisora
