/*
 * Lays a stored room over several frames and keeps its furniture list from then on. Init empties
 * the room and arms the laying, and Tick then takes one stored piece per call until a last call
 * turns the room, shows it and runs the callback. Pieces taken out by Remove leave the list at
 * once, while their ids wait in a second list until Tick has counted their time down and posts the
 * event.
 */
#include "tower/building/structure/TowerRoom.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "tower/core/events/EventManager.h"

namespace brisora {

namespace {

void PostRemoved(int id) {
  if (EventManager* bus = EventManager::Instance()) bus->PostNotification(EVENT_TYPE::REMOVE_ITEM_IN_ROOM, nullptr, id);
}

}  // namespace


TowerRoom::TowerRoom(const platform::scene3d::Node3D* parent, const FurnitureCatalog& catalog, bool isEditRoom)
    : catalog_(&catalog), node_(parent), grid_(&node_, kGridCount, 1.0f, isEditRoom), isEditRoom_(isEditRoom) {}

void TowerRoom::Init(const RoomData& room, bool isAdjustRotation, std::function<void()> done) {
  ClearRoomItem();
  setting_ = room;
  adjustRotation_ = isAdjustRotation;
  // Replaces a callback still waiting from an earlier Init, which then never runs.
  done_ = std::move(done);
  grid_.SetWallType(room.wallType);
  node_.set_localEuler({0, 0, 0});  // laid on the world axes
  grid_.InitGridPos();
  visible_ = false;
  laying_ = 0;
}

bool TowerRoom::Tick(float dt) {
  // Read before LayNext, which sets laying_ to -1 on its last step; that frame must still count as
  // a change.
  const bool laid = laying_ >= 0;
  if (laid) LayNext();
  for (Removal& r : removing_) r.left -= dt;
  const auto gone = std::stable_partition(removing_.begin(), removing_.end(), [](const Removal& r) { return r.left > 0; });
  for (auto it = gone; it != removing_.end(); ++it) PostRemoved(it->id);
  const bool removed = gone != removing_.end();
  if (laid) ++revision_;
  removing_.erase(gone, removing_.end());
  return laid || removed;
}

void TowerRoom::LayNext() {
  if (laying_ < static_cast<int>(setting_.itemList.size())) {
    const C_ItemDynamicInfo& stored = setting_.itemList[laying_++];
    if (const FurnitureEntry* e = catalog_->Find(stored.item_id)) items_.push_back(FurniturePiece::FromStored(*e, stored));
    else platform::Log::Warning("tower room: unknown furniture " + std::to_string(stored.item_id) + " skipped");
    return;
  }
  // Reached one Tick after the last piece: three stored pieces take four Ticks, an empty list
  // takes one. Side 2 turns to -180 degrees.
  if (!isEditRoom_ && adjustRotation_) node_.set_localEuler({0, -90.0f * setting_.Side(), 0});
  visible_ = true;
  laying_ = -1;
  // done_ is moved out before the call, so the callback may itself call Init with a new one.
  if (auto done = std::move(done_)) done();
}

// A piece already in the room passes its own index, or it would collide with itself; -1 skips
// none.
bool TowerRoom::Fits(const FurniturePiece& piece, int skipIndex) const {
  others_.clear();
  for (int i = 0; i < static_cast<int>(items_.size()); ++i)
    if (i != skipIndex) others_.push_back(items_[i].box());
  return !grid_.IsCollision(piece.box(), piece.isWallPiece(), others_);
}

bool TowerRoom::TryAdd(const FurniturePiece& piece) {
  if (!Fits(piece)) return false;
  items_.push_back(piece);
  ++revision_;
  return true;
}

FurniturePiece* TowerRoom::CreateNew(const FurnitureEntry& entry) {
  const WallFlags& w = grid_.walls();
  const float g = static_cast<float>(kGridCount), mid = 7;
  platform::Vector3 start;
  if (entry.info.layer == ItemLayer::AerialFurniture) {
    if (w.impossible) start = {g, mid, g};
    else if (w.right) start = {0, mid, mid};
    else if (w.left) start = {mid, mid, 0};
    else return nullptr;
  } else {
    if (!w.bottom) return nullptr;
    start = {mid, 0, mid};
  }
  // The pointer handed back leads into items_, so it must not be kept once another piece is added
  // or removed.
  FurniturePiece& piece = items_.emplace_back(entry, start);
  piece.SetPos(grid_.GetGridPos(start), grid_);
  ++revision_;
  return &piece;
}

void TowerRoom::RemoveNow(int index) {
  if (index < 0 || index >= static_cast<int>(items_.size())) return;
  const int id = items_[index].id();
  items_.erase(items_.begin() + index);
  ++revision_;
  PostRemoved(id);
}

void TowerRoom::Remove(int index) {
  if (index < 0 || index >= static_cast<int>(items_.size())) return;
  removing_.push_back({items_[index].id(), kRemoveSeconds});
  items_.erase(items_.begin() + index);
  ++revision_;
}

void TowerRoom::ClearRoomItem() {
  items_.clear();
  ++revision_;
}

void TowerRoom::ClearRoom() {
  while (!items_.empty()) Remove(static_cast<int>(items_.size()) - 1);
}

RoomData TowerRoom::GetNowRoomData() const {
  RoomData out(setting_.Side(), setting_.Floor(), setting_.wallType);
  for (const FurniturePiece& p : items_) out.itemList.push_back(p.ToStored());
  return out;
}

}  // namespace brisora
