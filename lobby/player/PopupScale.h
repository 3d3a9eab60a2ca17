#pragma once
// The lobby popups' opening and closing: the window scales up from zero when its panel shows and
// down to zero before the panel goes, each with the tween library's default easing unless told.

#include <functional>
#include <optional>

#include "platform/anim/Ease.h"
#include "platform/core/GameObject.h"

namespace brisora {

class PopupScale {
 public:
  static constexpr float kOpenSeconds = 0.35f, kCloseSeconds = 0.25f;
  // The editors' panels: in and out in 0.3 s, ease-in-out cubic.
  static constexpr float kPanelSeconds = 0.3f;
  static constexpr platform::anim::Ease kPanelEase = platform::anim::Ease::InOutCubic;

  // Shows `panel` and scales `window` (a part of it) from 0 to 1.
  static void Open(platform::GameObject* panel, platform::GameObject* window, float seconds = kOpenSeconds,
                   std::optional<platform::anim::Ease> ease = std::nullopt);
  // Scales `window` to 0, then runs `done`; at once without a window. Nothing runs when the
  // window is destroyed first.
  static void Close(platform::GameObject* window, std::function<void()> done, float seconds = kCloseSeconds,
                    std::optional<platform::anim::Ease> ease = std::nullopt);
  // Close, then hides `panel`.
  static void CloseAndHide(platform::GameObject* panel, platform::GameObject* window, float seconds = kCloseSeconds,
                           std::optional<platform::anim::Ease> ease = std::nullopt);
};

}  // namespace brisora
