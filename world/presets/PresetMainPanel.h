#pragma once
// The costume roulette popup: one cell per costume, a close button and the advertisement button.
// While the cooldown runs the advertisement button is hidden and a countdown shows instead. A
// watched rewarded advertisement starts the roulette: thirteen random picks slowing from 0.2 s to
// 2 s (8.2 s in all), the thirteenth blinks and is the costume the manager puts on; then the
// popup closes. A failed or cancelled advertisement offers both buttons again.

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/core/Weak.h"
#include "platform/ui/Label.h"
#include "records/online/CallbackResult.h"
#include "world/presets/PresetSetting.h"

namespace brisora {

class PresetManager;
class PresetPanel;

class PresetMainPanel : public platform::Behaviour<PresetMainPanel> {
 public:
  static constexpr int kFirstTick = 1, kTickStep = 3, kLastTick = 39;  // thirteen picks
  static constexpr float kResultPause = 0.5f, kBlinkSeconds = 0.2f;

  std::vector<platform::Weak<PresetPanel>> presetPanels;
  platform::Weak<platform::GameObject> closeBtnObj;
  platform::Weak<platform::GameObject> AdBtnObj;
  platform::Weak<platform::ui::Label> txtCoolTime;  // the cooldown left, shown instead of the button
  platform::Weak<PresetManager> presetMgr;          // takes the costume picked
  bool watchedAd = false;

  // Seconds the roulette waits after the pick of tick `c`.
  static float TickSeconds(int c);
  // "H:MM:SS" of whole seconds left (rounded up).
  static std::string CoolTimeText(float seconds);

  void InitPanel(const PresetSetting& s);
  void ActivePanel(bool _b);
  void UpdatePreset(int _idx);
  // Shows the popup with its close button, every highlight off.
  void OpenPanel();
  void SetCoolTime(float _remainSec);
  void OnClickedAdBtn();
  void OnClickedCloseBtn();
  bool rolling() const { return rolling_; }
  // The cell the roulette last picked (-1 before any).
  int lastPick() const { return lastPick_; }

 private:
  void SetButtons(bool shown);
  void AllPicksOff();
  void OnAdResult(CallbackResult result);
  platform::Routine CoolDown(float remain);
  platform::Routine ProcessRandomPick();
  void ShowCoolTime(float remain);

  platform::RoutineHandle coolDown_, roulette_;
  bool rolling_ = false;
  int lastPick_ = -1;
};

}  // namespace brisora
