#pragma once
// The hair-colour swatch row, shown with the front and the back hair: marks the swatch of the
// hair's colour, or the mixed-colour mark when the colour is no palette colour.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"
#include "records/avatar/CharacterPartType.h"

namespace brisora {

class HairColorButton;

class HairColorButtonContainer : public platform::Behaviour<HairColorButtonContainer> {
 public:
  bool isInit = false;
  CharacterPartType nowType = CharacterPartType::SKIN;
  std::vector<platform::Weak<HairColorButton>> hairColorButtonPool;  // scene
  platform::Weak<platform::GameObject> paletteChoiceObject;          // scene
  platform::Weak<platform::GameObject> row;                          // scene: what shows and hides

  CharacterPartType NowType() const { return nowType; }
  void Init();
  void CheckActive(CharacterPartType type);
  void CheckHairSelect(CharacterPartType type);
  void RestoreSelectButton();

  static bool IsHair(CharacterPartType type) {
    return type == CharacterPartType::HAIR_FRONT || type == CharacterPartType::HAIR_BACK;
  }

  void OnDestroy() override { rigChanged_ = {}; }

 private:
  platform::Subscription rigChanged_;
};

}  // namespace brisora
