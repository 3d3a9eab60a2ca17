/*
 * Clears the tower for a partial refund in coins. The window shows the refund on opening, and
 * ClickTowerClear works it out again from the record at that moment. The refund and the list of
 * placed pieces are both taken from the record before TowerClear gets it; the pieces return to the
 * stock only in its callback. clearing_ blocks a second tap until then.
 */
#include "tower/building/edit/UI_PopUp_TowerClear.h"

#include <string>
#include <vector>

#include "app/base/LanguageManager.h"
#include "tower/building/edit/RoomPurchase.h"
#include "tower/building/scene/TowerLobby.h"
#include "tower/core/events/EventManager.h"
#include "tower/core/records/C_DBUser.h"
#include "tower/core/widgets/TowerPopUpKit.h"

namespace brisora {

using Kit = TowerPopUpKit;

UI_PopUp_TowerClear* UI_PopUp_TowerClear::Build(platform::GameObject* popUps, TowerLobby* lobby) {
  platform::GameObject* window = nullptr;
  auto* self = Kit::Make<UI_PopUp_TowerClear>(popUps, kId, {820, 560}, "tower_tower_clear_title", &window);
  self->lobby = lobby;
  UiKit::Text("contentText", window, {{740, 170}, {0, 70}}, {.size = 38},
              LanguageManager::TranslateLanguage("tower_tower_clear_contents"));
  self->coinAmountText = UiKit::Text("coinAmountText", window, {{400, 80}, {0, -60}}, {.size = 48});
  Kit::Bind(Kit::ActionButton("btnTowerClearConfirm", window, {{360, 120}, {0, -190}}, "tower_ok"), self,
            &UI_PopUp_TowerClear::ClickTowerClear);
  return self;
}

int UI_PopUp_TowerClear::Refund() {
  TowerLobby* l = lobby.get();
  // Integer division drops an odd coin: 18000 gives 9000, and so does 18001. Without a lobby the
  // refund is 0.
  return l ? l->record().TotalUsedCoin() / 2 : 0;
}

void UI_PopUp_TowerClear::OpenPopUp(const SendData& sendData) {
  clearing_ = false;
  if (auto* t = coinAmountText.get()) t->set_text("+" + std::to_string(Refund()));
  UI_PopUp::OpenPopUp(sendData);
}

void UI_PopUp_TowerClear::ClickTowerClear() {
  TowerLobby* l = lobby.get();
  C_DBUser* user = RoomPurchase::User();
  if (clearing_ || !isNowOpen || !l || !user || !RoomPurchase::Online()) return;
  clearing_ = true;
  RoomPurchase::Loading(true);
  // Holds one id per piece, not per kind: a kind that stands three times is listed three times and
  // gets 3 back.
  std::vector<int> placed;
  for (const FloorData& floor : l->record().floorInfo)
    for (const RoomData& room : floor.roomInfo)
      for (const C_ItemDynamicInfo& item : room.itemList) placed.push_back(item.item_id);
  const TowerWriter::Batch batch(user->writer());  // the refund and the empty tower go out together
  user->assetData.UpdateAssetAmount(AssetType::Coin, Refund(), true, [] {
    if (EventManager* bus = EventManager::Instance()) bus->PostNotification(EVENT_TYPE::UPDATE_ASSET_AMOUNT, nullptr, AssetType::Coin);
  });
  // placed is copied into the callback, which gives the pieces back even when the window is gone.
  l->tower().TowerClear(l->record(), [self = platform::Weak<UI_PopUp_TowerClear>(this), placed] {
    RoomPurchase::Loading(false);
    if (C_DBUser* u = RoomPurchase::User())
      for (int id : placed) u->inventory.UpdateAvailableItemCount(id, 1);
    if (UI_PopUp_TowerClear* p = self.get()) {
      p->clearing_ = false;
      p->ClosePopUp();
    }
  });
}

}  // namespace brisora
