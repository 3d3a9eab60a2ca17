#pragma once
// The new-item popup: once per version text ("isShowNewItem_" + version), the items this version
// added. An empty list marks the version as seen without showing.

#include <functional>
#include <string>
#include <vector>

#include "lobby/offers/OfferPopup.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"

namespace brisora {

class NewVersionItemPopup : public platform::Behaviour<NewVersionItemPopup> {
 public:
  std::string version;                 // scene
  std::vector<int> newItemCodes;       // scene
  platform::Weak<OfferPopup> popup;    // scene
  platform::Weak<platform::GameObject> iconList;  // scene

  void InitNewItemPopup();
  void OpenNewItemPopup(std::function<void()> next);
  void ClosePopup();
  std::string SeenKey() const { return "isShowNewItem_" + version; }

  static NewVersionItemPopup* Build(platform::GameObject* parent);

 private:
  void FillIcons();
};

}  // namespace brisora
