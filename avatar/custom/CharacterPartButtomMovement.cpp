#include "avatar/custom/CharacterPartButtomMovement.h"

#include "platform/anim/Tweens.h"
#include "platform/ui/Button.h"

namespace brisora {

void CharacterPartButtomMovement::Awake() {
  if (itemImage) startPosition = itemImage->anchoredPosition();
  if (auto* button = GetComponent<platform::ui::Button>()) tap_ = button->onClick.Subscribe(this, [this] { DoNoneItem(); });
}

void CharacterPartButtomMovement::DoNoneItem() {
  platform::ui::RectTransform* image = itemImage.get();
  if (!image) return;
  namespace anim = platform::anim;
  anim::KillTweens(image);
  image->set_anchoredPosition({startPosition.x - kShake, startPosition.y});
  // Back to the start position rather than x = 0, so an icon placed off-centre does not drift.
  const float home = startPosition.x;
  anim::TweenAnchorPosAxis(*image, 0, startPosition.x + kShake, 0.1f)
      .SetEase(anim::Ease::InBounce)
      .OnComplete([image, home] { anim::TweenAnchorPosAxis(*image, 0, home, 0.2f); });
}

}  // namespace brisora
