#pragma once
// The ring of buttons by the selected piece in the room editor: place it (pressable only while it
// fits), turn it (only floor pieces that do not cover the whole floor), remove it, with a bar
// filling as the ring opens. It stands 7 % of the screen right of and above the piece, every
// frame, and shows exactly while a piece is selected.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/core/Weak.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "tower/building/scene/TowerLobby.h"

namespace brisora {

class UI_SelectedUi : public platform::Behaviour<UI_SelectedUi> {
 public:
  static constexpr const char* kName = "SelectedUi";
  static UI_SelectedUi* Build(platform::GameObject* panels, TowerLobby* lobby);

  std::vector<platform::Weak<platform::ui::Button>> selectedButtons;  // place, turn, remove
  platform::Weak<platform::ui::Image> selectedBar;
  platform::Weak<platform::ui::Button> itemSetButton;

  void ControlActiveItemSetButton(bool isActive);
  bool isShown() const { return shownPiece_ >= 0; }

  void LateUpdate() override;

 private:
  void Show();
  void Hide();
  void Place();
  platform::Routine Open();

  TowerLobby* lobby_ = nullptr;
  platform::Weak<platform::GameObject> ring_;
  platform::RoutineHandle open_;
  int shownPiece_ = -1;
};

}  // namespace brisora
