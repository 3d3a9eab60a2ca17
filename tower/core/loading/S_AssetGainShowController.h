#pragma once
// The reward effect: a short flash, the reward sound, and `count` icons that burst out around a
// point of the canvas and fly to the asset's counter; when the first one lands the bus is told
// (UPDATE_ASSET_AMOUNT with the asset) so the counter shows the new amount. Icons are pooled.

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Weak.h"
#include "platform/ui/Image.h"
#include "tower/core/base/L_Singletone.h"
#include "tower/core/types/AssetTypes.h"

namespace brisora {

class S_AssetGainShowController : public L_Singletone<S_AssetGainShowController> {
 public:
  static constexpr float kFlySeconds = 0.6f;
  static constexpr float kBurstSeconds = 0.25f;

  platform::Vector2 heartAim{-300, 880}, coinAim{0, 880}, gemAim{300, 880};  // the counters, canvas points
  platform::Weak<platform::ui::Image> gainFadeImage;

  static S_AssetGainShowController* Build(platform::GameObject* canvas);

  void CreateAssetGainShow(AssetType assetType, platform::Vector2 createPos, int count);
  int Flying() const;  // icons on their way

  static platform::Color IconColor(AssetType type);

 private:
  platform::ui::Image* TakeIcon();
  platform::Vector2 AimOf(AssetType type) const;

  std::vector<platform::Weak<platform::ui::Image>> pool_;
};

}  // namespace brisora
