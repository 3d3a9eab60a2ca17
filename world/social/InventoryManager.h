#pragma once
// The item picker: a window listing the avatar items the player owns, by part category, that hands
// the chosen entry back to whoever opened it (the quiz setting panels choose a giveaway). Opening
// replaces the kept callback, clears the choice and lists HAIR_FRONT; done calls back SUCCESS with
// the choice (none when nothing was chosen); close calls nothing. One per world scene (Instance()).

#include <functional>
#include <optional>

#include "avatar/items/ItemInventory.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "records/online/CallbackResult.h"

namespace brisora {

class InventoryPanel;

class InventoryManager : public platform::Behaviour<InventoryManager> {
 public:
  using Callback = std::function<void(CallbackResult, std::optional<ItemInventory::InventoryInfo>)>;

  static InventoryManager* Instance();

  platform::Weak<platform::GameObject> inventoryObj;  // set in the scene
  platform::Weak<InventoryPanel> inventoryPanel;      // set in the scene
  Callback selectInvenCallback;

  void InitInventoryMgr();
  void OpenInventoryItem(Callback callback);
  void CompleteSelectingItem(const std::optional<ItemInventory::InventoryInfo>& choice);
  void ClosePanel();

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace brisora
