#pragma once
// The pictures the world scene is drawn with, by kind: until generated art comes, plain white
// shapes (a square and a disc, 1 x 1 world unit, centred) that the drawing tints and scales. Made
// once per App; the art can replace these without touching the scene's layout of them.

#include <memory>

namespace platform::render {
class Sprite;
}

namespace brisora {

class WorldArt {
 public:
  enum class Shape { Square, Disc };

  static std::shared_ptr<platform::render::Sprite> Get(Shape shape);
};

}  // namespace brisora
