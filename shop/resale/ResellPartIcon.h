#pragma once
// One entry of the resale list: an owned item with its sellable copies (owned less worn). A tap
// opens it for choosing (plus, minus); collapsed, a chosen entry keeps its frame, its count and a
// cancel button. The chosen count is the controller's, so it survives a change of category.

#include "platform/core/Behaviour.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "records/avatar/ItemData.h"

namespace brisora {

class GachaItemIcon;
class ResellControl;

class ResellPartIcon : public platform::Behaviour<ResellPartIcon> {
 public:
  static constexpr platform::Color NORMAL_COLOR{1, 1, 1, 1};
  static constexpr platform::Color SELECTED_COLOR{0.8f, 0, 0, 1};

  ResellPartIcon() = default;
  ResellPartIcon(const ResellPartIcon& o)
      : Behaviour(o), itemIcon(o.itemIcon), countButtonObject(o.countButtonObject), selectImage(o.selectImage),
        cancleButton(o.cancleButton), selectCountText(o.selectCountText), itemCountText(o.itemCountText) {}

  platform::Weak<GachaItemIcon> itemIcon;                // scene
  platform::Weak<platform::GameObject> countButtonObject;  // scene: plus and minus
  platform::Weak<platform::ui::Image> selectImage;       // scene: the frame
  platform::Weak<platform::GameObject> cancleButton;     // scene
  platform::Weak<platform::ui::Label> selectCountText, itemCountText;  // scene

  int selectCount = 0;
  int itemCount = 0;
  ItemData targetData;

  void Init(ResellControl* control);
  // Shows an owned item: `sellable` copies, the controller's current choice.
  void SetItem(int itemCode, int sellable);
  void SetItemCountText();
  void OnSelect();
  void DisSelect();
  void CheckDisSelect(int itemCode);
  void AddCount();
  void DiscountCount();
  void OnCancle();

  void RemapReferences(const platform::CloneMap& map) override;

 private:
  platform::Weak<ResellControl> control_;
  platform::Subscription select_;
};

}  // namespace brisora
