#pragma once
// Builds the wardrobe's popups in code, with objects named after the fields that refer to them:
// - "ChoicePopup": a dimmed window with "titleText", "scriptText" and the buttons "leftButton" and
//   "rightButton" (labels "leftButtonText", "rightButtonText"); starts hidden.
// - "GetItemUI": the item-received popup; its layer "getItemCanvas" (a canvas drawn below the
//   app's popups) holds "itemIcon" and closes on a tap anywhere; starts hidden.
// - "ItemIconCache": the icon cache on the "ItemIcon" atlas.

namespace platform {
class GameObject;
}

namespace brisora {

class ChoicePopup;
class GetItemUI;
class ItemIconCache;

class AvatarPopupsBuilder {
 public:
  static constexpr int kGetItemSortingOrder = 150;

  static ChoicePopup* BuildChoicePopup(platform::GameObject* parent);
  static GetItemUI* BuildGetItemUI(platform::GameObject* parent);
  static ItemIconCache* BuildItemIconCache(platform::GameObject* parent = nullptr);
};

}  // namespace brisora
