#include "tower/building/edit/UI_Element_Item.h"

#include "platform/core/GameObject.h"
#include "tower/core/events/EventManager.h"

namespace brisora {

void UI_Element_Item::SetData(const C_ItemStaticInfo* data, int itemCount, std::string name, platform::Color swatch) {
  itemInfo = data;
  addictionalData = itemCount;
  if (!data) return;
  gameObject()->set_name("FurnitureRow_" + std::to_string(data->id));
  if (auto* count = itemCountText.get()) count->set_text(std::to_string(itemCount));
  if (auto* label = itemNameText.get()) label->set_text(std::move(name));
  if (auto* thumb = itemThumbnail.get()) thumb->set_color(swatch);
  if (auto* back = itemBackImage.get()) back->set_color(data->brandType == BrandType::Brand0 ? builderBrandBackColor : kWhite);
  // a copied row does not keep the template's listeners
  if (auto* b = button.get(); b && !bound_) {
    bound_ = true;
    b->onClick.Add(this, [this] { ClickThumbnail(); });
  }
}

void UI_Element_Item::HideInCamera() { itemInfo = nullptr; }

void UI_Element_Item::ClickThumbnail() {
  if (!itemInfo || !itemCreate) return;
  const int id = itemInfo->id;
  if (!itemCreate(id)) return;
  if (EventManager* bus = EventManager::Instance()) bus->PostNotification(EVENT_TYPE::CREATE_ITEM_IN_ROOM, this, id);
}

void UI_Element_Item::RemapReferences(const platform::CloneMap& map) {
  itemThumbnail = map.Map(itemThumbnail.get());
  itemBackImage = map.Map(itemBackImage.get());
  itemNameText = map.Map(itemNameText.get());
  itemCountText = map.Map(itemCountText.get());
  button = map.Map(button.get());
}

}  // namespace brisora
