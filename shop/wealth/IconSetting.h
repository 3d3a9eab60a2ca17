#pragma once
// The currency pictures of reward panels ("Setting/IconSetting"): for each icon type the sprite
// of that name in the setting's atlas.

#include <string>
#include <vector>

#include "platform/data/Json.h"

namespace brisora {

enum class IconType {
  COIN = 0,
  CRYSTAL = 1,
  AD = 2,
  SHOP_COIN_1 = 3,
  SHOP_COIN_2 = 4,
  SHOP_COIN_3 = 5,
  SHOP_CRYSTAL_1 = 6,
  SHOP_CRYSTAL_2 = 7,
  SHOP_CRYSTAL_3 = 8,
  SHOP_CRYSTAL_4 = 9,
  SHOP_CRYSTAL_5 = 10,
};

struct IconSettingRow {
  int type = 0;  // an IconType
  std::string sprite;
};
BRISORA_RECORD(IconSettingRow, type, sprite)

struct IconSetting {
  std::string atlas = "UI";
  std::vector<IconSettingRow> iconInfos;
};
BRISORA_RECORD(IconSetting, atlas, iconInfos)

}  // namespace brisora
