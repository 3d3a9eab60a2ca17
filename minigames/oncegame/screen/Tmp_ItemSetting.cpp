/*
 * Edits a private copy of the running game's item counts and bonuses: opening the panel loads the
 * copy, the presses change it and rewrite the labels, and only the apply press writes it back.
 * Colour bonuses are held without the shared part, so loading subtracts it and applying adds it
 * again. Without a live screen the panel still opens and closes, but with the figures it last
 * held.
 */
#include "minigames/oncegame/screen/Tmp_ItemSetting.h"

#include <algorithm>
#include <string>

#include "minigames/oncegame/screen/OnceGameScreen.h"
#include "platform/core/GameObject.h"
#include "tower/core/events/EventManager.h"

namespace brisora {

namespace {

constexpr size_t kColors = 5;

void Write(const platform::Weak<platform::ui::Label>& label, int value) {
  if (platform::ui::Label* l = label.get()) l->set_text(std::to_string(value));
}

}  // namespace

void Tmp_ItemSetting::Awake() {
  for (ItemType item : kInGameItems) itemCount[item] = 0;
  popCount = 0;
  WriteTexts();
  gameObject()->SetActive(false);
}

int Tmp_ItemSetting::ItemCount(ItemType item) const {
  const auto it = itemCount.find(item);
  return it == itemCount.end() ? 0 : it->second;
}

void Tmp_ItemSetting::ControlActive(bool isActive) {
  // Only opening reads the flow; a reload on hiding would serve nothing, as the next opening loads
  // afresh.
  if (isActive)
    if (OnceGameScreen* screen = game.get()) {
      const S_FlowController_OnceGame& flow = screen->Game().flow;
      for (ItemType item : kInGameItems) itemCount[item] = flow.ItemCount(item);
      const int all = flow.allBlockBonusScore;
      bonus_[static_cast<size_t>(Bonus::AllBlock)] = all;
      bonus_[static_cast<size_t>(Bonus::RemainBlock)] = flow.remainBlockBonusScore;
      // With a flow value of 30 for a colour and a shared part of 10, the panel shows 20.
      for (size_t c = 0; c < kColors; ++c) {
        const auto it = flow.blockBonusScore.find(static_cast<BlockType>(c));
        bonus_[c] = (it == flow.blockBonusScore.end() ? 0 : it->second) - all;
      }
    }
  WriteTexts();
  gameObject()->SetActive(isActive);
}

void Tmp_ItemSetting::ClickUp(int index) {
  if (index < 0 || index >= static_cast<int>(kColors)) return;
  ++itemCount[static_cast<ItemType>(index)];
  WriteTexts();
}

void Tmp_ItemSetting::ClickDown(int index) {
  if (index < 0 || index >= static_cast<int>(kColors)) return;
  // The reference lets the clamped result go straight back into the map; a press at 0 stays at 0.
  int& n = itemCount[static_cast<ItemType>(index)];
  n = std::max(0, n - 1);
  WriteTexts();
}

void Tmp_ItemSetting::ClickPopCountUp(int count) {
  popCount += count;
  WriteTexts();
}

void Tmp_ItemSetting::ClickPopCountDown(int count) {
  popCount = std::max(0, popCount - count);
  WriteTexts();
}

void Tmp_ItemSetting::ClickBonusUp(Bonus bonus, int count) {
  if (bonus >= Bonus::Count) return;
  bonus_[static_cast<size_t>(bonus)] += count;
  WriteTexts();
}

void Tmp_ItemSetting::ClickBonusDown(Bonus bonus, int count) {
  if (bonus >= Bonus::Count) return;
  int& v = bonus_[static_cast<size_t>(bonus)];
  v = std::max(0, v - count);
  WriteTexts();
}

void Tmp_ItemSetting::ClickSetting() {
  if (OnceGameScreen* screen = game.get()) {
    S_FlowController_OnceGame& flow = screen->Game().flow;
    const int all = BonusValue(Bonus::AllBlock);
    // Raising the shared part from 10 to 15 turns a colour shown as 20 from 30 into 35 in the
    // flow.
    for (size_t c = 0; c < kColors; ++c) flow.blockBonusScore[static_cast<BlockType>(c)] = bonus_[c] + all;
    flow.allBlockBonusScore = all;
    flow.remainBlockBonusScore = BonusValue(Bonus::RemainBlock);
    // The flow gets its counts before the buttons hear of them, so both hold the same numbers from
    // here on.
    for (ItemType item : kInGameItems) flow.UpdateItemCount(item, ItemCount(item));
    if (EventManager* bus = EventManager::Instance()) bus->PostNotification(EVENT_TYPE::INIT_ITEM_COUNT, this, &itemCount);
  }
  ControlActive(false);
}

void Tmp_ItemSetting::WriteTexts() {
  for (ItemType item : kInGameItems) Write(countText[static_cast<size_t>(item)], ItemCount(item));
  for (size_t b = 0; b < bonus_.size(); ++b) Write(bonusText[b], bonus_[b]);
  Write(remainPopCountText, popCount);
}

}  // namespace brisora
