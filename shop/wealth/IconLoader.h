#pragma once
// Hands out the currency pictures of reward panels, read once per App from "Setting/IconSetting".

#include <memory>
#include <vector>

#include "platform/render/Sprite.h"
#include "shop/wealth/IconSetting.h"

namespace brisora {

struct IconInfo {
  IconType type = IconType::COIN;
  std::shared_ptr<platform::render::Sprite> sprite;  // null when the atlas lacks the picture
};

class IconLoader {
 public:
  static constexpr const char* kResource = "Setting/IconSetting";

  static IconLoader& Instance();
  IconLoader();

  // The first picture of that type; null when the setting has none.
  const IconInfo* GetIconInfo(IconType type) const;
  // The shop's coin and crystal pictures by amount.
  static IconType GetShopCoinIcon(int v);
  static IconType GetShopCristalIcon(int v);

 private:
  std::vector<IconInfo> iconInfos_;
};

}  // namespace brisora
