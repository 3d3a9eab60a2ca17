/*
 * Confirms and carries out the purchase of a furnished room in a chain of callbacks. OpenPopUp
 * stores the priced data and fills the labels, and ClickButton starts the payment. Paid, run once
 * that is stored, books furniture and achievements and hands the room to the tower; Built, run
 * when the tower is done, calls back the panel and closes the window. buying_ is true from the tap
 * to the end of the chain and blocks a second payment. The callbacks hold the window weakly and
 * lower the loading panel even when it is gone.
 */
#include "tower/building/edit/UI_PopUp_CreateModelRoom.h"

#include <string>

#include "app/base/LanguageManager.h"
#include "tower/building/edit/RoomPurchase.h"
#include "tower/building/scene/TowerLobby.h"
#include "tower/core/data/M_DataManager.h"
#include "tower/core/events/EventManager.h"
#include "tower/core/loading/S_AssetGainShowController.h"
#include "tower/core/managers/M_SoundManager.h"
#include "tower/core/widgets/TowerPopUpKit.h"

namespace brisora {

using Kit = TowerPopUpKit;

namespace {

constexpr platform::Vector2 kHeartFrom{0, 0};  // the window's centre, canvas point

// icon, when given, receives the line's image, for a line whose currency is only known when the
// window opens.
platform::ui::Label* PriceLine(platform::GameObject* parent, const char* name, float y, AssetType asset,
                               platform::ui::Image** icon = nullptr) {
  platform::GameObject* line = UiKit::Rect(name, parent, {{600, 70}, {0, y}});
  auto* image = UiKit::Picture("assetImage", line, {{56, 56}, {-120, 0}}, S_AssetGainShowController::IconColor(asset));
  if (icon) *icon = image;
  return UiKit::Text("priceText", line, {{260, 70}, {60, 0}}, {.size = 42});
}

}  // namespace

UI_PopUp_CreateModelRoom* UI_PopUp_CreateModelRoom::Build(platform::GameObject* popUps, TowerLobby* lobby) {
  platform::GameObject* window = nullptr;
  auto* self = Kit::Make<UI_PopUp_CreateModelRoom>(popUps, kId, {820, 700}, "tower_model_room_title", &window);
  self->lobby = lobby;
  UiKit::Text("contentText", window, {{740, 120}, {0, 150}}, {.size = 38},
              LanguageManager::TranslateLanguage("tower_model_room_contents"));
  platform::ui::Image* wallIcon = nullptr;
  self->wallPriceText = PriceLine(window, "wallPrice", 50, AssetType::Coin, &wallIcon);
  self->wallUseAssetImage = wallIcon;
  self->furnitureCoinPriceText = PriceLine(window, "furnitureCoinPrice", -30, AssetType::Coin);
  self->furnitureGemPriceText = PriceLine(window, "furnitureGemPrice", -110, AssetType::Gem);
  // The whole line is kept, not just its label, so that OpenPopUp can hide icon and amount
  // together.
  self->furnitureGemPriceObject = window->FindChild("furnitureGemPrice");
  Kit::Bind(Kit::ActionButton("btnCreateModelRoom", window, {{360, 120}, {0, -250}}, "tower_buy"), self,
            &UI_PopUp_CreateModelRoom::ClickButton);
  return self;
}

// The walls count toward one currency only. With walls at 6000 coins and furniture at 1500 coins
// and 20 gems, Coins() is 7500 and Gems() 20; with walls at 30 gems they are 1500 and 50.
int UI_PopUp_CreateModelRoom::Coins() const {
  return data.furnitureCoinPrice + (data.wallUseAssetType == AssetType::Coin ? data.wallPrice : 0);
}

int UI_PopUp_CreateModelRoom::Gems() const {
  return data.furnitureGemPrice + (data.wallUseAssetType == AssetType::Gem ? data.wallPrice : 0);
}

void UI_PopUp_CreateModelRoom::OpenPopUp(const SendData& sendData) {
  // Stored before the balance test, as Coins() and Gems() read data; any_cast throws
  // std::bad_any_cast on another type.
  data = std::any_cast<const CreateModelRoomData&>(sendData);  // another kind of data is a fault of the caller
  if (const auto shortOf = RoomPurchase::Short(Coins(), Gems())) return RoomPurchase::OpenAssetless(*shortOf);
  if (auto* icon = wallUseAssetImage.get()) icon->set_color(S_AssetGainShowController::IconColor(data.wallUseAssetType));
  if (auto* t = wallPriceText.get()) t->set_text(std::to_string(data.wallPrice));
  if (auto* t = furnitureCoinPriceText.get()) t->set_text(std::to_string(data.furnitureCoinPrice));
  if (auto* t = furnitureGemPriceText.get()) t->set_text(std::to_string(data.furnitureGemPrice));
  if (platform::GameObject* gems = furnitureGemPriceObject.get()) gems->SetActive(data.furnitureGemPrice > 0);
  buying_ = false;
  UI_PopUp::OpenPopUp(sendData);
}

void UI_PopUp_CreateModelRoom::ClickButton() {
  TowerLobby* l = lobby.get();
  if (buying_ || !isNowOpen || !l || !RoomPurchase::Online()) return;
  if (!l->tower().isEditingWall()) return ClosePopUp();  // the edit ended meanwhile: nothing to buy
  buying_ = true;
  RoomPurchase::Loading(true);
  const bool paying = RoomPurchase::Pay(Coins(), Gems(), [self = platform::Weak<UI_PopUp_CreateModelRoom>(this)](bool ok) {
    UI_PopUp_CreateModelRoom* p = self.get();
    if (!p) return RoomPurchase::Loading(false);
    // The loading panel stays up here; Paid, or the callback it gives the tower, lowers it.
    if (ok) return p->Paid();
    p->buying_ = false;  // not stored: the player may try again
    RoomPurchase::Loading(false);
  });
  if (paying) return;
  // Pay did not start, so the state is reset here instead of in its callback. Short then names the
  // currency to offer; if it finds none, the window just closes.
  buying_ = false;
  RoomPurchase::Loading(false);
  ClosePopUp();
  if (const auto shortOf = RoomPurchase::Short(Coins(), Gems())) RoomPurchase::OpenAssetless(*shortOf);
}

void UI_PopUp_CreateModelRoom::Paid() {
  TowerLobby* l = lobby.get();
  C_DBUser* user = RoomPurchase::User();
  if (!l || !user || !l->tower().isEditingWall()) {
    buying_ = false;
    RoomPurchase::Loading(false);
    return ClosePopUp();
  }
  const TowerWriter::Batch batch(user->writer());  // the cell, hearts, furniture and room go out together
  RoomPurchase::RecordBuild(data.grid, data.wallUseAssetType == AssetType::Coin, kHeartFrom);
  // Counts kinds, not pieces: a list of {12: 3, 15: 1} adds 2.
  RoomPurchase::Advance(AchievementKind::CollectFurniture, static_cast<int>(data.requiredBuyFurnitureList.size()));
  for (const auto& [id, pieces] : data.requiredBuyFurnitureList)
    user->inventory.UpdateInventory(id, pieces, [id = id] {
      if (EventManager* bus = EventManager::Instance()) bus->PostNotification(EVENT_TYPE::BUY_FURNITURE, nullptr, id);
    });
  if (Coins() > 0) RoomPurchase::Advance(AchievementKind::UseCoin, Coins());
  l->tower().CompleteEditModelRoom(l->record(), [self = platform::Weak<UI_PopUp_CreateModelRoom>(this)] {
    RoomPurchase::Loading(false);
    if (UI_PopUp_CreateModelRoom* p = self.get()) p->Built();
  });
}

void UI_PopUp_CreateModelRoom::Built() {
  buying_ = false;
  // The panel's completion leaves the wall edit before the tutorial is shown again.
  if (data.callback) data.callback();
  M_DataManager* manager = M_DataManager::Instance();
  if (manager && manager->GetTutorialProgress() == TutorialProgress::CreateRoom) {
    manager->SetTutorialProgress(TutorialProgress::CreateRoom);
    if (showTutorial) showTutorial();
    if (manager->attributionEventData) manager->attributionEventData->SendEvent_Tutorial("Build");
  }
  ClosePopUp();
  if (M_SoundManager* sound = M_SoundManager::Instance()) sound->PlaySFX(SFX::Purchase);
  // Lowers the unplaced count by the pieces now standing in the room, so 3 pieces of a kind lower
  // it by 3; UI_PopUp_TowerClear adds them back one at a time.
  if (C_DBUser* user = RoomPurchase::User())
    for (const auto& [id, pieces] : data.modelRoomFurnitureList) user->inventory.UpdateAvailableItemCount(id, -pieces);
}

}  // namespace brisora
