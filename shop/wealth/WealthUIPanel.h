#pragma once
// One counter of the currency display, placed by a scene: registers itself with the manager by
// kind when it starts, counts arriving icons up on its label, and at the end of an effect of its
// kind shows the player's true total. A counter that is not `isAlways` shows only during an effect
// and fades out after it.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/core/Weak.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "records/shop/WealthType.h"

namespace brisora {

class WealthUIPanel : public platform::Behaviour<WealthUIPanel> {
 public:
  static constexpr float kFadeOutDelay = 2.5f;
  static constexpr float kFadeOutTime = 1.5f;

  WealthUIPanel() = default;
  WealthUIPanel(const WealthUIPanel& o)
      : Behaviour(o), wealthType(o.wealthType), isAlways(o.isAlways), wealthImageTr(o.wealthImageTr), txt_wealth(o.txt_wealth) {}

  WealthType wealthType = WealthType::COIN;          // scene
  bool isAlways = false;                             // scene: permanently shown
  platform::Weak<platform::GameObject> wealthImageTr;  // scene: the counter's icon, the flight's target
  platform::Weak<platform::ui::Label> txt_wealth;     // scene; may be absent

  void Start() override;
  void PanelFadeIn();
  void PanelFadeOut();
  // The label shows the player's coins or crystals (a heart counter keeps its number).
  void UpdateWealthPanel();
  void ArrivedWealthUI(int v);
  // The label shows `v` (the count-up).
  void ShowValue(int v);
  int ShownValue() const;

  void RemapReferences(const platform::CloneMap& map) override;

 private:
  void OnEffectStart(WealthType type);
  void OnEffectEnd(WealthType type);
  void SetAlpha(float alpha);
  platform::Routine FadeOut();

  std::vector<platform::Weak<platform::ui::Graphic>> panelImages_;
  platform::RoutineHandle fade_;
};

}  // namespace brisora
