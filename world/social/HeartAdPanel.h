#pragma once
// The heart advertisement's window. Play runs a rewarded advertisement with the automatic ones
// suspended; SUCCESS logs "charge_heart_ad", flies kRewardHearts hearts from heartImageTr to the
// counter and adds kRewardHearts daily hearts. Any answer resumes the automatic advertisements
// and closes the window; so does the close button (no hearts then).

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "records/online/CallbackResult.h"

namespace platform::ui {
class RectTransform;
}

namespace brisora {

class HeartAdManager;
class HeartBurst;

class HeartAdPanel : public platform::Behaviour<HeartAdPanel> {
 public:
  static constexpr int kRewardHearts = 5;
  static constexpr float kOpenSeconds = 0.3f;

  platform::Weak<HeartAdManager> heartAdMgr;
  platform::Weak<platform::GameObject> rectTr;        // the window
  platform::Weak<platform::ui::RectTransform> heartImageTr;
  platform::Weak<HeartBurst> burst;

  void InitHeartAdPanel(HeartAdManager* m);
  void Show();
  bool shown() const;
  void OnClickedPlayRewardAd();
  void CallbackRewardAd(CallbackResult result);
  void OnClickedClose();

 private:
  void Hide();
  static void LogCharge();
};

}  // namespace brisora
