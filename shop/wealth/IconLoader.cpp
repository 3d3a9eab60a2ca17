/*
 * Turns the icon setting into a table of sprites and picks the shop's pictures by amount. The
 * first Instance call of an App creates the holder service, and the constructor then resolves the
 * rows against their atlas. An absent or unreadable setting is logged and leaves the table empty,
 * so lookups return null.
 */
#include "shop/wealth/IconLoader.h"

#include <string>

#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/data/Resources.h"
#include "platform/render/AtlasLibrary.h"

namespace brisora {

namespace {

struct Holder : platform::Service {
  IconLoader loader;
};

IconSetting ReadSetting() {
  const auto text = platform::data::Resources::Instance().LoadText(IconLoader::kResource);
  if (!text) {
    platform::Log::Error(std::string("icon setting missing: ") + IconLoader::kResource);
    return {};
  }
  auto setting = platform::data::JsonRead<IconSetting>(*text);
  if (!setting.ok()) {
    platform::Log::Error("icon setting unreadable: " + setting.error());
    return {};
  }
  return std::move(setting.value());
}

}  // namespace

IconLoader& IconLoader::Instance() { return platform::App::Current().services().GetOrCreate<Holder>().loader; }

IconLoader::IconLoader() {
  const IconSetting setting = ReadSetting();
  auto atlas = platform::render::AtlasLibrary::Current().Get(setting.atlas);
  // Without the atlas the rows stay but carry null sprites, so an entry that is found can still
  // lack its picture.
  for (const IconSettingRow& row : setting.iconInfos)
    iconInfos_.push_back({static_cast<IconType>(row.type), atlas ? atlas->GetSprite(row.sprite) : nullptr});
}

const IconInfo* IconLoader::GetIconInfo(IconType type) const {
  for (const IconInfo& info : iconInfos_)
    if (info.type == type) return &info;
  return nullptr;
}

IconType IconLoader::GetShopCoinIcon(int v) {
  if (v < 2000) return IconType::SHOP_COIN_1;
  if (v < 10000) return IconType::SHOP_COIN_2;
  return IconType::SHOP_COIN_3;
}

// The upper bounds are exclusive: 99 gives SHOP_CRYSTAL_2 and 100 gives SHOP_CRYSTAL_4.
// SHOP_CRYSTAL_3 is not chosen here.
IconType IconLoader::GetShopCristalIcon(int v) {
  if (v < 30) return IconType::SHOP_CRYSTAL_1;
  if (v < 100) return IconType::SHOP_CRYSTAL_2;
  if (v < 500) return IconType::SHOP_CRYSTAL_4;
  return IconType::SHOP_CRYSTAL_5;
}

}  // namespace brisora
