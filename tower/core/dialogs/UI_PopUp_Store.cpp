/*
 * Builds the store dialog from code and runs its purchases. Build lays out the rows and keeps weak
 * handles to the headers, prices and VIP button; each OpenPopUp then recolours the headers and
 * refills the money prices through those handles. Coin packs go straight to the tower record's
 * asset data, while gem packs and VIP share BuyForMoney, which shows the loading panel until one
 * of its callbacks runs. Both paths end in Gained, except VIP, which only refreshes the prices.
 * Managers are looked up at each use and tested for null, and callbacks hold the dialog weakly
 * because it may be gone when they run.
 */
#include "tower/core/dialogs/UI_PopUp_Store.h"

#include <string>

#include "app/base/LanguageManager.h"
#include "shop/iap/IAP.h"
#include "tower/core/config/VarList.h"
#include "tower/core/data/M_DataManager.h"
#include "tower/core/dialogs/TowerStoreProducts.h"
#include "tower/core/dialogs/UI_PopUp_Assetless.h"
#include "tower/core/events/EventManager.h"
#include "tower/core/loading/S_AssetGainShowController.h"
#include "tower/core/loading/S_LoadingPanelController.h"
#include "tower/core/widgets/TowerPopUpKit.h"

namespace brisora {

namespace {

using K = UiKit;
using Kit = TowerPopUpKit;
using platform::Weak;

constexpr float kRowHeight = 120, kWidth = 940;
constexpr platform::Vector2 kGainFrom{540, 960};

std::string Translate(const char* key) { return LanguageManager::TranslateLanguage(key); }

platform::ui::Image* Header(platform::GameObject* window, const char* name, const char* key, float y) {
  platform::ui::Image* header = K::Picture(name, window, {{kWidth - 60, 80}, {0, y}}, Kit::kHeader);
  K::Text("text", header->gameObject(), K::Box::Fill(), {.size = 40, .color = platform::Color::White()}, Translate(key));
  return header;
}

// One row: what it gives on the left, the buy button with its price on the right.
platform::ui::Button* Row(platform::GameObject* window, const std::string& name, float y, platform::Color icon,
                          const std::string& gives, platform::ui::Label** price) {
  platform::GameObject* row = K::Picture(name + "Row", window, {{kWidth - 60, kRowHeight - 12}, {0, y}}, Kit::kRowWhite)
                                  ->gameObject();
  // Offsets count from the row's middle: with a width of 940 the row is 880 wide, so the icon sits
  // at -440 + 70 = -370 and the buy button at 440 - 150 = 290.
  K::Picture("icon", row, {{80, 80}, {-(kWidth - 60) / 2 + 70, 0}}, icon);
  K::Text("gives", row, {{480, 90}, {-70, 0}}, {.size = 40, .align = platform::ui::TextAnchor::MiddleLeft}, gives);
  platform::ui::Button* button = K::Button(name, row, {{260, 90}, {(kWidth - 60) / 2 - 150, 0}}, Kit::kAccent,
                                           {.text = "", .look = {.size = 36, .color = platform::Color::White()}});
  *price = button->gameObject()->FindChild("Text")->GetComponent<platform::ui::Label>();
  return button;
}

}  // namespace

// Gem and VIP prices stay blank here, because ShowPrices fills them at each opening; the rows only
// hand out their labels for it.
UI_PopUp_Store* UI_PopUp_Store::Build(platform::GameObject* canvas) {
  platform::GameObject* window = nullptr;
  auto* self = Kit::Make<UI_PopUp_Store>(canvas, kId, {kWidth, 1260}, "tower_store_title", &window);
  // y is a running cursor that drops 120 before each further row or header: currency header at
  // 440, coin packs at 320, 200 and 80, gem packs at -40, -160 and -280, VIP header at -400 and
  // its row at -520. An extra row moves all that follow and needs a taller window.
  float y = 440;
  self->sectionHeaders[static_cast<int>(StoreFocusType::Asset)] = Header(window, "currencyHeader", "tower_store_currency", y);
  const platform::Color coin = S_AssetGainShowController::IconColor(AssetType::Coin);
  const platform::Color gem = S_AssetGainShowController::IconColor(AssetType::Gem);
  for (int i = 0; i < 3; ++i) {
    y -= kRowHeight;
    platform::ui::Label* price = nullptr;
    // The handler copies i, so each button keeps its own pack index, and it does nothing once the
    // dialog is destroyed.
    Row(window, "btnGoldPack" + std::to_string(i), y, coin,
        Translate("tower_reward_coin") + " " + std::to_string(VarList::assetStoreCoinAmount[i]), &price)
        ->onClick.Add([w = Weak(self), i] {
          if (auto* p = w.get()) p->ClickBuyCoinPack(i);
        });
    // Coin packs cost gems at a price taken from VarList, so this label is written once and
    // ShowPrices leaves it alone.
    price->set_text(Translate("tower_gem_price") + " " + std::to_string(VarList::assetStoreCoinPrice[i]));
  }
  for (int i = 0; i < 3; ++i) {
    y -= kRowHeight;
    platform::ui::Label* price = nullptr;
    Row(window, "btnGemPack" + std::to_string(i), y, gem,
        Translate("tower_reward_gem") + " " + std::to_string(VarList::assetStoreGemAmount[i]), &price)
        ->onClick.Add([w = Weak(self), i] {
          if (auto* p = w.get()) p->ClickBuyGemPack(i);
        });
    self->gemPriceTexts[i] = price;
  }
  y -= kRowHeight;
  self->sectionHeaders[static_cast<int>(StoreFocusType::Vip)] = Header(window, "vipHeader", "tower_store_vip", y);
  y -= kRowHeight;
  platform::ui::Label* vipPrice = nullptr;
  self->vipButton = Kit::Bind(Row(window, "btnVip", y, Kit::kGold, Translate("tower_vip_contents"), &vipPrice), self,
                              &UI_PopUp_Store::ClickBuyVip);
  self->vipPriceText = vipPrice;
  return self;
}

void UI_PopUp_Store::Start() {
  UI_PopUp::Start();
  M_DataManager* data = M_DataManager::Instance();
  if (!data) return;
  // Granting is tried at once for a record that is already there, and again whenever onLoaded
  // fires; the subscription is held in loaded_.
  TowerStoreProducts::GrantKept();
  loaded_ = data->onLoaded.Subscribe(this, [] { TowerStoreProducts::GrantKept(); });
}

void UI_PopUp_Store::OpenPopUp(const SendData& sendData) {
  // The pointer form of any_cast gives null instead of throwing when the data is empty or of
  // another type, and the focus then falls back to None.
  const auto* focusData = std::any_cast<StoreFocusType>(&sendData);
  focus = focusData ? *focusData : StoreFocusType::None;
  UI_PopUp::OpenPopUp(sendData);
  ShowFocus();
  ShowPrices();
}

// Build fills only the Asset and Vip slots, so an empty slot is skipped. Every header present gets
// a colour, which also clears the mark left by an earlier opening.
void UI_PopUp_Store::ShowFocus() {
  for (size_t i = 0; i < sectionHeaders.size(); ++i)
    if (platform::ui::Image* header = sectionHeaders[i].get())
      header->set_color(static_cast<int>(i) == static_cast<int>(focus) ? Kit::kAccent : Kit::kHeader);
}

void UI_PopUp_Store::ShowPrices() {
  const IAP* iap = IAP::instance();
  // The store's own price text wins; the VarList text stands in when there is no IAP instance or
  // it has no price for the product.
  auto priceOf = [iap](const ShopInfo& info, std::string_view fallback) {
    std::optional<std::string> text = iap ? iap->PriceText(info.ProductID) : std::nullopt;
    return text ? *text : std::string(fallback);
  };
  for (int i = 0; i < 3; ++i)
    if (platform::ui::Label* label = gemPriceTexts[i].get())
      label->set_text(priceOf(TowerStoreProducts::GemPack(i), VarList::assetStoreGemPrice[i]));
  M_DataManager* data = M_DataManager::Instance();
  const bool vip = data && data->dbUser.isActiveVip;
  if (platform::ui::Label* label = vipPriceText.get())
    label->set_text(vip ? Translate("tower_vip_owned") : priceOf(TowerStoreProducts::Vip(), VarList::vipPrice));
  // An owned VIP also locks its button. The same test in BuyForMoney covers a press that arrives
  // while the button still looks available.
  if (platform::ui::Button* button = vipButton.get()) button->set_interactable(!vip);
}

// index picks the same entry in the price and amount tables and must be 0 to 2.
void UI_PopUp_Store::ClickBuyCoinPack(int index) {
  M_DataManager* data = M_DataManager::Instance();
  S_LoadingPanelController* loading = S_LoadingPanelController::Instance();
  if (!data || (loading && !loading->CheckInternet())) return;
  Kit::Sfx(SFX::ButtonClick);
  auto done = [w = Weak(this)](bool ok) {
    if (ok)
      if (UI_PopUp_Store* p = w.get()) p->Gained(AssetType::Coin);
  };
  // A false return opens the dialog for missing gems; the gain effect waits for done(true), so it
  // is not shown before the exchange has reported success.
  if (!data->dbUser.assetData.Exchange(AssetType::Gem, VarList::assetStoreCoinPrice[index], AssetType::Coin,
                                       VarList::assetStoreCoinAmount[index], done))
    Kit::Open(UI_PopUp_Assetless::kId, SendData(AssetType::Gem));
}

void UI_PopUp_Store::ClickBuyGemPack(int index) { BuyForMoney(index); }

void UI_PopUp_Store::ClickBuyVip() { BuyForMoney(-1); }

// A negative index means VIP, and 0 to 2 a gem pack. All refusals come before the click sound and
// the flags, so a refused press leaves nothing to undo.
void UI_PopUp_Store::BuyForMoney(int index) {
  IAP* iap = IAP::instance();
  S_LoadingPanelController* loading = S_LoadingPanelController::Instance();
  // another screen's purchase with the store would refuse this one without a word
  if (paying_ || !iap || iap->StoreBusy() || (loading && !loading->CheckInternet())) return;
  if (index < 0 && M_DataManager::Instance() && M_DataManager::Instance()->dbUser.isActiveVip) return;
  Kit::Sfx(SFX::ButtonClick);
  // The flags and the panel are set before BuyProduct is called, so that end finds them to clear
  // even if a callback runs inside that call. paying_ belongs to this dialog, isPaying to the
  // shared IAP object.
  paying_ = true;
  iap->isPaying = true;
  if (loading) loading->ActiveLoadingPanel();
  const ShopInfo product = index < 0 ? TowerStoreProducts::Vip() : TowerStoreProducts::GemPack(index);
  // Undoes the three steps above for success and failure alike. The shared flag and the panel are
  // released even when the dialog no longer exists.
  auto end = [w = Weak(this)] {
    if (IAP* i = IAP::instance()) i->isPaying = false;
    if (S_LoadingPanelController* l = S_LoadingPanelController::Instance()) l->InactiveLoadingPanel();
    if (UI_PopUp_Store* p = w.get()) p->paying_ = false;
  };
  auto success = [w = Weak(this), index, end](const platform::store::PurchaseEvent&) {
    // Runs first, so that the early return below cannot leave the loading panel up or the paying
    // flags set.
    end();
    M_DataManager* data = M_DataManager::Instance();
    if (!data) return;
    // The grant depends on the data manager and not on the dialog, so a purchase that finishes
    // after the dialog is destroyed is still credited.
    if (index < 0) {
      data->dbUser.UpdateIsActiveVip(true);
    } else {
      data->dbUser.assetData.UpdateAssetAmount(AssetType::Gem, TowerStoreProducts::GemsOf(index), true);
    }
    if (UI_PopUp_Store* p = w.get()) {
      p->ShowPrices();
      if (index >= 0) p->Gained(AssetType::Gem);
    }
  };
  iap->BuyProduct(product, success, end);
}

// The counter is told to refresh by one route only: the effect posts UPDATE_ASSET_AMOUNT itself
// when its first icon lands, and the direct post serves when there is no effect controller.
void UI_PopUp_Store::Gained(AssetType type) {
  Kit::Sfx(SFX::Purchase);
  if (S_AssetGainShowController* gain = S_AssetGainShowController::Instance())
    gain->CreateAssetGainShow(type, kGainFrom, 6);
  else if (EventManager* bus = EventManager::Instance())
    bus->PostNotification(EVENT_TYPE::UPDATE_ASSET_AMOUNT, this, type);
}

}  // namespace brisora
