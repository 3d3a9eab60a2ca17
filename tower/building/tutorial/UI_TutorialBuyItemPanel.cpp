/*
 * Carries one purchase from the price label to the next tutorial step. OnEnable blocks the screen
 * and starts a coroutine that, a frame later, fills the label and caches the catalog entry;
 * without a cached entry a tap on buy does nothing. ClickBuyItem passes the entry's currency and
 * the shown price to BuyItem, and Bought finishes the work from the payment's callback. Between
 * the two, paying_ makes ClickBuyItem ignore further taps.
 */
#include "tower/building/tutorial/UI_TutorialBuyItemPanel.h"

#include <string>

#include "tower/building/store/FurniturePurchase.h"
#include "tower/core/config/VarList.h"
#include "tower/core/data/M_DataManager.h"
#include "tower/core/dialogs/UI_PopUp_Assetless.h"
#include "tower/core/events/EventManager.h"
#include "tower/core/loading/S_LoadingPanelController.h"
#include "tower/core/widgets/TowerPopUpKit.h"

namespace brisora {

void UI_TutorialBuyItemPanel::OnEnable() {
  if (UI_TutorialStep* s = step.get()) s->blocking = true;
  StopAllCoroutines();
  StartCoroutine(ShowPrice());
}

platform::Routine UI_TutorialBuyItemPanel::ShowPrice() {
  co_await platform::NextFrame{};
  if (platform::ui::Label* label = tutorialItemPriceText.get()) label->set_text(std::to_string(ShownPrice()));
  const M_DataManager* data = M_DataManager::Instance();
  const C_ItemStaticInfo* info = data ? data->catalog.Item(VarList::tutorialBuyItemId) : nullptr;
  itemInfo = info ? std::optional<C_ItemStaticInfo>(*info) : std::nullopt;
}

// Asks the store entry again on each call, so the price paid is the one the entry holds at the
// tap, even if the label was filled earlier.
int UI_TutorialBuyItemPanel::ShownPrice() const {
  const UI_PopUp_Furniture* store = popUpFurnuture.get();
  const UI_StoreItemElement* entry = store ? store->GetTutorialStoreItemElement() : nullptr;
  return entry ? entry->GetItemPrice() : 0;
}

void UI_TutorialBuyItemPanel::ClickBuyItem() {
  S_LoadingPanelController* loading = S_LoadingPanelController::Instance();
  if ((loading && !loading->CheckInternet()) || !itemInfo || paying_) return;
  if (M_DataManager* data = M_DataManager::Instance(); data && data->attributionEventData)
    data->attributionEventData->SendEvent_Tutorial("PurchaseFurniture");
  BuyItem(FurniturePurchase::CurrencyOf(*itemInfo), ShownPrice());
}

void UI_TutorialBuyItemPanel::BuyItem(AssetType assetType, int price) {
  M_DataManager* data = M_DataManager::Instance();
  if (!data || !itemInfo) return;
  TowerPopUpKit::Sfx(SFX::ButtonClick);
  // Raised before Buy, because Bought may run inside that call and lower it; raised afterwards, it
  // would stay true and the button would stay dead.
  paying_ = true;  // until the payment is stored (at once when nothing is written)
  // The callback holds the panel weakly, so a panel destroyed while the payment is being stored is
  // skipped.
  const auto result = FurniturePurchase::Buy(data->dbUser, *itemInfo, assetType, price, [w = platform::Weak(this), assetType] {
    if (UI_TutorialBuyItemPanel* p = w.get()) p->Bought(assetType);
  });
  if (result == FurniturePurchase::Result::Paid) return;
  // A result other than Paid frees the button again, so the player can retry.
  paying_ = false;
  if (UI_TutorialStep* s = step.get()) {  // short or at the cap: the player may leave the step
    s->blocking = false;
    if (platform::GameObject* skip = s->skipButton.get()) skip->SetActive(true);
  }
  if (result == FurniturePurchase::Result::Short)
    TowerPopUpKit::Open(UI_PopUp_Assetless::kId, UI_PopUp::SendData(assetType));
}

void UI_TutorialBuyItemPanel::Bought(AssetType assetType) {
  paying_ = false;
  EventManager* bus = EventManager::Instance();
  if (bus) bus->PostNotification(EVENT_TYPE::UPDATE_ASSET_AMOUNT, this, assetType);
  if (UI_PopUp_Furniture* store = popUpFurnuture.get())
    if (UI_StoreItemElement* entry = store->GetTutorialStoreItemElement()) entry->UpdateState();
  TowerPopUpKit::Sfx(SFX::Purchase);
  // With a canvas set, the tutorial has already moved to its next index when the listeners of
  // BUY_FURNITURE are called below.
  if (UI_TutorialCanvas* canvas = tutorialCanvas.get()) canvas->NextTutorial();
  if (bus && itemInfo) bus->PostNotification(EVENT_TYPE::BUY_FURNITURE, this, itemInfo->id);
}

}  // namespace brisora
