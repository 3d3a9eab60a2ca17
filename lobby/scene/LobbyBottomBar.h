#pragma once
// The lobby's row of scene buttons; when the lobby is ready their faces pop in one by one (custom,
// studio, shop, mini-games, world), each button taking taps on its whole area all along.

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"
#include "platform/ui/Button.h"

namespace brisora {

class LobbyBottomBar : public platform::Behaviour<LobbyBottomBar> {
 public:
  static constexpr float kPopSeconds = 0.5f;
  static constexpr float kStagger = 0.07f;

  platform::Weak<platform::ui::Button> customButton, studioButton, shopButton, miniGameButton, worldButton;  // scene

  platform::ui::Button* CustomButton() const { return customButton.get(); }
  platform::ui::Button* ShopButton() const { return shopButton.get(); }
  platform::ui::Button* WorldButton() const { return worldButton.get(); }

  void AppearBottomBar();

  void Awake() override;
  void OnDestroy() override { ready_ = {}; }

 private:
  platform::Routine Appear();
  platform::Subscription ready_;
};

}  // namespace brisora
