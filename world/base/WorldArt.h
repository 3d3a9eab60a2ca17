#pragma once
// The pictures the world scene is drawn with: the World atlas's generated pictures by name, and
// plain white shapes (a square and a disc, 1 x 1 world unit, centred) that the drawing tints and
// scales where a picture is missing. Made once per App.

#include <memory>
#include <string_view>

namespace platform::render {
class Sprite;
}

namespace brisora {

class WorldArt {
 public:
  enum class Shape { Square, Disc };

  static std::shared_ptr<platform::render::Sprite> Get(Shape shape);
  // The World atlas's picture; null when the sheet has none (traced once as art missing).
  static std::shared_ptr<platform::render::Sprite> Picture(std::string_view name);
};

}  // namespace brisora
