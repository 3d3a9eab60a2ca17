/*
 * Start ties the button to its avatar, and Show picks one of the two sprites for the reported
 * view.
 */
#pragma once
// The button that turns the avatar; its picture follows the avatar's view.

#include <memory>

#include "records/avatar/CharacterDirectionType.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

namespace brisora {

class CharacterDirection;

class DirectionButton : public platform::Behaviour<DirectionButton> {
 public:
  // The image whose sprite is swapped, not the clickable component.
  platform::Weak<platform::ui::Image> button;
  std::shared_ptr<platform::render::Sprite> frontSprite, sideSprite;
  platform::Weak<brisora::CharacterDirection> characterDirection;

  void SetButton();
  void Show(CharacterDirectionType type);
  void Start() override;

 private:
  // Held as a member so the subscription lasts with this button.
  platform::Subscription changed_;
};

}  // namespace brisora
