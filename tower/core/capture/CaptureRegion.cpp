/*
 * Works out a pixel rectangle of a given aspect ratio around a centre given in screen fractions,
 * and names a screenshot after a date and time.
 */
#include "tower/core/capture/CaptureRegion.h"

#include <cmath>
#include <cstdio>

namespace brisora {

std::optional<CaptureRegion> CaptureRegion::Of(int screenWidth, int screenHeight, float centerX, float centerY,
                                               float heightFraction, float ratio) {
  double width = heightFraction * screenHeight * ratio;
  double height = heightFraction * screenHeight;
  // Too wide a region is shrunk with its ratio kept: on a 1000x2000 screen, fraction 0.5 and ratio
  // 2 ask for 2000x1000 and get 1000x500.
  if (width > screenWidth) {
    width = screenWidth;
    height = width / ratio;
  }
  CaptureRegion r;
  r.width = static_cast<int>(std::lround(width));
  r.height = static_cast<int>(std::lround(height));
  if (r.width < 1 || r.height <= 0) return std::nullopt;
  r.x = static_cast<int>(std::lround(centerX * screenWidth - r.width / 2.0));
  r.y = static_cast<int>(std::lround(centerY * screenHeight - r.height / 2.0));
  return r;
}

std::string CaptureRegion::FileName(const platform::data::DateTime& t) {
  char text[64];
  std::snprintf(text, sizeof text, "Screenshot_%02d-%02d-%04d-%02d-%02d-%02d.png", t.Day(), t.Month(), t.Year(),
                t.Hour(), t.Minute(), t.Second());
  return text;
}

}  // namespace brisora
