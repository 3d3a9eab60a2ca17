/*
 * Shows the current frame rate in the canvas's top left corner. BuildFrameText creates the label
 * and hands it to the component, whose Update rewrites it at intervals of unscaled time.
 */
#include "app/devtools/FrameText.h"

#ifdef BRISORA_DEVELOPER

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"

namespace brisora {

void FrameText::Update() {
  const float now = platform::Time::unscaledTime();
  if (!(now > _timer)) return;
  const float dt = platform::Time::unscaledDeltaTime();
  // The rate comes from the latest frame alone and is cut to a whole number: 0.016 s gives 62. A
  // zero frame time shows 0 instead of dividing by it.
  const int fps = dt > 0 ? static_cast<int>(1.0f / dt) : 0;
  if (auto* label = text.get()) label->set_text("FPS: " + std::to_string(fps));
  _timer = now + _hudRefreshRate;
}

platform::GameObject* BuildFrameText(platform::GameObject* canvas) {
  auto* go = platform::GameObject::Create("FrameText", canvas);
  auto* rt = go->AddComponent<platform::ui::RectTransform>();
  rt->set_anchorMin({0, 1});
  rt->set_anchorMax({0, 1});
  rt->set_pivot({0, 1});
  rt->set_sizeDelta({320, 60});
  rt->set_anchoredPosition({20, -20});
  auto* label = go->AddComponent<platform::ui::Label>();
  label->set_fontSize(40);
  label->set_color(platform::Color(0.2f, 1, 0.2f, 1));
  label->set_raycastTarget(false);
  go->AddComponent<FrameText>()->text = label;
  return go;
}

}  // namespace brisora

#endif
