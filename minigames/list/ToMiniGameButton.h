#pragma once
// One entry of the mini-game list: the game's tickets as "3/5", the time to the next one ("07:05",
// "00:00" when full), a tap that spends a ticket and opens the game, and the advertisement offer
// beside it while the game has no ticket. The count follows the ticket events while shown.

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

class ToMiniGameButton : public platform::Behaviour<ToMiniGameButton> {
 public:
  using MoveScene = std::function<void(std::string_view)>;

  MiniGameType miniGameType = MiniGameType::THREE_SORT;  // scene
  platform::Weak<platform::ui::Label> miniLeftCountText;  // scene
  platform::Weak<platform::ui::Label> leftTimeText;       // scene
  std::string sceneName;                                  // scene
  platform::Weak<MiniLeftAdsButton> adsOffer;             // scene: the advertisement button's offer
  MoveScene moveScene;                                    // scene
  // False: the entry opens its scene without spending (a scene that stands in for a game).
  bool spendsTicket = true;  // scene

  // "07:05" for a remaining time of ticks, "00:00" for a full count.
  static std::string LeftTimeText(int count, int64_t leftTicks);

  void SetText();
  void CheckAdsButton();
  void SetLeftTimeText();
  void OnStartGame();

  void Start() override { SetLeftTimeText(); }  // the counter, made before the entries, has started
  void OnEnable() override;
  void OnDisable() override;

 private:
  platform::Subscription onTick_, onChange_;
};

}  // namespace brisora
