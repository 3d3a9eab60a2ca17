/*
 * Keeps the tower's floors by number, turns the whole tower and runs the edit of one cell. An edit
 * starts by hiding the cell's room and standing a preview on its own node, goes through
 * ShowPreview with each new choice, and ends in CancelEditWall, either directly or once the record
 * has answered a completed edit. Tick moves the turn, the floors and the preview. hidden_ points
 * to a room owned by a floor, so it must be dropped before the floors are.
 */
#include "tower/building/structure/TowerStack.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/Ease.h"
#include "platform/core/Log.h"
#include "tower/core/events/EventManager.h"

namespace brisora {

void TowerStack::Init(const TowerData& tower) {
  CancelEditWall();  // the hidden room goes with its floor
  floors_.clear();
  for (const FloorData& floor : tower.floorInfo) CreateFloor(floor);
}

// A floor already held under this number is replaced, and its rooms go with it.
TowerFloor& TowerStack::CreateFloor(const FloorData& floor) {
  auto& slot = floors_[floor.floorNumber];
  slot = std::make_unique<TowerFloor>(&node_, *catalog_, floor);
  return *slot;
}

void TowerStack::CreateRoom(const RoomData& room, bool isNewFloor) {
  const int key = room.Floor();
  if (isNewFloor) {
    platform::Log::Info("create new floor!!");
    // Floor numbers start at 0, so a room on floor 2 posts 3.
    if (EventManager* bus = EventManager::Instance()) bus->PostNotification(EVENT_TYPE::CREATE_NEW_FLOOR, nullptr, key + 1);
    CreateFloor(FloorData(key)).CreateRoom(room);
    return;
  }
  const auto it = floors_.find(key);
  if (it != floors_.end()) it->second->CreateRoom(room);
}

void TowerStack::UpdateRoom(const RoomData& room) {
  const auto it = floors_.find(room.Floor());
  if (it != floors_.end()) it->second->UpdateRoom(room);
}

TowerRoom* TowerStack::GetGridController(int gridX, int gridY) {
  const auto it = floors_.find(gridY);
  return it == floors_.end() ? nullptr : it->second->GetGridController(gridX);
}

void TowerStack::Rotate(bool isClockDir) {
  if (rotating_) return;
  rotating_ = true;
  nowShowGridX_ += isClockDir ? 1 : -1;
  if (nowShowGridX_ < 0) nowShowGridX_ = 3;
  if (nowShowGridX_ > 3) nowShowGridX_ = 0;
  fromYaw_ = yaw_;
  // Left unwrapped so that the turn stays a quarter: from 270 it runs on to 360, not back to 0.
  // Tick wraps it at the end.
  toYaw_ = yaw_ + (isClockDir ? 90.0f : -90.0f);
  turnTime_ = 0;
}

void TowerStack::StartEdit(int gridX, int gridY) {
  CancelEditWall();
  editGridX_ = gridX, editGridY_ = gridY;
  hidden_ = GetGridController(gridX, gridY);
  if (hidden_) hidden_->set_hidden(true);
  previewNode_.set_localPosition({0, TowerFloor::kFloorHeight * gridY, 0});
  preview_ = std::make_unique<TowerRoom>(&previewNode_, *catalog_, false);
  // None differs from every type ChangeWall lets through, so the first choice is shown even though
  // a repeated type is skipped.
  previewRoom_ = RoomData(gridX, gridY, WallType::None);
}

void TowerStack::ShowPreview(const RoomData& room) {
  previewRoom_ = room;
  // A model may bring another grid position, so the edited cell is written over it.
  previewRoom_.grid = {static_cast<float>(editGridX_), static_cast<float>(editGridY_)};
  preview_->Init(previewRoom_, true);
  landTime_ = 0;
  // Puts the preview at its starting height before the first Tick; on floor 2 that is 30 + 5 = 35.
  Land(0);
}

void TowerStack::Land(float dt) {
  namespace anim = platform::anim;
  landTime_ += dt;
  const float floorY = TowerFloor::kFloorHeight * editGridY_;
  const float drop = std::min(landTime_ / kDropSeconds, 1.0f);
  // In-quad squares the drop: after 0.1 s it is 0.25, so on floor 2 the height is 30 + 5 * 0.75 =
  // 33.75.
  previewNode_.set_localPosition({0, floorY + kDrop * (1 - anim::EaseValue(anim::Ease::InQuad, drop)), 0});
  const float squash = landTime_ - kDropSeconds;
  float k = 0;  // 0: plain, 1: fully squashed
  if (squash > 0 && squash < kSquashSeconds) k = anim::EaseValue(anim::Ease::OutExpo, squash / kSquashSeconds);
  else if (squash >= kSquashSeconds && squash < 2 * kSquashSeconds)
    k = 1 - anim::EaseValue(anim::Ease::OutExpo, (squash - kSquashSeconds) / kSquashSeconds);
  previewNode_.set_localScale({1 + 0.05f * k, 1 - 0.05f * k, 1 + 0.05f * k});
}

void TowerStack::EditWall(int gridX, int gridY) {
  StartEdit(gridX, gridY);
  ChangeWall(WallType::AllPossible);
}

void TowerStack::ChangeWall(WallType type) {
  if (!preview_ || type == previewRoom_.wallType || type == WallType::None) return;
  ShowPreview(RoomData(editGridX_, editGridY_, type));
}

void TowerStack::EditModelRoom(int gridX, int gridY, const RoomData& model) {
  StartEdit(gridX, gridY);
  ChangeModelRoom(model);
}

void TowerStack::ChangeModelRoom(const RoomData& model) {
  if (preview_) ShowPreview(model);
}

void TowerStack::CancelEditWall() {
  if (hidden_) hidden_->set_hidden(false);
  hidden_ = nullptr;
  preview_.reset();
  previewRoom_ = RoomData();
}

void TowerStack::CompleteEditWall(TowerData& record, std::function<void()> done) {
  if (preview_) CompleteEditTower(record, RoomData(editGridX_, editGridY_, previewRoom_.wallType), std::move(done));
}

void TowerStack::CompleteEditModelRoom(TowerData& record, std::function<void()> done) {
  if (preview_) CompleteEditTower(record, previewRoom_, std::move(done));
}

void TowerStack::CompleteEditTower(TowerData& record, const RoomData& newRoom, std::function<void()> done) {
  const RoomData* stored = record.GetRoomData(editGridX_, editGridY_);
  // Copied, since the pointer leads into the record that UpdateTowerData is about to change.
  const std::vector<C_ItemDynamicInfo> before = stored ? stored->itemList : std::vector<C_ItemDynamicInfo>{};
  const bool isNewRoom = stored == nullptr;
  // With three floors, an empty cell on floor 3 gives 4 > 3 and needs a new floor; one on floor 2
  // does not.
  const bool isNewFloor = isNewRoom && editGridY_ + 1 > record.GetTopFloor();
  if (isNewFloor && raised) raised(record.GetTopFloor() + 1);
  // the store may answer after the tower is gone: the answer is then dropped
  record.UpdateTowerData(newRoom, [this, alive = std::weak_ptr<int>(life_), newRoom, before, isNewRoom, isNewFloor,
                                   done = std::move(done)] {
    if (alive.expired()) return;
    if (!isNewRoom && takenDown)
      for (const C_ItemDynamicInfo& item : before) takenDown(item.item_id);
    // An existing room is laid again in place; hidden_ must be read before CancelEditWall clears
    // it.
    if (hidden_) hidden_->Init(newRoom, true);
    else CreateRoom(newRoom, isNewFloor);
    CancelEditWall();
    if (done) done();
  });
}

void TowerStack::TowerClear(TowerData& record, std::function<void()> done) {
  record.UpdateTowerClear([this, alive = std::weak_ptr<int>(life_), done = std::move(done)] {
    if (alive.expired()) return;
    Init(TowerData());  // what the record now holds: one empty floor
    if (done) done();
  });
}

int TowerStack::AddCellFloor(int side) const {
  // The map runs upwards, so last ends at the highest room: rooms on floors 0 and 2 give 3, and
  // the gap at 1 is passed over.
  int last = -1;
  for (const auto& [n, floor] : floors_)
    if (floor->IsExistGridX(side)) last = n;
  return last + 1;
}

bool TowerStack::Tick(float dt) {
  bool changed = rotating_;
  if (rotating_) {
    turnTime_ += dt;
    const float t = turnTime_ >= kTurnSeconds ? 1.0f : turnTime_ / kTurnSeconds;
    yaw_ = fromYaw_ + (toYaw_ - fromYaw_) * platform::anim::EaseValue(platform::anim::Ease::OutBack, t);
    if (t >= 1) {
      // Brings the angle back into one full turn: 360 becomes 0 and -90 becomes 270.
      yaw_ = toYaw_ - 360.0f * std::floor(toYaw_ / 360.0f);
      rotating_ = false;
    }
    node_.set_localEuler({0, yaw_, 0});
  }
  for (auto& [n, floor] : floors_) changed |= floor->Tick(dt);
  if (preview_) {
    // The preview's Tick stands first so that its room is laid even while it is landing.
    changed |= preview_->Tick(dt) || isPreviewLanding();
    if (isPreviewLanding()) Land(dt);
    else previewNode_.set_localScale({1, 1, 1});
  }
  return changed;
}

}  // namespace brisora
