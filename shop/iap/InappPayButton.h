#pragma once
// The store price of one product on a package page's pay button.

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace brisora {

class InappPayButton : public platform::Behaviour<InappPayButton> {
 public:
  InappPayButton() = default;
  InappPayButton(const InappPayButton& o) : Behaviour(o), priceText(o.priceText), button(o.button), productId(o.productId) {}

  platform::Weak<platform::ui::Label> priceText;  // scene
  platform::Weak<platform::ui::Button> button;    // scene
  std::string productId;

  platform::ui::Button* Button() const { return button.get(); }
  // "ERROR!" until the store knows the product, then "<price> <ISO code>".
  void Init(const std::string& productId);
  void SetPriceText();

  void RemapReferences(const platform::CloneMap& map) override {
    priceText = map.Map(priceText.get());
    button = map.Map(button.get());
  }
};

}  // namespace brisora
