#pragma once
// The result screen's replay: the game's tickets as "(4/5)", and a tap that spends one, puts game
// time back to normal speed and opens the game again; without a ticket it does nothing and the
// advertisement offer beside it shows.

#include <functional>
#include <string>
#include <string_view>

#include "minigames/kit/MiniGameType.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"
#include "platform/ui/Label.h"

namespace brisora {

class MiniLeftAdsButton;

class MiniGameRestartButton : public platform::Behaviour<MiniGameRestartButton> {
 public:
  using MoveScene = std::function<void(std::string_view)>;

  platform::Weak<platform::ui::Label> countText;           // scene
  std::string miniGameScene;                               // scene
  MiniGameType miniGameType = MiniGameType::THREE_SORT;    // scene
  platform::Weak<MiniLeftAdsButton> miniLeftAdsButton;     // scene
  MoveScene moveScene;                                     // scene

  void SetText();
  void OnClick();

  void OnEnable() override;
  void OnDisable() override;

 private:
  platform::Subscription onChange_;
  bool leaving_ = false;
};

}  // namespace brisora
