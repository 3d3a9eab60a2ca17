#pragma once
// The warning that boxes reach the top two slots of a line: checked when it starts, after every
// counted pop and every row; while on, its picture fades in and out every 0.5 s.

#include "platform/core/Behaviour.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"
#include "platform/ui/Image.h"

namespace brisora {

class ArrangeBoxGame;

class ArrangeBoxDangerImage : public platform::Behaviour<ArrangeBoxDangerImage> {
 public:
  static constexpr float kFadeSeconds = 0.5f;

  platform::Weak<ArrangeBoxGame> arrangeBoxGame;  // scene
  platform::Weak<platform::ui::Image> dangeImage;  // scene

  bool IsActive() const { return isActive; }
  void CheckActive();
  void SetActive();
  void SetDisable();

  void Start() override;
  void Update() override;

 private:
  bool isActive = false;
  float t_ = 0;
  platform::Subscription onPop_, onRow_;
};

}  // namespace brisora
