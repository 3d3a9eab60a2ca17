/*
 * Loads the emblem setting once per App through a service holder and resolves item codes to its
 * entries by linear search. Ownership is kept outside this class: saving goes through
 * UserItemManager, and the best owned emblem is found by scanning the current user's items against
 * the catalogue. Returned entries point into subPartsSetting and must not be kept longer than the
 * loader.
 */
#include "avatar/catalog/SubPartsLoader.h"

#include <string>

#include "online/player/User.h"
#include "online/stores/UserItemManager.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/data/Resources.h"
#include "platform/render/AtlasLibrary.h"

namespace brisora {

namespace {

struct Holder : platform::Service {
  SubPartsLoader loader;
};

// Both failures return a default setting: lookups then find nothing, while thumbnailAtlas keeps
// its default name.
SubPartsSetting ReadSetting() {
  const auto text = platform::data::Resources::Instance().LoadText(SubPartsLoader::kResource);
  if (!text) {
    platform::Log::Error(std::string("emblem catalogue missing: ") + SubPartsLoader::kResource);
    return {};
  }
  auto setting = platform::data::JsonRead<SubPartsSetting>(*text);
  if (!setting.ok()) {
    platform::Log::Error("emblem catalogue unreadable: " + setting.error());
    return {};
  }
  return std::move(setting.value());
}

}  // namespace

SubPartsLoader::SubPartsLoader() : subPartsSetting(ReadSetting()) {}

SubPartsLoader& SubPartsLoader::Instance() {
  return platform::App::Current().services().GetOrCreate<Holder>().loader;
}

// Emblem is the one kind looked up here; for another kind the code is not examined.
const SubPartsInfo* SubPartsLoader::GetSubParts(SubPartsType type, int code) const {
  return type == SubPartsType::EMBLEM ? GetEmblemParts(code) : nullptr;
}

const SubPartsInfo* SubPartsLoader::GetEmblemParts(int code) const {
  for (const SubPartsInfo& info : subPartsSetting.emblemPartInfos)
    if (info.itemCode == code) return &info;
  return nullptr;
}

// Without a user the call does nothing, and the emblem is not remembered for a later one.
void SubPartsLoader::SaveEmblemParts(int code) const {
  if (!User::Instance()) return;
  UserItemManager::Instance().SetUserItem(std::to_string(code), UserItemType::emblem, code);
}

const SubPartsInfo* SubPartsLoader::GetUserEmblemParts() const {
  const User* user = User::Instance();
  if (!user) return nullptr;
  const SubPartsInfo* best = nullptr;
  int bestOrder = -1;
  for (const UserItemData& item : user->userData.userItemDatas) {
    if (item.type != UserItemType::emblem) continue;
    const SubPartsInfo* info = GetEmblemParts(item.v);
    // The strict comparison settles ties: owned orders 2, 5 and 5 select the first 5. An owned
    // code that the catalogue lacks is passed over and the scan goes on.
    if (info && info->order > bestOrder) {
      best = info;
      bestOrder = info->order;
    }
  }
  return best;
}

int SubPartsLoader::GetUserEmblemCode() const {
  const SubPartsInfo* info = GetUserEmblemParts();
  return info ? info->itemCode : 0;
}

std::shared_ptr<platform::render::Sprite> SubPartsLoader::GetThumbnail(const SubPartsInfo& info) const {
  return platform::render::AtlasLibrary::Current().GetSprite(subPartsSetting.thumbnailAtlas, info.thumbnail);
}

}  // namespace brisora
