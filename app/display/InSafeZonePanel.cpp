/*
 * Works out how many pixels the safe area leaves free above and below, and sizes the panel. The
 * static functions do the arithmetic on given values, and the getters feed them the current
 * screen.
 */
#include "app/display/InSafeZonePanel.h"

#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"

namespace brisora {

int InSafeZonePanel::TopOffset(int screenHeight, platform::Rect safe) {
  if (safe.height == static_cast<float>(screenHeight)) return 0;
  // With a screen 2400 high and a safe area of height 2240 at y = 60, the top gap is 100 and the
  // bottom gap 60.
  return screenHeight - static_cast<int>(safe.height) - static_cast<int>(safe.y);
}

int InSafeZonePanel::BottomOffset(int screenHeight, platform::Rect safe) {
  if (safe.height == static_cast<float>(screenHeight)) return 0;
  return static_cast<int>(safe.y);
}

int InSafeZonePanel::GetTopOffsetY() const {
  return TopOffset(platform::render::Screen::height(), platform::render::Screen::safeArea());
}

int InSafeZonePanel::GetBottomOffsetY() const {
  return BottomOffset(platform::render::Screen::height(), platform::render::Screen::safeArea());
}

void InSafeZonePanel::SetHeight(float h) {
  auto* rt = gameObject()->GetComponent<platform::ui::RectTransform>();
  if (!rt) return;
  rt->set_anchoredPosition({0, 0});
  // Only the height changes; the width is kept.
  rt->set_sizeDelta({rt->sizeDelta().x, h});
}

}  // namespace brisora
