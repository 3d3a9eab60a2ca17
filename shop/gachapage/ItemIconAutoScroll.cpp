/*
 * Moves a few icons endlessly across a strip to show a list of codes of any length. SetItem lays
 * out the first icons and starts Scroll, which shifts them every frame and lets CheckOut replace
 * those that left. Two indices run round independently: nowItemIndex names the next code,
 * nowIconIndex the next icon to use.
 */
#include "shop/gachapage/ItemIconAutoScroll.h"

#include <algorithm>
#include <cmath>

#include "avatar/catalog/ItemDataContainer.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "shop/gacha/GachaItemIcon.h"

namespace brisora {

namespace {

platform::ui::RectTransform* RectOf(GachaItemIcon* icon) { return icon->gameObject()->GetComponent<platform::ui::RectTransform>(); }

}  // namespace

void ItemIconAutoScroll::SetItem(std::vector<int> item) {
  // An earlier Scroll must end first, or two of them would move the same icons at double speed.
  StopAllCoroutines();
  itemList = std::move(item);
  activeIconList.clear();
  activeIconList.reserve(gachaItemIcons.size());
  for (auto& slot : gachaItemIcons)
    if (GachaItemIcon* icon = slot.get()) icon->gameObject()->SetActive(false);
  nowItemIndex = nowIconIndex = 0;
  if (itemList.empty() || gachaItemIcons.empty()) return;
  SetActiveIcon();
  InitPosition();
  scrolling_ = true;
  // On a hidden object the start is left to OnEnable, which looks at scrolling_.
  if (gameObject()->activeInHierarchy()) StartCoroutine(Scroll());
}

void ItemIconAutoScroll::OnEnable() {
  if (scrolling_) StartCoroutine(Scroll());
}

void ItemIconAutoScroll::Show(GachaItemIcon* icon, int code, float x) {
  icon->gameObject()->SetActive(true);
  icon->SetIcon(ItemDataContainer::GetItemData(code));
  platform::ui::RectTransform* rect = RectOf(icon);
  rect->set_anchoredPosition({x, rect->anchoredPosition().y});
  activeIconList.push_back(icon);
}

// Codes repeat when the list is short: 13 icons over 5 codes show them twice and then the first
// three, leaving nowItemIndex at 3.
void ItemIconAutoScroll::SetActiveIcon() {
  const int shown = std::min(displayIconCount, static_cast<int>(gachaItemIcons.size()));
  for (int i = 0; i < shown; ++i) {
    GachaItemIcon* icon = gachaItemIcons[static_cast<size_t>(i)].get();
    if (!icon) continue;
    Show(icon, itemList[static_cast<size_t>(nowItemIndex)], inPos.x);
    nowItemIndex = (nowItemIndex + 1) % static_cast<int>(itemList.size());
  }
  nowIconIndex = shown % static_cast<int>(gachaItemIcons.size());
}

// Puts the last icon at inPos and the others a distance apart to its left: with 13 icons, 494 and
// 76, the first stands at 494 - 912 = -418.
void ItemIconAutoScroll::InitPosition() {
  const int n = static_cast<int>(activeIconList.size());
  for (int i = 0; i < n; ++i) {
    platform::ui::RectTransform* rect = RectOf(activeIconList[static_cast<size_t>(i)]);
    rect->set_anchoredPosition({inPos.x - static_cast<float>(n - 1 - i) * distance, rect->anchoredPosition().y});
  }
}

void ItemIconAutoScroll::CheckOut() {
  for (size_t i = 0; i < activeIconList.size();) {
    GachaItemIcon* icon = activeIconList[i];
    if (RectOf(icon)->anchoredPosition().x >= outPos.x) {
      ++i;
      continue;
    }
    icon->gameObject()->SetActive(false);
    // The index stays put after the erase, because the following icon has moved into this place.
    activeIconList.erase(activeIconList.begin() + static_cast<std::ptrdiff_t>(i));
    GachaItemIcon* next = gachaItemIcons[static_cast<size_t>(nowIconIndex)].get();
    nowIconIndex = (nowIconIndex + 1) % static_cast<int>(gachaItemIcons.size());
    if (!next) continue;
    Show(next, itemList[static_cast<size_t>(nowItemIndex)], inPos.x);
    nowItemIndex = (nowItemIndex + 1) % static_cast<int>(itemList.size());
  }
}

platform::Routine ItemIconAutoScroll::Scroll() {
  platform::Vector2 direction{outPos.x - inPos.x, outPos.y - inPos.y};
  const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
  // With unit length, scrollSpeed is the way per frame: at 1.5 a step of 76 takes about 51 frames.
  // Equal end points would divide by zero, so the direction stays zero and the icons stand still.
  if (length > 0) direction = {direction.x / length, direction.y / length};
  for (;;) {
    for (GachaItemIcon* icon : activeIconList) {
      platform::ui::RectTransform* rect = RectOf(icon);
      const platform::Vector2 p = rect->anchoredPosition();
      rect->set_anchoredPosition({p.x + direction.x * scrollSpeed, p.y + direction.y * scrollSpeed});
    }
    // Runs after the loop because it erases from and appends to the list being iterated.
    CheckOut();
    co_await platform::NextFrame{};
  }
}

void ItemIconAutoScroll::RemapReferences(const platform::CloneMap& map) {
  for (auto& slot : gachaItemIcons) slot = map.Map(slot.get());
}

}  // namespace brisora
