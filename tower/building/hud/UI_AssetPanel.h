#pragma once
// The tower lobby's currency bar: coins and gems counting up (0.5 s) to a changed amount, hearts
// with the time to the next free heart ("MM:SS") or "FULL", keys as "k/10" with a gauge, and two
// buy buttons ("BuyHeart", "Store" on its currency page) that do nothing while a game is being
// started or a notice is open. It refills hearts: one every 900 s of the tower clock while below
// the cap, also for the time the lobby was not watching (at start and on resume); the countdown
// runs on a routine host of its own, so it keeps going while the bar is hidden.
// It listens to UPDATE_ASSET_AMOUNT while enabled. Its background takes no taps.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/core/Weak.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tower/core/base/CoroutineHandler.h"
#include "tower/core/events/EventManager.h"
#include "tower/core/types/AssetTypes.h"
#include "tower/core/types/TowerTypes.h"
#include "tower/core/widgets/AssetBarInput.h"

namespace brisora {

class TowerLobby;

class UI_AssetPanel : public platform::Behaviour<UI_AssetPanel> {
 public:
  static constexpr const char* kName = "AssetPanel";
  static constexpr float kCountUpSeconds = 0.5f;

  // The hearts a refill grants for a completion time `left` seconds away (< 0: overdue).
  struct HeartCredit {
    int hearts = 0;
    bool full = false;
    float left = 0;  // seconds to the next heart while not full
  };
  static HeartCredit Credit(int hearts, int maxHearts, float left);
  // "MM:SS" of a time left in seconds.
  static std::string TimeText(double seconds);

  // The bar along the top of `panels`.
  static UI_AssetPanel* Build(platform::GameObject* panels, TowerLobby* lobby);

  platform::Weak<platform::ui::Label> nowCoinText, nowGemText, nowHeartText, createHeartTimeText, nowKeyText;
  platform::Weak<platform::ui::Image> keyGauge;
  float firstKeyGaugeWidth = 0;
  int nowHaveGem = 0, nowShowGem = 0, nowHaveCoin = 0, nowShowCoin = 0;
  int useKeyCount = 10;
  std::vector<platform::Weak<platform::ui::Graphic>> noneFadeGraphics;

  // The buy buttons take presses (the start dialogs switch them off while a game starts).
  bool IsTouchPossible() const { return AssetBarInput::Of().isTouchPossible; }
  void UpdateAssetAmount(AssetType type);
  void ControlActiveTopAssetImage(bool isActive, float duration);
  void CheckHeart();
  void ClickBuyHeart();
  void ClickBuyAsset();
  bool countdownRunning() const { return heartTimerCor_ && heartTimerCor_->IsRunning(); }

  void OnEvent(EVENT_TYPE type, OnEvent::Sender sender, const EventParam& param);
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  platform::Routine StartRoutine();
  platform::Routine CountUp(bool isCoin);
  platform::Routine Resume();
  static platform::Routine HeartCountdown(platform::Weak<UI_AssetPanel> panel, int energy, double remain);
  void ShowHearts(int hearts);
  void ShowFull();
  void ShowKeys(int keys, bool setWidth);
  void StopCountdown();
  bool BuyBlocked() const;

  platform::RoutineHandle gemCor_, coinCor_;
  platform::Weak<CoroutineHandler> heartTimerCor_;
  void Listen(bool on);
  void MakeRoomFor(InputState state);
  bool listening_ = false, started_ = false;
  std::vector<std::pair<platform::Weak<platform::ui::Graphic>, float>> shownAlpha_;
};

}  // namespace brisora
