#pragma once
// The offer of one ticket for a rewarded advertisement, shown while the game has no ticket: a
// yes/no question, then the advertisement with the automatic ones held off; a watched one adds a
// ticket and logs the reward.

#include "minigames/kit/MiniGameType.h"
#include "records/online/CallbackResult.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/Button.h"

namespace brisora {

class MiniLeftAdsButton : public platform::Behaviour<MiniLeftAdsButton> {
 public:
  MiniGameType miniGameType = MiniGameType::THREE_SORT;  // scene
  platform::Weak<platform::ui::Button> adsButton;        // scene

  void CheckAdsButton();
  void OnShowAds();
  void PopupCallback(CallbackResult result);
  void ShowAdsCallback(CallbackResult result);
};

}  // namespace brisora
