#pragma once
// The windowed stand-in for a rewarded video: a full-screen overlay counting down the video's
// seconds, with a close button that skips it.

#include <functional>

#include "platform/ads/SimAdMediation.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/Label.h"

namespace platform::ads {

class RewardedVideoOverlay : public Behaviour<RewardedVideoOverlay> {
 public:
  static constexpr int kSortingOrder = 30000;

  // Makes the App's simulated videos show this overlay.
  static void Install(App& app);
  // Builds an overlay playing `p`; `finish` gets the outcome once.
  static RewardedVideoOverlay* Show(const Presentation& p, std::function<void(RewardedOutcome)> finish);

  void Update() override;
  void Close();
  float secondsLeft() const { return left_; }

 private:
  void End(RewardedOutcome outcome);

  Presentation presentation_;
  std::function<void(RewardedOutcome)> finish_;
  Weak<ui::Label> countdown_;
  float left_ = 0;
  int shown_ = -1;
};

}  // namespace platform::ads
