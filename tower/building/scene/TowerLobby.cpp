#include "tower/building/scene/TowerLobby.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Screen.h"
#include "platform/ui/PointerEventData.h"
#include "tower/building/structure/TowerRecordCheck.h"

namespace brisora {

namespace {

constexpr int kSidesPerFloor = 4;

}  // namespace

void TowerLobby::Awake() { catalog_.Load(); }

TowerData TowerLobby::DemoTower(const FurnitureCatalog& catalog, int floors) {
  TowerData data;
  data.floorInfo.clear();
  const auto& rooms = catalog.modelRooms();
  for (int f = 0; f < floors; ++f) {
    FloorData floor(f);
    for (int side = 0; side < kSidesPerFloor && !rooms.empty(); ++side)
      floor.roomInfo.push_back(rooms[(f + side) % rooms.size()].ToRoomData(side, f));
    data.floorInfo.push_back(floor);
  }
  return data;
}

void TowerLobby::Init(const TowerData* tower, platform::scene3d::BoxView* view) {
  view_ = view;
  const bool refused = tower && !TowerRecordCheck::Refusal(*tower).empty();
  const TowerData other = refused ? TowerData() : tower ? TowerData() : DemoTower(catalog_, 3);
  const TowerData& shown = tower && !refused ? *tower : other;  // a refused record shows an empty tower
  tower_.Init(shown);
  towerCamera_.PlayOpening();
  towerCamera_.SetMaxCameraPosYAndMove(static_cast<int>(shown.floorInfo.size()));
  ChangeInputState(InputState::SHOW_TOWER);
}

void TowerLobby::ChangeInputState(InputState state) {
  state_ = state;
  towerCamera_.ChangeInputState(state);
  const bool editing = state == InputState::EDIT_ROOM || state == InputState::SELECTED_FURNITURE;
  if (view_) view_->Bind(&batch_, editing ? &editCamera_.camera() : &towerCamera_.camera());
  for (platform::GameObject* go : towerControls_) go->SetActive(!editing);
  for (platform::GameObject* go : editControls_) go->SetActive(editing);
}

void TowerLobby::SetControls(std::vector<platform::GameObject*> towerOnly, std::vector<platform::GameObject*> editOnly) {
  towerControls_ = std::move(towerOnly);
  editControls_ = std::move(editOnly);
  ChangeInputState(state_);
}

const platform::scene3d::OrthoCamera3D& TowerLobby::ActiveCamera() const {
  const bool editing = state_ == InputState::EDIT_ROOM || state_ == InputState::SELECTED_FURNITURE;
  return editing ? editCamera_.camera() : towerCamera_.camera();
}

void TowerLobby::OpenRoom(int gridX, int gridY) {
  TowerRoom* room = tower_.GetGridController(gridX, gridY);
  if (!room) return;
  editFloor_ = gridY, editSide_ = gridX;
  editRoom_.Init(room->GetNowRoomData(), false);
  editCamera_.SetDoFirstTrans();
  selected_ = -1;
  ChangeInputState(InputState::EDIT_ROOM);
}

void TowerLobby::CloseRoom() {
  if (editFloor_ >= 0 && !editRoom_.isLaying()) tower_.UpdateRoom(editRoom_.GetNowRoomData());
  editFloor_ = editSide_ = selected_ = -1;
  ChangeInputState(InputState::SHOW_TOWER);
}

void TowerLobby::Select(int index) {
  selected_ = index;
  selectedFits_ = index < 0 || editRoom_.Fits(editRoom_.items()[index], index);
  ChangeInputState(index < 0 ? InputState::EDIT_ROOM : InputState::SELECTED_FURNITURE);
}

void TowerLobby::TurnSelected() {
  if (selected_ < 0) return;
  editRoom_.items()[selected_].SetNowDirection(-1, editRoom_.grid());
  Select(selected_);
}

void TowerLobby::RemoveSelected() {
  if (selected_ < 0) return;
  editRoom_.Remove(selected_);
  Select(-1);
}

void TowerLobby::MoveSelectedTo(platform::Vector3 world) {
  FurniturePiece& piece = editRoom_.items()[selected_];
  platform::Vector3 cell = editRoom_.grid().WorldPosToGridPos(world);
  cell.y = piece.isGround() ? static_cast<float>(editRoom_.grid().GetAxisMinGrid(Axis::Y)) : piece.NowGrid().y;
  piece.SetNowGrid(cell);
  Select(selected_);
}

void TowerLobby::Tap(platform::Vector2 screen) {
  const platform::scene3d::Ray3D ray = ActiveCamera().ScreenRay(screen);
  const auto hit = batch_.Raycast(ray);
  if (state_ == InputState::SHOW_TOWER || state_ == InputState::EDIT_TOWER) {
    if (hit && hit->tag < static_cast<int>(refs_.size())) OpenRoom(refs_[hit->tag].side, refs_[hit->tag].floor);
    return;
  }
  if (hit) return Select(hit->tag);
  if (selected_ < 0) return;
  // the floor plane of the edit room (its top face)
  const float floorY = static_cast<float>(editRoom_.grid().GetAxisMinGrid(Axis::Y));
  if (const auto t = platform::scene3d::RayPlane(ray, {0, 1, 0}, floorY)) MoveSelectedTo(ray.At(*t));
}

void TowerLobby::RebuildBoxes() {
  batch_.Clear();
  refs_.clear();
  if (state_ == InputState::EDIT_ROOM || state_ == InputState::SELECTED_FURNITURE) {
    RoomBoxes::Add(editRoom_, batch_, 0, look_, {selected_, selectedFits_});
    return;
  }
  for (const auto& [number, floor] : tower_.floors())
    for (const auto& [side, room] : floor->rooms()) {
      const int base = static_cast<int>(refs_.size());
      for (int i = 0; i < static_cast<int>(room->items().size()); ++i) refs_.push_back({number, side, i});
      RoomBoxes::Add(*room, batch_, base, look_, {-1, true});
    }
}

void TowerLobby::Update() {
  const float dt = platform::Time::deltaTime();
  tower_.Tick(dt);
  editRoom_.Tick(dt);
  towerCamera_.Tick(dt);
  RebuildBoxes();
}

platform::Vector2 TowerLobby::ToScreen(platform::Vector2 p) const {
  const auto& cam = ActiveCamera();
  const float sw = static_cast<float>(platform::render::Screen::width());
  const float sh = static_cast<float>(platform::render::Screen::height());
  return {p.x * cam.width() / sw, (sh - p.y) * cam.height() / sh};
}

void TowerLobby::OnPointerDown(platform::ui::PointerEventData& e) {
  lastDrag_ = ToScreen(e.position);
  dragged_ = false;
  towerCamera_.FingerDown(lastDrag_);
}

void TowerLobby::OnDrag(platform::ui::PointerEventData& e) {
  const platform::Vector2 now = ToScreen(e.position);
  dragged_ = true;
  if (state_ == InputState::EDIT_ROOM) editCamera_.Drag(lastDrag_, now);
  else if (state_ != InputState::SELECTED_FURNITURE) towerCamera_.FingerMove(now);
  lastDrag_ = now;
}

void TowerLobby::OnPointerUp(platform::ui::PointerEventData&) { towerCamera_.FingerUp(); }

void TowerLobby::OnPointerClick(platform::ui::PointerEventData& e) {
  if (!dragged_) Tap(ToScreen(e.position));
}

}  // namespace brisora
