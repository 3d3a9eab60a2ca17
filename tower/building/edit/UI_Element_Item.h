#pragma once
// A row of the furniture lists: the kind's swatch, name and count; the builder's own brand
// (Brand0) on a background colour of its own. Coming into view the swatch fades in and a name
// wider than `maxTextWidth` is shortened one character a frame, ending in "...", until it fits;
// then the name fades in. A tap puts a new piece of the kind into the room (selected) and, when
// one was made, posts CREATE_ITEM_IN_ROOM with the kind's id.

#include <functional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/core/Weak.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tower/building/edit/UI_Element.h"

namespace brisora {

class UI_Element_Item : public platform::Behaviour<UI_Element_Item, UI_Element> {
 public:
  static constexpr platform::Color kWhite{1, 1, 1, 1};

  const C_ItemStaticInfo* itemInfo = nullptr;
  int addictionalData = 0;
  platform::Weak<platform::ui::Image> itemThumbnail, itemBackImage;
  platform::Weak<platform::ui::Label> itemNameText, itemCountText;
  platform::Weak<platform::ui::Button> button;
  platform::Color builderBrandBackColor{1.0f, 0.9f, 0.6f, 1};
  float maxTextWidth = 180;
  // The row's object is named this and the kind's id.
  std::string rowName = "FurnitureRow_";
  // Makes a piece of a kind in the room; true when one was made (set by the list).
  std::function<bool(int itemId)> itemCreate;

  // The name and swatch the next UpdateData draws.
  void SetLook(std::string name, platform::Color swatch);
  void SetData(const C_ItemStaticInfo* data) override;
  void SetData(const C_ItemStaticInfo* data, int itemCount) override;
  void UpdateData(bool isAddictionalData) override;
  void HideInCamera() override;
  void Init();
  void Init(int itemCount);
  void ClickThumbnail();
  platform::Routine SetTextOverFlow();
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  void Bind();

  std::string name_, full_, shortened_;
  platform::Color swatch_ = kWhite;
  platform::RoutineHandle overflow_;
  bool bound_ = false;
};

}  // namespace brisora
