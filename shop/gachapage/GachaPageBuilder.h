#pragma once
// Builds the gacha page (hidden) on `canvas`: a row per gacha box ("Gacha<code>x1", "Gacha<code>x10",
// its item list "GachaList<code>"), the free draw of the day "adsGachaButton" with "leftCountText",
// and the paged item list "itemPageUI" ("pageText", "prePageButton", "nextPageButton", icons
// "PageIcon<i>"). The draws ask in `popup` and open on `result`.

#include <vector>

namespace platform {
class GameObject;
}

namespace brisora {

class ChoicePopup;
class GachaResult;

class GachaPageBuilder {
 public:
  static constexpr int kPageIcons = 6;

  static platform::GameObject* Build(platform::GameObject* canvas, const std::vector<int>& boxes, ChoicePopup* popup,
                                     GachaResult* result);
};

}  // namespace brisora
