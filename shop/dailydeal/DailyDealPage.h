#pragma once
// The six daily-deal slots of the shop's main page and the re-roll: up to three a day for 2,000
// coins and up to three a day by a rewarded advertisement; a re-roll draws new deals and a new
// special offer. Buying the last open slot raises the all-bought quest event.

#include <array>

#include "platform/core/Behaviour.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"
#include "records/online/CallbackResult.h"

namespace brisora {

class ChoicePopup;
class DailyDealElement;

class DailyDealPage : public platform::Behaviour<DailyDealPage> {
 public:
  static constexpr int FREE_ITEM_INDEX = 0;
  static constexpr int RESET_REQUEST_COIN = 2000;
  static constexpr int kMaxResets = 3;

  DailyDealPage() = default;
  DailyDealPage(const DailyDealPage& o) : Behaviour(o), dailyDealElements(o.dailyDealElements), resetPopup(o.resetPopup) {}

  std::array<platform::Weak<DailyDealElement>, 6> dailyDealElements;  // scene, in slot order
  platform::Weak<ChoicePopup> resetPopup;                             // scene

  // Shows the player's roll in the slots (the first call also listens to their purchases).
  void Init();
  void OnClickResetShop();
  void ShowAd();
  void ResetDailyDealCallback(CallbackResult result);
  // False (the scarcity warning, nothing changed) below 2,000 coins or after three coin re-rolls.
  bool ResetDailDealCoin();
  void CheckAllBought();

  void RemapReferences(const platform::CloneMap& map) override;

 private:
  bool Reroll();
  platform::SubscriptionSet buys_;
  bool listening_ = false;
};

}  // namespace brisora
