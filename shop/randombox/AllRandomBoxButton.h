#pragma once
// One random box on the shop's main page: its name and catalogue price, and the purchase. A tap
// asks in the two-button popup (the box's name, how many items it gives, the price); yes opens the
// box on the box-opening screen, then takes the price. A box whose catalogue row or price type is
// missing or unknown is refused and gives nothing.

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/Label.h"
#include "records/shop/GachaBoxType.h"

namespace brisora {

class ChoicePopup;
class GachaResult;
struct RandomBoxData;

class AllRandomBoxButton : public platform::Behaviour<AllRandomBoxButton> {
 public:
  AllRandomBoxButton() = default;
  AllRandomBoxButton(const AllRandomBoxButton& o)
      : Behaviour(o), gachaBoxType(o.gachaBoxType), priceText(o.priceText), nameText(o.nameText), popup(o.popup),
        gachaResult(o.gachaResult) {}

  GachaBoxType gachaBoxType = GachaBoxType::YELLOW;  // scene
  platform::Weak<platform::ui::Label> priceText;     // scene
  platform::Weak<platform::ui::Label> nameText;      // scene
  platform::Weak<ChoicePopup> popup;                 // scene
  platform::Weak<GachaResult> gachaResult;           // scene

  static const char* NameKey(GachaBoxType type);
  // The catalogue row of this box; null when the catalogue has none.
  const RandomBoxData* Data() const;
  void Init();
  void OnClick();
  // Opens one box and pays for it; false (nothing given, nothing taken) when refused.
  bool Buy();

  void Start() override { Init(); }
  void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace brisora
