#pragma once
// The tower's dimmed loading panel and its no-internet panel. Every action that needs the backend
// asks CheckInternet() first: offline, the no-internet panel shows and stays until the device is
// reachable again, then fades out (0.2 s); the action is dropped (the player repeats it).

#include "platform/core/GameObject.h"
#include "platform/core/Weak.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tower/core/base/L_Singletone.h"

namespace brisora {

class S_LoadingPanelController : public L_Singletone<S_LoadingPanelController> {
 public:
  static constexpr float kBackAlpha = 0.8f;
  static constexpr float kFadeSeconds = 0.2f;

  platform::Weak<platform::GameObject> loadingPanel;
  platform::Weak<platform::ui::Image> loadingPanelBackImage;
  platform::Weak<platform::ui::Label> loadingText;
  platform::Weak<platform::ui::Label> noInternetText;

  // The panel under `canvas` (above everything of the canvas), inactive.
  static S_LoadingPanelController* Build(platform::GameObject* canvas);

  void Start() override;
  void ActiveLoadingPanel();
  void ActiveLoadingPanelImmediate();
  void InactiveLoadingPanel();
  void ControlActiveNoInternetPanel(bool isActive);
  // True when reachable; else the no-internet panel shows until the network returns.
  bool CheckInternet();
  static bool Reachable();

 private:
  void ShowPanel(platform::ui::Label* label, float seconds);
  void HidePanel(platform::ui::Label* label);
  platform::Routine WaitForInternet();

  platform::RoutineHandle recheck_;
};

}  // namespace brisora
