#pragma once
// The picture of a reward in the lobby's panels: the coin, crystal and heart pictures of the UI
// atlas, an item's icon from the item icon atlas (as the shop's item icons show it) and an
// emblem's thumbnail.

#include <memory>
#include <optional>
#include <string_view>

#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

namespace brisora {

class RewardIcon {
 public:
  enum class Kind { COIN, CRYSTAL, HEART, ITEM, EMBLEM };

  // The kind of a reward's kind text ("coin", "crystal", "heart", "item"); none for another.
  static std::optional<Kind> KindOf(std::string_view kindText);
  // The picture; null when its atlas lacks it (or the item or emblem is unknown).
  static std::shared_ptr<platform::render::Sprite> SpriteOf(Kind kind, int value);
  // Shows the picture in `image` (white), or hides the image when there is none; true when shown.
  static bool Show(platform::ui::Image* image, Kind kind, int value);
};

}  // namespace brisora
