#pragma once
// Shakes a part button's icon when the player taps an item with no copy left.

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"
#include "platform/ui/RectTransform.h"

namespace brisora {

class CharacterPartButtomMovement : public platform::Behaviour<CharacterPartButtomMovement> {
 public:
  static constexpr float kShake = 20;
  platform::Weak<platform::ui::RectTransform> itemImage;
  platform::Vector2 startPosition;

  void DoNoneItem();
  void Awake() override;

 private:
  platform::Subscription tap_;
};

}  // namespace brisora
