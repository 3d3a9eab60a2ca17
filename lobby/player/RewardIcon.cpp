/*
 * Turns a reward's kind and value into a sprite and puts it on an image, telling the caller when
 * there is no picture so that it can show something else.
 */
#include "lobby/player/RewardIcon.h"

#include "app/widgets/UiSkin.h"
#include "avatar/catalog/ItemDataContainer.h"
#include "avatar/catalog/SubPartsLoader.h"
#include "avatar/items/ItemIconCache.h"

namespace brisora {

// The match is exact and case-sensitive, and no text yields EMBLEM.
std::optional<RewardIcon::Kind> RewardIcon::KindOf(std::string_view kindText) {
  if (kindText == "coin") return Kind::COIN;
  if (kindText == "crystal") return Kind::CRYSTAL;
  if (kindText == "heart") return Kind::HEART;
  if (kindText == "item") return Kind::ITEM;
  return std::nullopt;
}

// `value` matters only for ITEM, where it is looked up as an item, and for EMBLEM, where it
// selects the emblem; the other kinds ignore it.
std::shared_ptr<platform::render::Sprite> RewardIcon::SpriteOf(Kind kind, int value) {
  switch (kind) {
    case Kind::COIN: return UiSkin::Picture("icon_coin");
    case Kind::CRYSTAL: return UiSkin::Picture("icon_crystal");
    case Kind::HEART: return UiSkin::Picture("icon_heart");
    case Kind::ITEM: {
      const ItemData* item = ItemDataContainer::GetItemData(value);
      return item ? ItemIconCache::GetPartsIcon(item->itemCode, item->ItemType()) : nullptr;
    }
    case Kind::EMBLEM: {
      const SubPartsLoader& emblems = SubPartsLoader::Instance();
      const SubPartsInfo* info = emblems.GetEmblemParts(value);
      return info ? emblems.GetThumbnail(*info) : nullptr;
    }
  }
  return nullptr;
}

bool RewardIcon::Show(platform::ui::Image* image, Kind kind, int value) {
  if (!image) return false;
  std::shared_ptr<platform::render::Sprite> sprite = SpriteOf(kind, value);
  image->set_sprite(sprite);
  image->set_color(platform::Color::White());
  // Set both ways, so an image hidden for one reward comes back when a later one has a picture.
  image->gameObject()->SetActive(sprite != nullptr);
  return sprite != nullptr;
}

}  // namespace brisora
