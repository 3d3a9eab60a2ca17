#pragma once
// Easing curves: progress 0..1 in, eased progress out (0 at 0 and exactly 1 at 1; Back and
// Elastic overshoot in between).

#include <limits>
#include <optional>
#include <string_view>

namespace platform::anim {

enum class Ease : unsigned char {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

// Marks "the curve's own default" for the shape parameters below.
inline constexpr float kEaseDefault = std::numeric_limits<float>::quiet_NaN();
inline constexpr float kBackOvershoot = 1.70158f;

// `shape` is the overshoot of the Back curves (1.70158) or the amplitude of the Elastic ones (1);
// `period` is the Elastic period (0.3, or 0.45 for InOutElastic). Other curves ignore both.
float EaseValue(Ease ease, float t, float shape = kEaseDefault, float period = kEaseDefault);

// The ease of that name ("Linear", "InOutSine", ...); empty for an unknown name.
std::optional<Ease> EaseNamed(std::string_view name);

}  // namespace platform::anim
