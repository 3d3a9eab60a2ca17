#pragma once
// The part of the screen a tower picture takes: a box of `heightFraction` of the screen's height
// at `ratio` width over height around `center` (fractions, origin bottom-left), narrowed to the
// screen's width when it would be wider; whole pixels.

#include <optional>
#include <string>

#include "platform/data/DateTime.h"

namespace brisora {

struct CaptureRegion {
  int x = 0, y = 0, width = 0, height = 0;

  // The capture panel's values.
  static constexpr float kCenterX = 0.5f, kCenterY = 0.6f, kHeightFraction = 0.8f, kRatio = 0.85f;

  // None when the box is empty ("Invalid bounds!").
  static std::optional<CaptureRegion> Of(int screenWidth, int screenHeight, float centerX = kCenterX,
                                         float centerY = kCenterY, float heightFraction = kHeightFraction,
                                         float ratio = kRatio);
  // "Screenshot_dd-MM-yyyy-HH-mm-ss.png" of the given local time.
  static std::string FileName(const platform::data::DateTime& localTime);
};

}  // namespace brisora
