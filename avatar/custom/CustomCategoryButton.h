#pragma once
// A category tab of the part picker with its new-item badge.

#include "records/avatar/CharacterPartType.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"

namespace brisora {

class CustomCategoryButton : public platform::Behaviour<CustomCategoryButton> {
 public:
  CharacterPartType characterPartType = CharacterPartType::SKIN;
  platform::Weak<platform::GameObject> selectImage;
  platform::Weak<platform::GameObject> newItemIcon;  // the badge object; may be absent
  platform::Event<CharacterPartType> OnButtonPressEvent;
  bool isAddInitEvent = false;

  void ChangeCategory();
  void ChangedScoll(CharacterPartType type);
  void InitNewItem();
  void SetNewItemIcon();
  void SetAccItemIcon();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { OnDisable(); }

 private:
  platform::Subscription tap_, newItems_;
};

}  // namespace brisora
