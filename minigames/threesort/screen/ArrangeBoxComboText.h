#pragma once
// The chain's number over the board: from the second pop group of a chain on it pops in (scale 0.5
// to 1 in 0.15 s) and goes 0.8 s later (to 0 in 0.1 s, then hidden). A new number cancels the hide
// an earlier one scheduled, so the latest number stays its full time; the chain's end hides it.

#include "platform/core/Behaviour.h"
#include "platform/core/Subscription.h"
#include "platform/core/Weak.h"
#include "platform/ui/Label.h"

namespace brisora {

class ArrangeBoxGame;

class ArrangeBoxComboText : public platform::Behaviour<ArrangeBoxComboText> {
 public:
  static constexpr float kUpSeconds = 0.15f, kHoldSeconds = 0.8f, kDownSeconds = 0.1f;

  platform::Weak<ArrangeBoxGame> arrangeBoxGame;       // scene
  platform::Weak<platform::ui::Label> comboText;       // scene, a child of this object

  bool Shown() const;
  void SetCombo(int combo);
  void UpMotion();
  void DownMotion();
  void Hide();

  void Start() override;
  void Update() override;

 private:
  enum class Phase { Hidden, Up, Hold, Down };
  Phase phase_ = Phase::Hidden;
  float t_ = 0;
  platform::Subscription onShow_, onHide_;
};

}  // namespace brisora
