#pragma once
// The tower lobby's 3D: the player's tower under the tower camera, and the edit room under its
// orbiting camera, on a full-screen touch surface. It follows the input state that
// S_InputStateController posts (CHANGE_INPUT_STATE) and asks it for every change.
// - SHOW_TOWER: a vertical drag moves the tower camera, a sideways swipe turns the tower, a pinch
//   zooms, a tap on a room opens it.
// - EDIT_TOWER: the tower at edit size; the add cell of the side shown can get a room.
// - EDIT_WAll: the cell under structure edit shows a wall preview (ChangeWall, Complete, Cancel).
// - EDIT_ROOM / SELECTED_FURNITURE: a drag turns (or pans) the edit camera, a pinch zooms, a tap
//   selects a piece (green outline when it fits, red when not, the cell markers under it); a drag
//   that starts on the selected piece moves it cell by cell along its floor or wall; a tap beside
//   the room puts the camera back.
// The boxes are rebuilt only when something shown changed and projected only when they or the
// camera changed; shadows are worked out only when due.

#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/render/Material.h"
#include "platform/scene3d/BoxBatch.h"
#include "platform/scene3d/BoxView.h"
#include "platform/ui/EventInterfaces.h"
#include "tower/building/camera/EditRoomCamera.h"
#include "tower/building/camera/TowerCamera.h"
#include "tower/building/structure/TowerStack.h"
#include "tower/building/view/MarkerBoxes.h"
#include "tower/building/view/RoomBoxes.h"
#include "tower/building/view/ShadowProjector.h"
#include "tower/core/events/EventManager.h"
#include "tower/core/records/TowerData.h"

namespace brisora {

class S_InputStateController;

// The kind of structure edit the tower's cell icons offer (chosen on the main panel).
enum class TowerEditType { None = 0, EditStructure = 1, EditRoom = 2, ModelRoom = 3 };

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

  // The tower to show and the record its edits go to; without one (no player record) a demo
  // tower of model rooms kept here; a record refused by TowerRecordCheck shows an empty tower.
  void Init(TowerData* tower, platform::scene3d::BoxView* view);
  // Shows another record in the same view (the player's once it has loaded: the lobby follows the
  // tower data manager when there is one).
  void Show(TowerData* tower);
  // Shows a copy of another player's record, read-only: no room opens, no state changes, nothing
  // is stored, and the lobby's bus events and the player's record do not reach it.
  void InitReadOnly(const TowerData& tower, platform::scene3d::BoxView* view);
  bool readOnly() const { return readOnly_; }
  // The rooms' face colours ("_Color1_F", "_B", "_L", "_R", "_T", "_D"), followed every frame.
  std::shared_ptr<platform::render::Material> roomMaterial;
  static TowerData DemoTower(const FurnitureCatalog& catalog, int floors);

  // Buttons shown only in `states` (objects of the same scene).
  void SetControls(std::vector<InputState> states, std::vector<platform::GameObject*> objects);
  InputState state() const { return state_; }
  // Asks the input-state controller (or, without one, enters the state at once).
  void ChangeInputState(InputState state);
  void OnEvent(EVENT_TYPE type, OnEvent::Sender sender, const EventParam& param);

  void RotateTower(bool clockwise);
  void OpenRoom(int gridX, int gridY);
  // The edit room's contents go to the record, then back to the tower room; the lobby returns to
  // the state the room was opened from.
  void CloseRoom();
  void TurnSelected();
  void RemoveSelected();
  // Sets the selected piece down where it is (back to EDIT_ROOM).
  void Deselect() { Select(-1); }
  // The selected piece stays where it is (when it fits there) and is let go.
  void PlaceSelected();
  void ClearRoom();
  // A new piece of catalogue `itemId` in the edit room, selected; a piece still selected is removed
  // first (choosing another piece replaces it). False when the room has no floor or wall for it.
  bool ItemCreate(int itemId);
  // Structure edits on the side shown: a wall preview on its add cell, the next wall type, store.
  void EditAddCell();
  // A wall preview (or the first model room) on one cell, in tower edit mode while the tower
  // stands still; false when refused.
  bool EditWallAt(int gridX, int gridY);
  bool EditModelRoomAt(int gridX, int gridY);
  // The cell icons' mode (None until the main panel picks one) and the structure flag it keeps.
  TowerEditType towerEditType = TowerEditType::None;
  bool isStructureMode = true;
  // The world point at the middle of a cell (side, floor), also of one without a room.
  platform::Vector3 CellCenter(int gridX, int gridY) const;
  // Capture mode: the edit camera keeps its first view and drags do not turn it; a tap on the
  // tower opens no room.
  void OnOffCaptureMode(bool isOn);
  bool captureMode() const { return captureMode_; }
  // Dust puffs of a landed preview (each lasts 2 s).
  int landingPuffs() const { return static_cast<int>(puffs_.size()); }
  void NextWall();
  void CompleteEditWall();
  void CancelEditWall();
  // Model rooms on the side shown's add cell: the first, then the next of the catalogue, stored.
  void EditModelRoom();
  void NextModelRoom();
  void CompleteEditModelRoom();
  // The preview shown (walls or model room): its next choice, or stored.
  void NextPreview() { modelEdit_ ? NextModelRoom() : NextWall(); }
  void CompletePreview() { modelEdit_ ? CompleteEditModelRoom() : CompleteEditWall(); }

