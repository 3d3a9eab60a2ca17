#pragma once
// The colour editor: red, green and blue sliders from 0 to 255 in whole steps, each with its value
// shown; the colour has alpha 1.

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Weak.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace brisora {

class RGBProgress : public platform::Behaviour<RGBProgress> {
 public:
  RGBProgress() = default;
  RGBProgress(const RGBProgress&) = delete;  // holds an event

  platform::Weak<platform::ui::Slider> rSlider, gSlider, bSlider;  // scene
  platform::Weak<platform::ui::Label> rText, gText, bText;         // scene
  platform::Event<> OnChangedValueEvent;

  void Init();
  void SetColor(platform::Color c);
  platform::Color Color() const;

  void Awake() override { Init(); }

  static RGBProgress* Build(platform::GameObject* parent);

 private:
  void OnSliderChangeValue();
};

}  // namespace brisora
