#pragma once
// How a block of text is set: font, size, weight, spacing, wrapping and alignment.

#include <memory>

#include "platform/core/Math.h"
#include "platform/render/FontAsset.h"

namespace platform::render {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

struct TextStyle {
  std::shared_ptr<FontAsset> font;  // null = FontAsset::Default()
  float fontSize = 36;              // units (reference pixels in UI)
  bool bold = false;
  bool italic = false;
  bool richText = true;
  bool wrap = true;
  float characterSpacing = 0;       // extra advance per character, hundredths of the size
  float lineSpacing = 0;            // extra space between lines, hundredths of the size
  HorizontalAlignment horizontal = HorizontalAlignment::Left;
  VerticalAlignment vertical = VerticalAlignment::Top;

  const FontAsset& fontOrDefault() const { return font ? *font : *FontAsset::Default(); }
};

}  // namespace platform::render
