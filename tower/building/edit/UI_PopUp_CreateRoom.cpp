/*
 * Sells a first room, a rebuilt room or new walls for one price in one currency. OpenPopUp stores
 * the data, tests the balance and picks the text; ClickButton pays; Built runs when the payment is
 * stored and passes the room to the tower, whose callback informs the panel and closes the window.
 * buying_ and the loading panel span these steps, so a way out has to reset both while the window
 * lives.
 */
#include "tower/building/edit/UI_PopUp_CreateRoom.h"

#include <string>

#include "app/base/LanguageManager.h"
#include "tower/building/edit/RoomPurchase.h"
#include "tower/building/scene/TowerLobby.h"
#include "tower/core/loading/S_AssetGainShowController.h"
#include "tower/core/records/C_DBUser.h"
#include "tower/core/widgets/TowerPopUpKit.h"

namespace brisora {

using Kit = TowerPopUpKit;

namespace {
constexpr platform::Vector2 kHeartFrom{0, 0};  // the window's centre, canvas point
}  // namespace

UI_PopUp_CreateRoom* UI_PopUp_CreateRoom::Build(platform::GameObject* popUps, TowerLobby* lobby) {
  platform::GameObject* window = nullptr;
  auto* self = Kit::Make<UI_PopUp_CreateRoom>(popUps, kId, {820, 600}, "tower_create_room_title", &window);
  self->lobby = lobby;
  self->contentText = UiKit::Text("contentText", window, {{740, 200}, {0, 60}}, {.size = 40});
  // White only until OpenPopUp tints it in the colour of the currency.
  self->assetImage = UiKit::Picture("assetImage", window, {{60, 60}, {-90, -90}}, platform::Color::White());
  self->priceText = UiKit::Text("priceText", window, {{200, 70}, {40, -90}}, {.size = 44});
  Kit::Bind(Kit::ActionButton("btnCreateRoom", window, {{360, 120}, {0, -210}}, "tower_ok"), self,
            &UI_PopUp_CreateRoom::ClickButton);
  return self;
}

void UI_PopUp_CreateRoom::OpenPopUp(const SendData& sendData) {
  data = std::any_cast<const CreateRoomData&>(sendData);  // another kind of data is a fault of the caller
  const bool coins = data.useAssetType == AssetType::Coin;
  // One of the two amounts is 0, so a shortage can only be in useAssetType: 6000 coins are tested
  // as (6000, 0), 30 gems as (0, 30).
  if (RoomPurchase::Short(coins ? data.useAssetAmount : 0, coins ? 0 : data.useAssetAmount))
    return RoomPurchase::OpenAssetless(data.useAssetType);
  const C_DBUser* user = RoomPurchase::User();
  const bool built = user && user->alreadyCreatedGridData.Has(data.grid);
  // Gems mean new walls whatever the cell's past. For coins the cell's record decides: a recorded
  // cell gives RoomAgain, an unrecorded one or a missing user FirstRoom.
  body = !coins ? Body::ChangeWalls : built ? Body::RoomAgain : Body::FirstRoom;
  // The texts stand in the order of the Body values, which index them: ChangeWalls is 2 and takes
  // "tower_change_wall".
  static constexpr const char* kTexts[] = {"tower_create_room_first", "tower_create_room_again", "tower_change_wall"};
  if (auto* text = contentText.get()) text->set_text(LanguageManager::TranslateLanguage(kTexts[static_cast<int>(body)]));
  if (auto* price = priceText.get()) price->set_text(std::to_string(data.useAssetAmount));
  if (auto* asset = assetImage.get()) asset->set_color(S_AssetGainShowController::IconColor(data.useAssetType));
  buying_ = false;
  UI_PopUp::OpenPopUp(sendData);
}

void UI_PopUp_CreateRoom::ClickButton() {
  TowerLobby* l = lobby.get();
  if (buying_ || !isNowOpen || !l || !RoomPurchase::Online()) return;
  if (!l->tower().isEditingWall()) return ClosePopUp();  // the edit ended meanwhile: nothing to buy
  const bool coins = data.useAssetType == AssetType::Coin;
  // Set before Pay and left set once it starts, so further taps do nothing until the tower has
  // built the room or the payment fails.
  buying_ = true;
  RoomPurchase::Loading(true);
  const bool paying = RoomPurchase::Pay(coins ? data.useAssetAmount : 0, coins ? 0 : data.useAssetAmount,
                                        [self = platform::Weak<UI_PopUp_CreateRoom>(this)](bool ok) {
                                          UI_PopUp_CreateRoom* p = self.get();
                                          if (!p) return RoomPurchase::Loading(false);
                                          if (ok) return p->Built();
                                          p->buying_ = false;  // not stored: the player may try again
                                          RoomPurchase::Loading(false);
                                        });
  if (paying) return;
  buying_ = false;
  RoomPurchase::Loading(false);
  ClosePopUp();
  RoomPurchase::OpenAssetless(data.useAssetType);
}

void UI_PopUp_CreateRoom::Built() {
  TowerLobby* l = lobby.get();
  C_DBUser* user = RoomPurchase::User();
  if (!l || !user || !l->tower().isEditingWall()) {
    buying_ = false;
    RoomPurchase::Loading(false);
    return ClosePopUp();
  }
  const bool coins = data.useAssetType == AssetType::Coin;
  const TowerWriter::Batch batch(user->writer());  // the cell, the hearts and the room go out together
  RoomPurchase::RecordBuild(data.grid, coins, kHeartFrom);
  if (coins) RoomPurchase::Advance(AchievementKind::UseCoin, data.useAssetAmount);
  // The callback lowers the loading panel before it looks for the window, which may be gone by
  // then.
  l->tower().CompleteEditWall(l->record(), [self = platform::Weak<UI_PopUp_CreateRoom>(this)] {
    RoomPurchase::Loading(false);
    UI_PopUp_CreateRoom* p = self.get();
    if (!p) return;
    p->buying_ = false;
    if (p->data.callback) p->data.callback();
    p->ClosePopUp();
  });
}

}  // namespace brisora
