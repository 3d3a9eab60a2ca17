#pragma once
// The tower lobby's controls around the tower: the bottom bar (rankings, achievements, the
// single board's start, the store, furniture), the quest and weather icons, the setting and name
// buttons, and the edit-mode icons (structure, room, model room, capture) with the edit-complete
// icon and the tower-clear button. It opens the lobby by sliding the bar in from the middle
// outwards, then the icons.
// It follows the lobby's input state (CHANGE_INPUT_STATE): in tower edit mode the bar, quest and
// weather slide out and the edit-complete icon in; a cell opened for a room, walls or a model room
// slides the edit icons out; back in tower edit mode they slide in again; back to showing the
// tower the bar returns. The edit mode it chooses is the lobby's towerEditType.
// Nothing of it but its buttons takes taps: the 3D view keeps its drags, pinches and swipes.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"
#include "platform/core/Weak.h"
#include "platform/ui/Image.h"
#include "tower/building/hud/UI_MoveUI.h"
#include "tower/building/scene/TowerLobby.h"
#include "tower/core/events/EventManager.h"

namespace brisora {

class UI_MainPanel : public platform::Behaviour<UI_MainPanel> {
 public:
  static constexpr const char* kName = "MainPanel";
  static UI_MainPanel* Build(platform::GameObject* panels, TowerLobby* lobby);
  static UI_MainPanel* Instance();

  std::vector<platform::Weak<platform::GameObject>> bottomButtons;
  platform::Weak<UI_MoveUI> bottomPanel, weatherIcon, editStructureIcon, editRoomIcon, modelRoomIcon, captureIcon,
      editTowerCompleteIcon, questIcon;
  platform::Weak<platform::GameObject> towerClearTrans, editStructureTrans, editRoomTrans, modelRoomTrans;
  platform::Weak<platform::ui::Image> editStructureActiveImage, editRoomActiveImage, modelRoomActiveImage;
  // The capture icon's press (the capture panel switches the lobby into capture mode).
  platform::Event<> onCapture;

  void ClickEditTower();
  void ClickEditStructureMode() { ActiveEditMode(TowerEditType::EditStructure); }
  void ClickEditRoomMode() { ActiveEditMode(TowerEditType::EditRoom); }
  void ClickModelRoomMode() { ActiveEditMode(TowerEditType::ModelRoom); }
  void ActiveEditMode(TowerEditType type);
  void ClickEditMode(bool isEditStructure);
  void ClickEditTowerComplete();
  void ClickTowerClear();
  void ClickCapture() { onCapture.Invoke(); }
  static void ControlActiveButton(bool isActive, platform::GameObject* button);
  // The bar and icons as they stand after the lobby opened (tests and capture mode wait on it).
  bool opened() const { return opened_; }

  void OnEvent(EVENT_TYPE type, OnEvent::Sender sender, const EventParam& param);
  void Start() override;
  void OnDestroy() override;

 private:
  platform::Routine StartRoutine();
  platform::Routine ShowEditMode();
  platform::Routine ShowTower();
  void HideEditIcons(bool hideClear);
  void ScaleModes(TowerEditType chosen, float seconds);
  void Follow(InputState state);

  TowerLobby* lobby_ = nullptr;
  std::vector<platform::Weak<platform::GameObject>> towerButtons_;  // settings, name
  InputState seen_ = InputState::SHOW_TOWER;
  platform::RoutineHandle slide_;
  bool listening_ = false, opened_ = false;
};

}  // namespace brisora
