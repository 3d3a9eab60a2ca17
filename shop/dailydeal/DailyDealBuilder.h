#pragma once
// Builds the daily-deal section at `y` of a page: the title "DailyDealTitle" with the free-slot
// badge "DailyDealFreeIcon", the re-roll button "resetButton", and the six slots "DailyDeal<i>"
// (icon "itemIcon", labels "priceText" and "countText", sold-out marker "boughtObject"). The
// re-roll asks in `popup`, a deal in its own confirmation.

namespace platform {
class GameObject;
}

namespace brisora {

class ChoicePopup;
class DailyDealPage;

class DailyDealBuilder {
 public:
  // The deals' confirmation "DailyDealPopup" is built on `popups`.
  static DailyDealPage* Build(platform::GameObject* page, float y, ChoicePopup* popup, platform::GameObject* popups);
};

}  // namespace brisora
