/*
 * Edits a colour through three sliders and reports changes through one event. Build creates the
 * sliders and labels, Init sets the ranges and starts listening, and a slider change refreshes the
 * labels before OnChangedValueEvent goes out. The sliders themselves hold the colour: SetColor
 * writes to them and Color reads them back.
 */
#include "avatar/custom/RGBProgress.h"

#include <cmath>
#include <string>

#include "app/widgets/UiKit.h"
#include "platform/core/GameObject.h"

namespace brisora {

namespace {
float Of(const platform::Weak<platform::ui::Slider>& s) { return s ? s->value() : 0; }
}  // namespace

void RGBProgress::Init() {
  for (auto* slider : {rSlider.get(), gSlider.get(), bSlider.get()}) {
    // Init works on the sliders assigned when it runs; a missing one is skipped and gets neither
    // range nor listener.
    if (!slider) continue;
    slider->set_minValue(0);
    slider->set_maxValue(255);
    slider->set_wholeNumbers(true);
    slider->onValueChanged.Add(this, [this](float) { OnSliderChangeValue(); });
  }
}

void RGBProgress::OnSliderChangeValue() {
  const std::pair<platform::ui::Slider*, platform::ui::Label*> rows[] = {
      {rSlider.get(), rText.get()}, {gSlider.get(), gText.get()}, {bSlider.get(), bText.get()}};
  for (auto [slider, label] : rows)
    if (slider && label) label->set_text(std::to_string(static_cast<int>(slider->value())));
  OnChangedValueEvent.Invoke();
}

// Channels are rounded to whole slider steps: 0.55 * 255 = 140.25 is set as 140, which Color
// returns as 140 / 255, about 0.549. A colour read back can therefore differ slightly from the one
// set.
void RGBProgress::SetColor(platform::Color c) {
  if (auto* r = rSlider.get()) r->set_value(std::round(c.r * 255));
  if (auto* g = gSlider.get()) g->set_value(std::round(c.g * 255));
  if (auto* b = bSlider.get()) b->set_value(std::round(c.b * 255));
}

// A slider that is gone counts as 0 for its channel.
platform::Color RGBProgress::Color() const { return {Of(rSlider) / 255, Of(gSlider) / 255, Of(bSlider) / 255, 1}; }

RGBProgress* RGBProgress::Build(platform::GameObject* parent) {
  using K = UiKit;
  platform::GameObject* go = K::Rect("rgbProgress", parent, {{760, 300}, {0, -40}});
  auto* editor = go->AddComponent<RGBProgress>();
  const char* names[] = {"r", "g", "b"};
  const platform::Color tints[] = {{0.9f, 0.3f, 0.3f}, {0.3f, 0.8f, 0.4f}, {0.3f, 0.5f, 0.95f}};
  for (int i = 0; i < 3; ++i) {
    // The rows for red, green and blue sit at y = 100, 0 and -100.
    const float y = 100.0f - 100.0f * static_cast<float>(i);
    platform::GameObject* track = K::Image(std::string(names[i]) + "Slider", go, {{560, 40}, {-60, y}}, UiPalette::kInputField)->gameObject();
    auto* slider = track->AddComponent<platform::ui::Slider>();
    platform::GameObject* fillArea = K::Rect("Fill Area", track, K::Box::Fill());
    auto* fill = K::Picture("Fill", fillArea, K::Box::Fill(), tints[i])->rectTransform();
    slider->set_fillRect(fill);
    platform::ui::Label* value = K::Text(std::string(names[i]) + "Text", go, {{140, 60}, {320, y}}, {.size = 36}, "0");
    (i == 0 ? editor->rSlider : i == 1 ? editor->gSlider : editor->bSlider) = slider;
    (i == 0 ? editor->rText : i == 1 ? editor->gText : editor->bText) = value;
  }
  return editor;
}

}  // namespace brisora
