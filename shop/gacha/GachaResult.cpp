/*
 * Grants items and then plays their reveal. Each way in goes through Take, which stores the items,
 * resets the index and grants them at once, so the reveal that follows is display only. SetBoxOpen
 * moves to the next item and hands it to the effect; ok repeats this until the last item, and skip
 * jumps to the end. One item ends by hiding the screen and raising OnCompleteShowResultEvent,
 * while several pass through the all-items row, whose complete button does the same.
 */
#include "shop/gacha/GachaResult.h"

#include <string>
#include <utility>

#include "app/analytics/AnalyticsManager.h"
#include "avatar/items/ItemInventory.h"
#include "online/player/User.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "shop/gacha/GachaEffect.h"
#include "shop/gacha/GachaItemIconList.h"

namespace brisora {

// Only the scene references are copied; the items, the index, the button routine and the event's
// listeners start fresh in the copy.
GachaResult::GachaResult(const GachaResult& o)
    : Behaviour(o),
      gachaEffect(o.gachaEffect),
      individualResult(o.individualResult),
      openButton(o.openButton),
      okButton(o.okButton),
      skipButton(o.skipButton),
      allResult(o.allResult),
      gachaItemIconList(o.gachaItemIconList),
      completeButton(o.completeButton) {}

void GachaResult::Awake() {
  const std::pair<const platform::Weak<platform::ui::Button>*, void (GachaResult::*)()> wiring[] = {
      {&openButton, &GachaResult::SetBoxOpen},
      {&okButton, &GachaResult::OnClickOkButton},
      {&skipButton, &GachaResult::OnClickSkipButton},
      {&completeButton, &GachaResult::CompleteShowResult},
  };
  // The handler holds its own copy of the member pointer, since the wiring table is gone when
  // Awake returns.
  for (const auto& [button, action] : wiring)
    if (platform::ui::Button* b = button->get()) b->onClick.Add(this, [this, action = action] { (this->*action)(); });
}

void GachaResult::OnEnable() {
  // Each enabling starts on the one-item view, even if the last run ended on the all-items row.
  if (platform::GameObject* one = individualResult.get()) one->SetActive(true);
  if (platform::GameObject* all = allResult.get()) all->SetActive(false);
}

void GachaResult::Grant(const std::vector<ItemData>& items) {
  User* user = User::Instance();
  ItemInventory* inventory = user ? user->itemInventory : nullptr;
  if (!inventory) return;
  for (const ItemData& item : items) {
    if (!item.HasValidType()) {
      platform::Log::Error("gacha: item " + std::to_string(item.itemCode) + " has no part type '" + item.itemType + "'");
      // Only the grant is skipped; the item stays in resultDatas and takes its turn in the reveal.
      continue;
    }
    inventory->GetItem(item.itemCode, 1, true);
  }
}

void GachaResult::Take(std::vector<ItemData> items) {
  resultDatas = std::move(items);
  // Nothing is opened yet: Advance increments first, so the first opening shows index 0.
  showIndex = -1;
  Grant(resultDatas);
}

std::vector<ItemData> GachaResult::ShowDrawn(int gachaBoxindex, std::vector<ItemData> items) {
  Take(std::move(items));
  SetBoxIdle();
  if (AnalyticsManager* analytics = AnalyticsManager::Instance())
    analytics->EventResultGachaBox(gachaBoxindex, isMultipleItem ? GachaBox::kTenDraw : 1, resultDatas);
  return resultDatas;
}

std::vector<ItemData> GachaResult::Show1(int gachaBoxindex) {
  std::vector<ItemData> items;
  // Without a result the list stays empty, and the first opening then closes the screen through
  // Advance.
  if (const ItemData* item = gachaBox.GetResult(gachaBoxindex)) items.push_back(*item);
  // Set before ShowDrawn, which reads it to choose the number of draws reported to analytics.
  isMultipleItem = false;
  return ShowDrawn(gachaBoxindex, std::move(items));
}

std::vector<ItemData> GachaResult::Show10(int gachaBoxindex) {
  isMultipleItem = true;
  return ShowDrawn(gachaBoxindex, gachaBox.GetResult10(gachaBoxindex));
}

void GachaResult::ShowResult(std::vector<ItemData> data) {
  Take(std::move(data));
  gameObject()->SetActive(true);
  SetBoxIdle();
  isMultipleItem = resultDatas.size() > 1;
}

// Stores and grants only: unlike ShowResult it neither shows the screen nor resets the box and its
// buttons.
void GachaResult::GetIndividualResult(std::vector<ItemData> datas) { Take(std::move(datas)); }

void GachaResult::ShowButton(const platform::Weak<platform::ui::Button>& button, bool shown) {
  if (platform::ui::Button* b = button.get()) b->gameObject()->SetActive(shown);
}

void GachaResult::SetBoxIdle() {
  // A ButtonsAfterOpen still waiting would otherwise bring up ok and skip over the idle box.
  buttons_.Stop();
  ShowButton(okButton, false);
  ShowButton(skipButton, false);
  ShowButton(openButton, true);
  if (GachaEffect* effect = gachaEffect.get()) effect->Idle();
}

void GachaResult::SetBoxOpen() {
  if (GachaEffect* effect = gachaEffect.get()) effect->Open();
  Advance();
  ShowButton(openButton, false);
  buttons_.Stop();
  // Advance may already have closed the screen: with no items it deactivates this object, and no
  // routine is started then.
  if (gameObject()->activeInHierarchy()) buttons_ = StartCoroutine(ButtonsAfterOpen());
}

platform::Routine GachaResult::ButtonsAfterOpen() {
  co_await platform::WaitForSeconds(kButtonsDelay);
  ShowButton(okButton, true);
  ShowButton(skipButton, isMultipleItem);
}

void GachaResult::Advance() {
  ++showIndex;
  if (showIndex < static_cast<int>(resultDatas.size())) {
    if (GachaEffect* effect = gachaEffect.get()) effect->SetItem(resultDatas[static_cast<size_t>(showIndex)]);
  } else {
    CloseIndividual();
  }
}

void GachaResult::OnClickOkButton() {
  // With three items, ok at index 0 or 1 opens the next one and at index 2 closes the view; a
  // single item closes at once.
  if (resultDatas.size() <= 1 || showIndex >= static_cast<int>(resultDatas.size()) - 1) {
    CloseIndividual();
    return;
  }
  // Resets the box and opens it again in the same call, so the player presses open only for the
  // first item.
  SetBoxIdle();
  SetBoxOpen();
}

void GachaResult::OnClickSkipButton() { CloseIndividual(); }

void GachaResult::CloseIndividual() {
  buttons_.Stop();
  // The row receives the full list, so items passed over by skip are still seen there.
  if (resultDatas.size() > 1) {
    if (platform::GameObject* one = individualResult.get()) one->SetActive(false);
    if (platform::GameObject* all = allResult.get()) all->SetActive(true);
    if (GachaItemIconList* row = gachaItemIconList.get()) row->SetIconImage(resultDatas);
    return;
  }
  gameObject()->SetActive(false);
  OnCompleteShowResultEvent.Invoke();
}

void GachaResult::CompleteShowResult() {
  gameObject()->SetActive(false);
  OnCompleteShowResultEvent.Invoke();
}

// Hides the open button and leaves the others as they are.
void GachaResult::ShowNextButton() { ShowButton(openButton, false); }

void GachaResult::RemapReferences(const platform::CloneMap& map) {
  gachaEffect = map.Map(gachaEffect.get());
  individualResult = map.Map(individualResult.get());
  openButton = map.Map(openButton.get());
  okButton = map.Map(okButton.get());
  skipButton = map.Map(skipButton.get());
  allResult = map.Map(allResult.get());
  gachaItemIconList = map.Map(gachaItemIconList.get());
  completeButton = map.Map(completeButton.get());
}

}  // namespace brisora
