#pragma once
// The UI root of a scene: holds the currency display and the item-received popup. The first root
// registers itself (or the next one once it is gone); a second live one does nothing.

#include "app/display/ItemReceivedPopup.h"
#include "app/display/WealthDisplay.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"

namespace brisora {

class UIManager : public platform::Behaviour<UIManager> {
 public:
  static UIManager* Instance();

  platform::Weak<WealthDisplay> wealthUIMgr;      // set in the scene
  platform::Weak<ItemReceivedPopup> getItemUI;    // set in the scene
  ItemReceivedPopup* GetItemUIPopup() const { return getItemUI.get(); }

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace brisora
