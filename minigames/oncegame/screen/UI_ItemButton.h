#pragma once
// One in-game item's button of the block game, on the tower bus: it takes its count from
// INIT_ITEM_COUNT, chooses or cancels its item with USE_ITEM (never without a count, while the
// board is busy, or a refill on a full board), leaves its use when another item (or none) is
// chosen, and on REDUCE_ITEM_COUNT of its item counts one down (not below 0) and hands the count
// to the flow.

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tower/core/events/EventManager.h"

namespace brisora {

class OnceGameScreen;

class UI_ItemButton : public platform::Behaviour<UI_ItemButton> {
 public:
  ItemType itemType = ItemType::Destroy1Block;          // scene
  platform::Weak<OnceGameScreen> board;                 // scene
  platform::Weak<platform::ui::Image> buttonImage;      // scene
  platform::Weak<platform::ui::Label> countText;        // scene

  int ItemCount() const { return itemCount; }
  bool IsNowUsing() const { return isNowUsing; }

  void ClickButton();
  void OnEvent(EVENT_TYPE type, OnEvent::Sender sender, const EventParam& param);

  void Start() override;
  void OnDestroy() override;

 private:
  void InitItemCount(const ItemCountMap& counts);
  void UseItem(ItemType item);
  void ReduceItemCount(ItemType item);
  void UpdateItemCountText();
  void ControlActiveButton(bool isActive);

  int itemCount = 0;
  bool isNowUsing = false;
  bool listening_ = false;
};

}  // namespace brisora
