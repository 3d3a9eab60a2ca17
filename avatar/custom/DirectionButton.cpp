/*
 * Keeps the button's picture in step with the avatar's view, once at start and then on each change
 * event.
 */
#include "avatar/custom/DirectionButton.h"

#include "avatar/rig/CharacterDirection.h"

namespace brisora {

// Subscribes before the first SetButton, so the starting picture and later turns are both covered.
void DirectionButton::Start() {
  if (characterDirection)
    changed_ = characterDirection->OnChangeCharacterDirectionEvent.Subscribe(this,
        [this](CharacterDirectionType type) { Show(type); });
  SetButton();
}

void DirectionButton::SetButton() {
  if (characterDirection) Show(characterDirection->NowDirection());
}

void DirectionButton::Show(CharacterDirectionType type) {
  if (!button) return;
  if (type == CharacterDirectionType::F) button->set_sprite(frontSprite);
  else if (type == CharacterDirectionType::S) button->set_sprite(sideSprite);
}

}  // namespace brisora
