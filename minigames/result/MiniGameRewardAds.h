#pragma once
// The result screen's offer to multiply the coin reward by watching a rewarded advertisement: the
// multiple is drawn when the reward is known (x2 35 %, x3 35 %, x4 20 %, x5 10 %); a watched
// advertisement pays coin x (multiple - 1) more, once. Crystals are never multiplied.

#include <functional>
#include <string>

#include "records/online/CallbackResult.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace brisora {

class MiniGameRewardAds : public platform::Behaviour<MiniGameRewardAds> {
 public:
  platform::Weak<platform::ui::Button> adsButton;         // scene
  platform::Weak<platform::ui::Label> rewardMultipleText;  // scene
  platform::Weak<platform::ui::Label> coinText;            // scene: the result's coin label

  int Multiple() const { return multiple; }
  int Coin() const { return coin; }
  int Crystal() const { return crystal; }
  // The multiple that was paid: the drawn one once the advertisement was watched, else 1.
  int PaidMultiple() const { return paid_ ? multiple : 1; }

  // The multiple for a draw r in [0, 1].
  static int MultipleFor(float r);
  static std::string GetAddCoinText(int coin);

  void SetButton(int coin, int crystal);
  void OnClick();
  void PopupCallback(CallbackResult result);
  void ShowAdsCallback(CallbackResult result);

  // Draws r in [0, 1] (tests fix it).
  std::function<float()> drawValue;

 private:
  int multiple = 1;
  int coin = 0;
  int crystal = 0;
  bool paid_ = false;
};

}  // namespace brisora
