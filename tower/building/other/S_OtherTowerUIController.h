#pragma once
// The other player's tower view's own controls: the name label, the full-screen fade image (opaque
// when the view opens; 0.5 s after its start it fades out) and the back button. The view's tower
// is a read-only TowerLobby on its touch surface, drawn by its own box view.

#include <functional>
#include <string>

#include "platform/core/Routine.h"
#include "platform/core/Weak.h"
#include "platform/scene3d/BoxView.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tower/building/scene/TowerLobby.h"
#include "tower/core/base/L_Singletone.h"

namespace brisora {

class S_OtherTowerUIController : public L_Singletone<S_OtherTowerUIController> {
 public:
  static constexpr float kFadeSeconds = 0.5f, kOpenDelay = 0.5f;

  platform::Weak<platform::ui::Label> userNameText;
  platform::Weak<platform::ui::Image> fadeImage;
  platform::Weak<TowerLobby> tower;              // O_Tower_Oters: the tower shown
  platform::Weak<platform::scene3d::BoxView> view;

  void Start() override;
  void SetUserNameText(const std::string& name);
  // Fades the image in (active: then `callback`) or out (then it hides, then `callback`).
  void ControlActiveFadeImage(bool isActive, std::function<void()> callback = {});
  void ClickBackToLobby();

 private:
  platform::Routine OpenFade();
};

}  // namespace brisora
