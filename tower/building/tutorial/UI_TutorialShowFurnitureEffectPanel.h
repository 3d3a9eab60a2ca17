#pragma once
// The tutorial's furniture-effect step: when shown, its cover sits over the effect label of the
// store's tutorial entry.

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Weak.h"
#include "tower/building/store/UI_PopUp_Furniture.h"

namespace brisora {

class UI_TutorialShowFurnitureEffectPanel : public platform::Behaviour<UI_TutorialShowFurnitureEffectPanel> {
 public:
  platform::Weak<UI_PopUp_Furniture> popUpFurnuture;
  platform::Weak<platform::GameObject> coverObject;

  void OnEnable() override;
};

}  // namespace brisora
