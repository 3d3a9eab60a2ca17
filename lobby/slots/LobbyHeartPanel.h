#pragma once
// The small panel with the hearts the selected avatar has received: it pops in on each selection
// and flashes for 3 s (also when the figure is touched; a new flash restarts the old one).

#include <vector>

#include "platform/anim/Ease.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/core/Weak.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace brisora {

class LobbyHeartPanel : public platform::Behaviour<LobbyHeartPanel> {
 public:
  static constexpr float kShowSeconds = 3;

  platform::Weak<platform::ui::Label> heartText;                // scene
  std::vector<platform::Weak<platform::ui::Image>> bgImgs;      // scene
  platform::Weak<platform::ui::Image> heartImgs;                // scene

  void InitPanel();
  void UpdateHeartPanel();
  void ActiveHeartPanel();
  // Shown (above zero alpha) now.
  bool IsShowing() const;

  static LobbyHeartPanel* Build(platform::GameObject* parent);

 private:
  platform::Routine Show();
  void FadeAll(float bgAlpha, float alpha, float seconds, platform::anim::Ease ease);
  platform::RoutineHandle activeCor_;
};

}  // namespace brisora
