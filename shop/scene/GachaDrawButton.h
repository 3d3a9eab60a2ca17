#pragma once
// Until the gacha pages come: a button that buys one or ten draws of a gacha box for the box
// product's crystal price. The balance is tested in the step that pays; the items are granted and
// shown on the box-opening screen, then the crystals are taken.

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"

namespace brisora {

class GachaResult;

class GachaDrawButton : public platform::Behaviour<GachaDrawButton> {
 public:
  GachaDrawButton() = default;
  GachaDrawButton(const GachaDrawButton& o) : Behaviour(o), product(o.product), draws(o.draws), gachaResult(o.gachaResult) {}

  int product = 0;  // scene: the box's product code
  int draws = 1;    // scene: 1 or 10
  platform::Weak<GachaResult> gachaResult;  // scene

  // The box product's price for this many draws; -1 when the catalogue has no such box.
  int Price() const;
  // False (nothing changed) when the box is unknown, the crystals do not reach or a box is open.
  bool OnClick();

  void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace brisora
