#pragma once
// One category tab of the resale page: lists its part type and shows its highlight while that
// type is listed.

#include "platform/core/Behaviour.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"
#include "platform/ui/Image.h"
#include "records/avatar/CharacterPartType.h"

namespace brisora {

class ResellPartIconContainer;

class ResellCartegoryButton : public platform::Behaviour<ResellCartegoryButton> {
 public:
  ResellCartegoryButton() = default;
  ResellCartegoryButton(const ResellCartegoryButton& o)
      : Behaviour(o), partType(o.partType), resellPartIconContainer(o.resellPartIconContainer), selectImage(o.selectImage) {}

  CharacterPartType partType = CharacterPartType::HAIR_FRONT;          // scene
  platform::Weak<ResellPartIconContainer> resellPartIconContainer;    // scene
  platform::Weak<platform::ui::Image> selectImage;                    // scene

  void OnClick();
  void SetSelectButton(CharacterPartType type);

  void Awake() override;
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  platform::Subscription category_;
};

}  // namespace brisora
