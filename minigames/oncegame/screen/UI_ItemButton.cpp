/*
 * Keeps one item's count and its chosen state in step with the other item buttons through bus
 * events alone. A click flips the state and announces the item, or None on a cancel; the other
 * buttons hear that and drop their own choice. The count falls only when the item is reported as
 * used, not when it is chosen.
 */
#include "minigames/oncegame/screen/UI_ItemButton.h"

#include <algorithm>
#include <string>

#include "app/widgets/UiKit.h"
#include "minigames/oncegame/screen/OnceGameScreen.h"

namespace brisora {

namespace {

constexpr EVENT_TYPE kHeard[] = {EVENT_TYPE::INIT_ITEM_COUNT, EVENT_TYPE::USE_ITEM, EVENT_TYPE::REDUCE_ITEM_COUNT};

}  // namespace

void UI_ItemButton::Start() {
  EventManager* bus = EventManager::Instance();
  if (!bus) return;
  for (EVENT_TYPE type : kHeard) bus->AddListener(type, OnEvent::Of(this));
  // Remembered so that OnDestroy takes off listeners only if Start put them on.
  listening_ = true;
  UpdateItemCountText();
}

void UI_ItemButton::OnDestroy() {
  if (!listening_) return;
  if (EventManager* bus = EventManager::Instance())
    for (EVENT_TYPE type : kHeard) bus->RemoveListener(type, OnEvent::Of(this));
}

void UI_ItemButton::OnEvent(EVENT_TYPE type, OnEvent::Sender, const EventParam& param) {
  switch (type) {
    case EVENT_TYPE::INIT_ITEM_COUNT:
      // The event carries a pointer to the sender's map, so both the variant's type and the
      // pointer are checked, and the count is copied out at once.
      if (const ItemCountMap* const* counts = std::get_if<const ItemCountMap*>(&param); counts && *counts)
        InitItemCount(**counts);
      break;
    case EVENT_TYPE::USE_ITEM:
      if (const ItemType* item = std::get_if<ItemType>(&param)) UseItem(*item);
      break;
    case EVENT_TYPE::REDUCE_ITEM_COUNT:
      if (const ItemType* item = std::get_if<ItemType>(&param)) ReduceItemCount(*item);
      break;
    default: break;
  }
}

void UI_ItemButton::ClickButton() {
  OnceGameScreen* screen = board.get();
  EventManager* bus = EventManager::Instance();
  if (!screen || !bus || !screen->Game().board.isPossibleTouch || itemCount <= 0) return;
  if (itemType == ItemType::Refill && screen->Game().board.IsFullBlock()) return;
  // The state flips before the post: if the bus hands the event back to this button, UseItem finds
  // either its own item or a state already off, and does nothing.
  isNowUsing = !isNowUsing;
  bus->PostNotification(EVENT_TYPE::USE_ITEM, this, isNowUsing ? itemType : ItemType::None);
  ControlActiveButton(isNowUsing);
}

void UI_ItemButton::InitItemCount(const ItemCountMap& counts) {
  const auto it = counts.find(itemType);
  // A map without this item leaves the old count standing.
  if (it == counts.end()) return;
  itemCount = it->second;
  UpdateItemCountText();
}

void UI_ItemButton::UseItem(ItemType item) {
  if (!isNowUsing || item == itemType) return;
  isNowUsing = false;
  ControlActiveButton(false);
}

void UI_ItemButton::ReduceItemCount(ItemType item) {
  if (item != itemType) return;
  itemCount = std::max(0, itemCount - 1);
  UpdateItemCountText();
  // The flow is given the clamped count itself, not a step of one, so the two agree after each
  // use.
  if (OnceGameScreen* screen = board.get()) screen->Game().flow.UpdateItemCount(itemType, itemCount);
}

void UI_ItemButton::UpdateItemCountText() {
  if (platform::ui::Label* text = countText.get()) text->set_text(std::to_string(itemCount));
}

void UI_ItemButton::ControlActiveButton(bool isActive) {
  if (platform::ui::Image* image = buttonImage.get()) image->set_color(isActive ? UiPalette::kBrand : UiPalette::kWindow);
}

}  // namespace brisora
