#pragma once
// Builds the gacha page (hidden) on `canvas`: a row per gacha box ("Gacha<code>x1", "Gacha<code>x10",
// its item list "GachaList<code>"), the free draw of the day "adsGachaButton" with "leftCountText",
// and the paged item list "itemPageUI" ("pageText", "prePageButton", "nextPageButton", icons
// "PageIcon<i>"). The draws ask in `popup` and open on `result`. Each row's "GachaInfo<code>"
// asks `showInfo` for the product's information page.

#include <functional>
#include <vector>

namespace platform {
class GameObject;
}

namespace brisora {

class CharacterCaptureCamera;
class ChoicePopup;
class GachaResult;
class GachaShopInfoPage;

class GachaPageBuilder {
 public:
  static constexpr int kPageIcons = 6;

  static constexpr int kInfoEntries = 12;

  static platform::GameObject* Build(platform::GameObject* canvas, const std::vector<int>& boxes, ChoicePopup* popup,
                                     GachaResult* result, std::function<void(int)> showInfo);
  // The product information page "gachaShopInfoPage" (hidden): "nameText", "pageImage", the
  // contents list, "gacha1Button" and "gacha10Button" with their "priceText".
  static GachaShopInfoPage* BuildInfoPage(platform::GameObject* canvas, GachaResult* result, CharacterCaptureCamera* camera);
};

}  // namespace brisora