  int selected() const { return selected_; }
  int editFloor() const { return editFloor_; }
  int editSide() const { return editSide_; }
  bool selectedFits() const { return selectedFits_; }

  TowerStack& tower() { return tower_; }
  TowerRoom& editRoom() { return editRoom_; }
  TowerCamera& towerCamera() { return towerCamera_; }
  EditRoomCamera& editCamera() { return editCamera_; }
  const FurnitureCatalog& catalog() const { return catalog_; }
  TowerData& record() { return *record_; }
  platform::scene3d::BoxBatch& batch() { return batch_; }
  const platform::scene3d::BoxBatch& batch() const { return batch_; }
  ShadowProjector& shadows() { return shadows_; }
  const MarkerBoxes& markers() const { return markers_; }
  int rebuilds() const { return rebuilds_; }
  // Rebuilds the boxes of what is shown (when something changed; also for tests and benchmarks).
  void RebuildBoxes();
  const platform::scene3d::OrthoCamera3D& ActiveCamera() const;
  // A tap at a screen point in the 3D camera's pixels (y down).
  void Tap(platform::Vector2 screen);
  // The selected piece's scale now: a punch of 10 % over 0.2 s after a selection.
  float SelectedScale() const;
  // A pinch step: the fingers' spread now over their spread a frame ago.
  void Pinch(float scale);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnPointerDown(platform::ui::PointerEventData& e) override;
  void OnPointerUp(platform::ui::PointerEventData& e) override;
  void OnDrag(platform::ui::PointerEventData& e) override;
  void OnPointerClick(platform::ui::PointerEventData& e) override;

 private:
  struct PieceRef {
    int floor, side, index;
  };
  struct StateControls {
    std::vector<InputState> states;
    std::vector<platform::GameObject*> objects;
  };
  bool Editing() const { return state_ == InputState::EDIT_ROOM || state_ == InputState::SELECTED_FURNITURE; }
  void Apply(InputState state);
  platform::Vector2 ToScreen(platform::Vector2 pointer) const;
  void Select(int index);
  void Refresh();  // the selected piece's fit, markers and shadows after a change
  // Moves the selected piece to the cells under a screen point; false when the point misses its
  // floor or walls.
  bool DragSelected(platform::Vector2 screen);
  void ReadPinch();
  S_InputStateController* Controller() const;
  bool FollowRoomMaterial();  // true when the face colours changed

  FurnitureCatalog catalog_;
  TowerData demo_;
  TowerData* record_ = &demo_;
  TowerStack tower_{catalog_};
  TowerRoom editRoom_{nullptr, catalog_, true};
  TowerCamera towerCamera_;
  EditRoomCamera editCamera_;
  platform::scene3d::BoxBatch batch_;
  platform::scene3d::BoxView* view_ = nullptr;
  ShadowProjector shadows_;
  MarkerBoxes markers_;
  std::vector<PieceRef> refs_;
  std::vector<StateControls> controls_;
  InputState state_ = InputState::SHOW_TOWER;
  InputState openedFrom_ = InputState::SHOW_TOWER;
  int editFloor_ = -1, editSide_ = -1;
  int selected_ = -1;
  bool selectedFits_ = true;
  platform::Vector2 lastDrag_;
  bool dragged_ = false, dragSelected_ = false;
  float downTime_ = 0;
  float lastSpread_ = 0;
  bool dirty_ = true, listening_ = false;
  int rebuilds_ = 0;
  int modelRoom_ = 0;
  float pulseTime_ = 1;  // since the selection changed; the piece punches its scale meanwhile
  bool modelEdit_ = false;
  bool readOnly_ = false;
  bool captureMode_ = false;
  RoomBoxes::Look look_;
  struct Puff {
    platform::Vector3 from, dir;
    float age = 0;
  };
  static constexpr float kPuffSeconds = 2;
  std::vector<Puff> puffs_;
  const TowerRoom* landingPreview_ = nullptr;  // the preview whose drop is watched
  float landingTime_ = 0;
  void WatchLanding(float dt);
  void AddGroundAndPuffs();
};

}  // namespace brisora
