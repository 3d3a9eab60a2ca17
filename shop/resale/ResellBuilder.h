#pragma once
// Builds the resale page (hidden) on `canvas`: category tabs "ResellCategory<type>", the pooled
// entries "ResellPartIcon<i>" (icon "itemIcon", "itemCountText", "selectCountText", frame
// "selectImage", "plusButton" and "minusButton" under "countButtonObject", "cancleButton"), the
// nothing-to-sell text "noneItemText", the totals "sellCoinText" / "sellCrystalText", the count
// "sellCountText" and "sellButton", confirming in `popup`.

namespace platform {
class GameObject;
}

namespace brisora {

class ChoicePopup;

class ResellBuilder {
 public:
  static constexpr int kPoolSize = 12;

  static platform::GameObject* Build(platform::GameObject* canvas, ChoicePopup* popup);
};

}  // namespace brisora
