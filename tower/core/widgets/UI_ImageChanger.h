#pragma once
// A two-state picture of one image; the inactive one when its object is deactivated.

#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

namespace brisora {

class UI_ImageChanger : public platform::Behaviour<UI_ImageChanger> {
 public:
  platform::Weak<platform::ui::Image> targetImage;
  std::shared_ptr<platform::render::Sprite> activeSprite, inactiveSprite;

  void ChangeImage(bool isActive) {
    if (platform::ui::Image* i = targetImage.get()) i->set_sprite(isActive ? activeSprite : inactiveSprite);
  }
  void OnDisable() override { ChangeImage(false); }
};

}  // namespace brisora
