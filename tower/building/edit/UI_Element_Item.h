#pragma once
// A row of the furniture list: the kind's swatch, name and unplaced count; the builder's own brand
// (Brand0) on a background colour of its own. A tap puts a new piece of the kind into the room
// (selected) and, when one was made, posts CREATE_ITEM_IN_ROOM with the kind's id.

#include <functional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListCellView.h"
#include "tower/core/records/C_ItemStaticInfo.h"

namespace brisora {

class UI_Element_Item : public platform::Behaviour<UI_Element_Item, platform::ui::ListCellView> {
 public:
  static constexpr platform::Color kWhite{1, 1, 1, 1};

  const C_ItemStaticInfo* itemInfo = nullptr;
  int addictionalData = 0;
  platform::Weak<platform::ui::Image> itemThumbnail, itemBackImage;
  platform::Weak<platform::ui::Label> itemNameText, itemCountText;
  platform::Weak<platform::ui::Button> button;
  platform::Color builderBrandBackColor{1.0f, 0.9f, 0.6f, 1};
  // Makes a piece of a kind in the room; true when one was made (set by the list).
  std::function<bool(int itemId)> itemCreate;

  void SetData(const C_ItemStaticInfo* data, int itemCount, std::string name, platform::Color swatch);
  void HideInCamera();
  void ClickThumbnail();
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  bool bound_ = false;
};

}  // namespace brisora
