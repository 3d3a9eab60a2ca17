#include "tower/building/structure/TowerStack.h"

#include <cmath>

#include "platform/anim/Ease.h"
#include "platform/core/Log.h"
#include "tower/core/events/EventManager.h"

namespace brisora {

void TowerStack::Init(const TowerData& tower) {
  floors_.clear();
  for (const FloorData& floor : tower.floorInfo) CreateFloor(floor);
}

TowerFloor& TowerStack::CreateFloor(const FloorData& floor) {
  auto& slot = floors_[floor.floorNumber];
  slot = std::make_unique<TowerFloor>(&node_, *catalog_, floor);
  return *slot;
}

void TowerStack::CreateRoom(const RoomData& room, bool isNewFloor) {
  const int key = room.Floor();
  if (isNewFloor) {
    platform::Log::Info("create new floor!!");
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
  toYaw_ = yaw_ + (isClockDir ? 90.0f : -90.0f);
  turnTime_ = 0;
}

void TowerStack::Tick(float dt) {
  if (rotating_) {
    turnTime_ += dt;
    const float t = turnTime_ >= kTurnSeconds ? 1.0f : turnTime_ / kTurnSeconds;
    yaw_ = fromYaw_ + (toYaw_ - fromYaw_) * platform::anim::EaseValue(platform::anim::Ease::OutBack, t);
    if (t >= 1) {
      yaw_ = toYaw_ - 360.0f * std::floor(toYaw_ / 360.0f);
      rotating_ = false;
    }
    node_.set_localEuler({0, yaw_, 0});
  }
  for (auto& [n, floor] : floors_) floor->Tick(dt);
}

}  // namespace brisora
