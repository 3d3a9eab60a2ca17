#pragma once
// Builds a contents list for a gacha box's or a package's page: a scroll view "contentsScroll" over
// a grid of entries "ProbabilityIcon<i>" (icon, share label "probabilityText", sparkles
// "particles"), the dimmer "deam" of the first-get highlight behind it, and the try-on
// "gachaShopItemPreview" (hidden until an entry is tapped; a tap on it closes it).

#include "app/widgets/UiKit.h"

namespace brisora {

class CharacterCaptureCamera;
class GachaItemGetEffect;
class GachaShopItemPreview;
class GachaShopProbabilityInfo;

class GachaContentsBuilder {
 public:
  static constexpr int kColumns = 4;
  static constexpr float kCell = 190;

  struct Parts {
    GachaShopProbabilityInfo* list = nullptr;
    GachaItemGetEffect* effect = nullptr;
    GachaShopItemPreview* preview = nullptr;
  };

  // The list fills `box` of `page`; `entries` entries; the preview pictures through `camera`.
  static Parts Build(platform::GameObject* page, const UiKit::Box& box, int entries, CharacterCaptureCamera* camera);
  // The try-on alone, over all of `page`.
  static GachaShopItemPreview* BuildPreview(platform::GameObject* page, CharacterCaptureCamera* camera);
};

}  // namespace brisora
