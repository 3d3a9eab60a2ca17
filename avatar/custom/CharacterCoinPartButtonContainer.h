#pragma once
// The coin row of the part picker: every unowned item of the shown category (of every accessory
// type for the accessories) priced for this scene and not among the advertisement offers.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "records/avatar/CharacterPartType.h"

namespace brisora {

class CharacterAdsPartButtonContainer;
class CharacterCoinPartButton;

class CharacterCoinPartButtonContainer : public platform::Behaviour<CharacterCoinPartButtonContainer> {
 public:
  platform::Weak<CharacterAdsPartButtonContainer> characterAdsPartButtonContainer;  // scene
  std::vector<platform::Weak<CharacterCoinPartButton>> characterCoinPartButtons;    // scene

  void SetButton(CharacterPartType type);
  void ActiveAccButton();
  void ClosePopup();

  void OnDestroy() override { ClosePopup(); }

 private:
  // Offers the priced codes of `type` from pool index `next` on.
  void Offer(CharacterPartType type, size_t& next);
  void HideFrom(size_t next);
};

}  // namespace brisora
