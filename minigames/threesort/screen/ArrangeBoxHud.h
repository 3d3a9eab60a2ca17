#pragma once
// What stands around the board and follows the rules each frame: the score, the fever gauge, the
// two power-up buttons' gauges, dots and charge counts, and the board's shake on every pop group.
// Labels are rewritten only when their number changes; a gauge is its bar's share of its frame.

#include "platform/core/Behaviour.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace brisora {

class ArrangeBoxGame;
class ArrangeBoxItem;
class HorizontalVibration;
class NumberText;

class ArrangeBoxHud : public platform::Behaviour<ArrangeBoxHud> {
 public:
  struct ItemLook {
    platform::Weak<platform::ui::RectTransform> fillImage;  // grows from the bottom with the gauge
    platform::Weak<platform::GameObject> multiDot;
    platform::Weak<platform::ui::Label> countText;
  };

  platform::Weak<ArrangeBoxGame> arrangeBoxGame;           // scene
  platform::Weak<NumberText> numberText;                   // scene: the score
  platform::Weak<platform::ui::RectTransform> feverSlider;  // scene: grows from the left with the gauge
  platform::Weak<HorizontalVibration> horizontalVibration;  // scene
  ItemLook bombLook, hammerLook;                           // scene

  void Start() override;
  void LateUpdate() override;

 private:
  static void Show(const ArrangeBoxItem& item, const ItemLook& look, int& shownCount);

  int shownScore_ = -1;
  int shownBombs_ = -1, shownHammers_ = -1;
  platform::Subscription onShake_;
};

}  // namespace brisora
