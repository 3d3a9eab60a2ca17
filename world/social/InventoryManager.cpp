/*
 * Opens and closes the item picker and returns its result through a callback. OpenInventoryItem
 * stores the callback and resets the panel, whose buttons then lead to CompleteSelectingItem or
 * ClosePanel. InitInventoryMgr links the panel to this manager and hides the window, so it comes
 * before the first opening.
 */
#include "world/social/InventoryManager.h"

#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "world/social/InventoryPanel.h"

namespace brisora {

InventoryManager* InventoryManager::Instance() { return platform::App::CurrentSingleton<InventoryManager>(); }

void InventoryManager::Awake() { app().services().ClaimSingleton(this); }
void InventoryManager::OnDestroy() { app().services().ReleaseSingleton(this); }

void InventoryManager::InitInventoryMgr() {
  if (InventoryPanel* panel = inventoryPanel.get()) panel->InitInventoryPanel(this);
  if (platform::GameObject* go = inventoryObj.get()) go->SetActive(false);
}

void InventoryManager::OpenInventoryItem(Callback callback) {
  if (platform::GameObject* go = inventoryObj.get()) go->SetActive(true);
  selectInvenCallback = std::move(callback);
  if (InventoryPanel* panel = inventoryPanel.get()) {
    panel->ClearChoice();
    panel->ShowItemList(CharacterPartType::HAIR_FRONT);
  }
}

void InventoryManager::CompleteSelectingItem(const std::optional<ItemInventory::InventoryInfo>& choice) {
  // The copy and the early close let the callback open the picker again: the new window is not
  // hidden afterwards, and the running function is not replaced under itself.
  Callback callback = selectInvenCallback;
  ClosePanel();
  if (callback) callback(CallbackResult::SUCCESS, choice);
}

void InventoryManager::ClosePanel() {
  if (platform::GameObject* go = inventoryObj.get()) go->SetActive(false);
}

}  // namespace brisora
