#pragma once
// A screenshot read back for assertions: the colour at a point of the 1080 x 1920 reference screen
// (origin bottom-left, as scripts tap), and whether a box holds any pixel unlike its background
// (drawn text or marks). Built from a renderer's screenshot file.

#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "platform/core/Math.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

namespace testkit {

class ScreenPicture {
 public:
  // Takes the screenshot of `renderer`'s last frame into `file` and reads it back.
  static ::testing::AssertionResult Take(platform::render::Renderer& renderer, const std::filesystem::path& file,
                                         ScreenPicture& out);

  platform::render::Color32 At(platform::Vector2 reference) const;
  // Every channel within `tolerance` (0..255) of `expected` (opaque colours).
  ::testing::AssertionResult Is(platform::Vector2 reference, platform::Color expected, int tolerance = 6) const;
  // Some pixel of the box (centre, size in reference pixels) differs from the colour at its first
  // corner by more than `tolerance` in a channel.
  bool HasMarks(platform::Vector2 centre, platform::Vector2 size, int tolerance = 40) const;

 private:
  std::shared_ptr<platform::render::Texture> picture_;
};

}  // namespace testkit
