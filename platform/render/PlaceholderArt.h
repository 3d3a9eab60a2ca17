#pragma once
// Stand-in pictures: any name gets a shape and colour picked from its hash with the name printed
// small on it, so every listed sprite draws and two names look different. A colour word in the
// name ("btn_yellow") picks that colour. Frames (nine-sliced sprites) are plain rounded boxes
// without a label, since they stretch behind other content.

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/render/Color32.h"

namespace platform::render {

class Texture;

class PlaceholderArt {
 public:
  enum class Shape { RoundedRect, Ellipse, Diamond, Hexagon, Octagon, kCount };

  static std::shared_ptr<Texture> Generate(std::string_view name, int width, int height, bool frame = false);
  static uint64_t Hash(std::string_view name);
  static Shape ShapeOf(std::string_view name);
  static Color32 ColorOf(std::string_view name);
};

}  // namespace platform::render
