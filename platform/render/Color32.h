/*
 * Converts between the float colour and its 8-bit pixel form.
 */
#pragma once
// An 8-bit RGBA colour, the pixel type of textures.

#include <cmath>
#include <cstdint>

#include "platform/core/Math.h"

namespace platform::render {

struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  constexpr Color32() = default;
  constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_ = 255) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color32&) const = default;

  static Color32 From(Color c) {
    // Clamping comes first so that the cast to a byte cannot wrap; 0.5 becomes 127.5, which lround
    // takes away from zero to 128.
    auto q = [](float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f)); };
    return {q(c.r), q(c.g), q(c.b), q(c.a)};
  }
  constexpr Color ToColor() const { return Color::FromBytes(r, g, b, a); }
};

}  // namespace platform::render
