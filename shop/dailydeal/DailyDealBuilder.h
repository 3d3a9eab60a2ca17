#pragma once
// Builds the daily-deal section at `y` of a page: the title "DailyDealTitle" with the free-slot
// badge "DailyDealFreeIcon", the re-roll button "resetButton", and the six slots "DailyDeal<i>"
// (icon "itemIcon", labels "priceText" and "countText", sold-out marker "boughtObject"), asking in
// `popup`.

namespace platform {
class GameObject;
}

namespace brisora {

class ChoicePopup;
class DailyDealPage;

class DailyDealBuilder {
 public:
  static DailyDealPage* Build(platform::GameObject* page, float y, ChoicePopup* popup);
};

}  // namespace brisora
