#pragma once
// The confirmation of a currency pack: the two-button question with the pack's picture at its
// natural size and the amount it gives.

#include <memory>

#include "avatar/items/ChoicePopup.h"
#include "platform/core/Weak.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace brisora {

class CurrencyBuyPopup : public ChoicePopup {
 public:
  CurrencyBuyPopup() = default;
  CurrencyBuyPopup(const CurrencyBuyPopup& o) : ChoicePopup(o), currencyImage(o.currencyImage), countText(o.countText) {}

  platform::Weak<platform::ui::Image> currencyImage;  // scene
  platform::Weak<platform::ui::Label> countText;      // scene

  void SetCurrencyImage(std::shared_ptr<platform::render::Sprite> image, int count);

  // Builds the popup (hidden) filling `parent`.
  static CurrencyBuyPopup* Build(platform::GameObject* parent);

  void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace brisora
