/*
 * Saves a renderer's screenshot, loads it back as a texture and answers questions about its
 * colours. Take has to succeed first, since it fills the picture that At reads. Is and HasMarks
 * both go through At, so they share its mapping from reference points to pixels, and both judge by
 * the largest difference in a single channel.
 */
#include "tests/common/ScreenPicture.h"

#include <algorithm>
#include <cstdlib>
#include <string>


namespace testkit {

namespace {
constexpr float kReferenceWidth = 1080.0f;

int Channel(const platform::render::Color32& c, int i) { return i == 0 ? c.r : i == 1 ? c.g : c.b; }

// The largest channel difference, not the sum: (10, 20, 30) against (12, 15, 30) gives 5. Alpha is
// not compared.
int Distance(const platform::render::Color32& x, const platform::render::Color32& y) {
  int d = 0;
  for (int i = 0; i < 3; ++i) d = std::max(d, std::abs(Channel(x, i) - Channel(y, i)));
  return d;
}
}  // namespace

::testing::AssertionResult ScreenPicture::Take(platform::render::Renderer& renderer, const std::filesystem::path& file,
                                               ScreenPicture& out) {
  const auto written = renderer.Screenshot(file);
  if (!written.ok()) return ::testing::AssertionFailure() << "screenshot: " << written.error();
  auto loaded = platform::render::Texture::Load(file);
  if (!loaded.ok()) return ::testing::AssertionFailure() << "reading " << file << ": " << loaded.error();
  // Reached only when both steps worked; after a failure `out` keeps the picture it had.
  out.picture_ = loaded.value();
  return ::testing::AssertionSuccess();
}

platform::render::Color32 ScreenPicture::At(platform::Vector2 reference) const {
  // One scale, taken from the width, serves both axes, so the picture must keep the reference
  // aspect ratio. At 540 pixels wide it is 0.5, and the point (300, 801) reads pixel (150, 400).
  const float scale = static_cast<float>(picture_->width()) / kReferenceWidth;
  return picture_->GetPixel(static_cast<int>(reference.x * scale), static_cast<int>(reference.y * scale));
}

::testing::AssertionResult ScreenPicture::Is(platform::Vector2 reference, platform::Color expected, int tolerance) const {
  const platform::render::Color32 got = At(reference);
  const platform::render::Color32 want = platform::render::Color32::From(expected);
  if (Distance(got, want) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "at (" << reference.x << ", " << reference.y << ") rgb(" << int(got.r) << ", "
                                       << int(got.g) << ", " << int(got.b) << "), expected rgb(" << int(want.r) << ", "
                                       << int(want.g) << ", " << int(want.b) << ")";
}

bool ScreenPicture::HasMarks(platform::Vector2 centre, platform::Vector2 size, int tolerance) const {
  const platform::Vector2 corner{centre.x - size.x / 2, centre.y - size.y / 2};
  const platform::render::Color32 background = At(corner);
  // Samples every second reference unit and stops at the first mark. A 100 x 20 box takes at most
  // 50 x 10 = 500 samples; a box of zero size takes none and reports no marks.
  for (float y = corner.y; y < corner.y + size.y; y += 2)
    for (float x = corner.x; x < corner.x + size.x; x += 2)
      if (Distance(At({x, y}), background) > tolerance) return true;
  return false;
}

}  // namespace testkit
