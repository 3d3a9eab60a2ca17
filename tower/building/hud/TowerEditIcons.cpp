/*
 * Polls the lobby every frame, folds what the icons depend on into one number and lays the icons
 * again when that number changes. Laying works on a pool: the first shown_ entries are hidden,
 * shown_ drops to 0, and entries are taken again from the front. Lookups read only those first
 * shown_ entries, as later ones are left over from bigger layouts.
 */
#include "tower/building/hud/TowerEditIcons.h"

#include "app/widgets/UiKit.h"

namespace brisora {

TowerEditIcons* TowerEditIcons::Build(platform::GameObject* panels, TowerLobby* lobby) {
  // a layer without a picture: the 3D view below keeps its drags between the icons
  platform::GameObject* layer = UiKit::Rect(kName, panels, UiKit::Box::Fill());
  auto* self = layer->AddComponent<TowerEditIcons>();
  self->lobby_ = lobby;
  return self;
}

UI_TowerEditIcon* TowerEditIcons::Take(size_t index) {
  while (pool_.size() <= index) pool_.push_back(UI_TowerEditIcon::Build(gameObject(), lobby_));
  return pool_[index];
}

void TowerEditIcons::UpdateTowerIcon(bool isImmediate) {
  for (size_t i = 0; i < shown_; ++i) {
    if (isImmediate) pool_[i]->HideImmediate();
    else pool_[i]->ControlActive(false, TowerEditType::None, false, false);
  }
  shown_ = 0;
  // Outside tower editing the icons stay hidden, with shown_ already 0.
  if (!lobby_ || lobby_->state() != InputState::EDIT_TOWER) return;
  TowerStack& tower = lobby_->tower();
  const int side = tower.nowShowGridX();
  const TowerEditType type = lobby_->towerEditType;
  int last = -1;
  for (const auto& [number, floor] : tower.floors()) {
    if (!floor->IsExistGridX(side)) continue;
    UI_TowerEditIcon* icon = Take(shown_++);
    icon->Init(lobby_->CellCenter(side, number), {static_cast<float>(side), static_cast<float>(number)});
    icon->ControlActive(true, type, false, false);
    last = number;
  }
  // last is -1 without a room, which puts the add icon on floor 0; with rooms on floors 0 and 2,
  // visited in that order, it goes on floor 3.
  const int addFloor = last < 0 ? 0 : last + 1;
  UI_TowerEditIcon* add = Take(shown_++);
  add->Init(lobby_->CellCenter(side, addFloor), {static_cast<float>(side), static_cast<float>(addFloor)});
  add->ControlActive(true, type, true, last < 0);
}

UI_TowerEditIcon* TowerEditIcons::IconOf(int gridX, int gridY) const {
  for (size_t i = 0; i < shown_; ++i)
    if (static_cast<int>(pool_[i]->grid.x) == gridX && static_cast<int>(pool_[i]->grid.y) == gridY) return pool_[i];
  return nullptr;
}

int TowerEditIcons::shownCount() const {
  int n = 0;
  for (size_t i = 0; i < shown_; ++i) n += pool_[i]->shownIcon() != UI_TowerEditIcon::kIconCount;
  return n;
}

uint64_t TowerEditIcons::Signature() const {
  // what the icons depend on, packed: state, mode, side, and which floors have a room on that side
  const TowerStack& tower = lobby_->tower();
  const int side = tower.nowShowGridX();
  uint64_t rooms = 0;
  int floors = 0;
  for (const auto& [number, floor] : tower.floors()) {
    ++floors;
    // The + 1 makes floor 0 count: no room gives 0, a room on floor 0 gives 1, rooms on 0 and 1
    // give 1 * 31 + 2 = 33.
    if (floor->IsExistGridX(side)) rooms = rooms * 31 + static_cast<uint64_t>(number) + 1;
  }
  uint64_t s = static_cast<uint64_t>(lobby_->state());
  s = s * 8 + static_cast<uint64_t>(lobby_->towerEditType);
  s = s * 8 + static_cast<uint64_t>(side);
  s = s * 1024 + static_cast<uint64_t>(floors);
  return s * 1000003 + rooms;
}

void TowerEditIcons::Update() {
  if (!lobby_) return;
  const uint64_t now = Signature();
  if (now == signature_) return;
  signature_ = now;
  UpdateTowerIcon(false);
}

}  // namespace brisora
