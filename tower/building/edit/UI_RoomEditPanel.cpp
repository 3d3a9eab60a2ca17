/*
 * Drives the furniture editing controls from the lobby's state, read on every Update: the panel
 * opens when editing begins and closes when it ends. The item buttons forward to the lobby and
 * leave it to the next Update to fit the bar and the buttons to the new state. Completing and
 * cancelling both go through Close, whose argument tells the furniture list whether the changes
 * are kept.
 */
#include "tower/building/edit/UI_RoomEditPanel.h"

#include "tower/building/edit/RoomPurchase.h"
#include "tower/building/scene/TowerLobby.h"
#include "tower/core/data/M_DataManager.h"
#include "tower/core/managers/M_SoundManager.h"

namespace brisora {

namespace {

bool Editing(InputState s) { return s == InputState::EDIT_ROOM || s == InputState::SELECTED_FURNITURE; }

void Sfx(SFX sfx) {
  if (M_SoundManager* sound = M_SoundManager::Instance()) sound->PlaySFX(sfx);
}

void SetInteractable(platform::ui::Button* b, bool on) {
  // Sets the button only on a change, as Update calls this each time it runs during an edit.
  if (b && b->interactable() != on) b->set_interactable(on);
}

}  // namespace

void UI_RoomEditPanel::Update() {
  TowerLobby* l = lobby.get();
  if (!l) return;
  const InputState state = l->state();
  if (!Editing(state)) {
    // EDIT_WAll is left out, so that cancelling a room edit does not lead back into a wall edit.
    if (state != InputState::EDIT_WAll) lastOutside_ = state;
    if (open_) Close(true);  // left by another way: the lobby stored the room
    return;
  }
  if (!open_) ClickEditRoom();
  const bool selected = state == InputState::SELECTED_FURNITURE;
  if (platform::GameObject* bar = selectedUi.get(); bar && bar->activeSelf() != selected) bar->SetActive(selected);
  SetInteractable(itemSetButton.get(), l->selectedFits());
  SetInteractable(editRoomCompleteButton.get(), !selected);
}

void UI_RoomEditPanel::ClickEditRoom() {
  TowerLobby* l = lobby.get();
  if (open_ || !l) return;
  open_ = true;
  openedFrom_ = lastOutside_;
  Slide(true);
  if (UI_ElementController_Item* list = furnitureList.get()) {
    C_DBUser* user = RoomPurchase::User();
    list->Open(user ? user->inventory.availableItemCount : std::map<int, int>{});
  }
  // The filter value serves as the entry's index, so the entries must stand in the order of those
  // values.
  if (UI_FilterSelection* kind = setTypeSelection.get())
    kind->Select(static_cast<int>(FurnitureStock::FirstFilterOf(l->editRoom().grid().walls())));
  if (UI_FilterBrandSelection* brand = setBrandTypeSelection.get()) brand->Select(BrandType::None);
}

void UI_RoomEditPanel::Close(bool keep) {
  open_ = false;
  TowerLobby* l = lobby.get();
  if (UI_ElementController_Item* list = furnitureList.get())
    list->Close(keep, l ? l->editRoom().removing() : 0, [](const std::map<int, int>& counts) {
      if (C_DBUser* user = RoomPurchase::User()) user->inventory.UpdateAvailableItemCount(counts);
    });
  if (platform::GameObject* bar = selectedUi.get()) bar->SetActive(false);
  Slide(false);
}

void UI_RoomEditPanel::Slide(bool in) {
  UI_MoveUI::MoveAll(in, {editCanelRoomIcon.get(), editRoomCompleteIcon.get(), itemListPanel.get()});
}

void UI_RoomEditPanel::ClickEditRoomComplete() {
  TowerLobby* l = lobby.get();
  if (!open_ || !l || l->state() == InputState::SELECTED_FURNITURE || !RoomPurchase::Online()) return;
  // Close comes first because it reads removing() from the room being edited, before CloseRoom
  // ends that edit.
  Close(true);
  l->CloseRoom();
  onCompleteEditRoom.Invoke();
}

void UI_RoomEditPanel::ClickCancelEditRoom() {
  TowerLobby* l = lobby.get();
  if (!open_ || !l) return;
  // The order matters: were the panel still open after the state changes, Update would call
  // Close(true) and keep the changes.
  Close(false);
  l->Deselect();
  l->ChangeInputState(openedFrom_);  // the tower room still holds what was stored
}

void UI_RoomEditPanel::ClickItemSetButton() {
  TowerLobby* l = lobby.get();
  // The button's state is only refreshed by Update, so the fit is tested again at the tap.
  if (!l || !l->selectedFits()) return;
  Sfx(SFX::ItemSet);
  l->Deselect();
}

void UI_RoomEditPanel::ClickItemRotateButton() {
  if (TowerLobby* l = lobby.get()) {
    Sfx(SFX::ItemRotate);
    l->TurnSelected();
  }
}

void UI_RoomEditPanel::ClickItemRemoveButton() {
  if (TowerLobby* l = lobby.get()) {
    Sfx(SFX::ItemSet);
    l->RemoveSelected();
  }
}

void UI_RoomEditPanel::ClickClearRoom() {
  if (TowerLobby* l = lobby.get()) {
    Sfx(SFX::ItemSet);
    l->ClearRoom();
  }
}

}  // namespace brisora
