#pragma once
// The icon over one room cell of the tower in tower edit mode: build (an empty cell), change the
// walls, edit the room, or apply a model room, by the edit mode and whether the cell has a room;
// a heart badge marks an empty cell that never had a room (its first room refills the hearts).
// It stands on screen over the cell's middle (one unit lower) in the tower camera, every frame.
// Clicks go to the lobby controller; wall and model-room clicks wait while the tower turns.

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Weak.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "tower/building/scene/TowerLobby.h"

namespace brisora {

class UI_TowerEditIcon : public platform::Behaviour<UI_TowerEditIcon> {
 public:
  enum class ButtonType { TowerEdit = 0, TowerAdd = 1, TowerAddInGround = 2 };
  enum Icon { kPut = 0, kRepair = 1, kAdd = 2, kModelRoom = 3, kIconCount = 4 };
  static constexpr float kFadeSeconds = 0.3f;

  // An icon object (inactive) under `parent`, which fills the screen.
  static UI_TowerEditIcon* Build(platform::GameObject* parent, TowerLobby* lobby);

  ButtonType buttonType = ButtonType::TowerEdit;
  platform::Vector2 grid{};  // x the side, y the floor
  bool isOpenDetail = false;

  void Init(platform::Vector3 followPoint, platform::Vector2 cell);
  void ControlActive(bool isActive, TowerEditType type, bool isNewGrid, bool isAddInGround);
  // Off at once (all icons transparent and unscaled).
  void HideImmediate();
  void ClickEditRoom();
  void ClickEditWall();
  void ClickModelRoom();
  // The icon shown now (kIconCount: none) and whether the heart badge is up.
  int shownIcon() const { return shown_; }
  bool heartShown() const { return heart_; }
  platform::ui::Button* button(int icon) const { return buttons_[icon].get(); }
  platform::ui::Button* PutButtonTrans() const { return button(kPut); }
  platform::ui::Button* AddButtonTrans() const { return button(kAdd); }

  void LateUpdate() override;

 private:
  void Place();
  static bool NeverBuilt(platform::Vector2 cell);

  TowerLobby* lobby_ = nullptr;
  platform::Vector3 follow_{};
  bool following_ = false;
  platform::Weak<platform::ui::Button> buttons_[kIconCount];
  platform::Weak<platform::ui::CanvasGroup> groups_[kIconCount];
  platform::Weak<platform::GameObject> heartBadge_;
  int shown_ = kIconCount;
  bool heart_ = false;
};

}  // namespace brisora
