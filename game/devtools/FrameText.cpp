/*
 * Writes the frame rate into a label at intervals, from the length of a single frame and not an
 * average over the interval.
 */
#include "game/devtools/FrameText.h"

#ifdef BRISORA_DEVELOPER

#include <string>

#include "app/widgets/UiKit.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace brisora {

void FrameText::Update() {
  const float now = platform::Time::unscaledTime();
  if (!(now > _timer)) return;
  const float dt = platform::Time::unscaledDeltaTime();
  // The fraction is dropped: a frame of 0.03 s gives 33.3, shown as 33. A duration of 0 shows 0
  // instead of dividing by it.
  const int fps = dt > 0 ? static_cast<int>(1.0f / dt) : 0;
  if (auto* label = text.get()) label->set_text("FPS: " + std::to_string(fps));
  _timer = now + _hudRefreshRate;
}

platform::GameObject* BuildFrameText(platform::GameObject* canvas) {
  // In the top-left corner.
  auto* label = UiKit::Text("FrameText", canvas, UiKit::Box::Pinned({0, 1}, {320, 60}, {20, -20}),
                            {.size = 40, .color = UiPalette::kFrameRate, .align = platform::ui::TextAnchor::UpperLeft});
  label->gameObject()->AddComponent<FrameText>()->text = label;
  return label->gameObject();
}

}  // namespace brisora

#endif
