#pragma once
// The tower's cell icons in tower edit mode (and in no other state): an icon over every room of
// the side facing the player, and one add icon on the cell above that side's highest room (on
// its ground cell when the side has none). They are laid again when the state, the edit mode,
// the side shown or the rooms of that side change. Icons are pooled and only made when more are
// needed than ever before.

#include <cstdint>
#include <vector>

#include "platform/core/Behaviour.h"
#include "tower/building/hud/UI_TowerEditIcon.h"
#include "tower/building/scene/TowerLobby.h"

namespace brisora {

class TowerEditIcons : public platform::Behaviour<TowerEditIcons> {
 public:
  static constexpr const char* kName = "TowerEditIcons";
  static TowerEditIcons* Build(platform::GameObject* panels, TowerLobby* lobby);

  // Hides every icon (at once, or fading), then shows those of the side facing the player.
  void UpdateTowerIcon(bool isImmediate);
  // The icon of a cell shown now, or null.
  UI_TowerEditIcon* IconOf(int gridX, int gridY) const;
  int shownCount() const;

  void Update() override;

 private:
  uint64_t Signature() const;
  UI_TowerEditIcon* Take(size_t index);

  TowerLobby* lobby_ = nullptr;
  std::vector<UI_TowerEditIcon*> pool_;
  size_t shown_ = 0;
  uint64_t signature_ = ~0ull;
};

}  // namespace brisora
