/*
 * Buys through the tower's store dialog against a simulated store and checks when gems, coins and
 * VIP reach the user's record. Coin packs are paid in gems and settle within the press, while gem
 * packs and VIP go through IAP and are granted some frames later, when the store delivers. The
 * last tests let the store deliver with no dialog asking, so the grant runs through the hook set
 * in the fixture's constructor. Purchase outcomes are queued before the press that uses them, and
 * a pending one is resolved only after the store reports it.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/store/SimStore.h"
#include "shop/iap/IAP.h"
#include "shop/iap/IAPBuilder.h"
#include "tests/tower/screens/TowerScreensFixture.h"
#include "tower/core/config/VarList.h"
#include "tower/core/data/M_DataManager.h"
#include "tower/core/dialogs/TowerStoreProducts.h"
#include "tower/core/dialogs/UI_PopUp_Assetless.h"
#include "tower/core/dialogs/UI_PopUp_Store.h"
#include "tower/core/popup/PopUpData.h"
#include "tower/core/popup/S_PopUpController.h"

namespace {

using namespace brisora;
using platform::store::PurchaseOutcome;
using platform::store::SimStore;

class TowerStoreTest : public towertest::TowerScreensTest {
 protected:
  // The product list and the grant hook are filled in before any frame runs here; the wait then
  // makes sure that no test body starts with an uninitialised IAP.
  TowerStoreTest() {
    IAP* iap = IAPBuilder::Build(platform::GameObject::Create("StoreRoot"));
    for (const SOItem& product : TowerStoreProducts::List()) iap->packageList.push_back(product);
    iap->grantOther = &TowerStoreProducts::GrantDelivered;  // as the game's composition root does
    EXPECT_TRUE(h.RunUntil([iap] { return iap->IsInitialized(); }));
  }
  C_AssetData& assets() { return M_DataManager::Instance()->dbUser.assetData; }
  UI_PopUp_Store* store() { return app.FindObjectOfType<UI_PopUp_Store>(true); }
  bool IsOpen(const char* id) { return S_PopUpController::Instance()->IsNowOpen(id); }
  void OpenStore(StoreFocusType focus) {
    S_PopUpController::Instance()->OpenPopUp(UI_PopUp_Store::kId, UI_PopUp::SendData(focus));
    h.Step(20);
  }
  int Purchases(const std::string& product) {
    // Counts entries in the app's trace; callers append " SUCCESS" to the product to count
    // completed purchases only.
    return static_cast<int>(app.trace().Matching("purchase " + product).size());
  }
};

TEST_F(TowerStoreTest, OpensOnTheFocusItIsGiven) {
  // The dialog is not closed between rounds, so opening it again while it is open must still take
  // the new focus.
  for (StoreFocusType focus : {StoreFocusType::Vip, StoreFocusType::Asset, StoreFocusType::None}) {
    OpenStore(focus);
    EXPECT_EQ(store()->focus, focus);
  }
  S_PopUpController::Instance()->ClosePopUp(UI_PopUp_Store::kId);
  h.Step(20);
  ASSERT_TRUE(finger.Tap("btnTowerStore"));  // the lobby's store button: the top
  EXPECT_EQ(store()->focus, StoreFocusType::None);
}

TEST_F(TowerStoreTest, CoinPacksTestTheGemsInTheStepThatPaysAndStoreBothAmountsInOneWrite) {
  auto document = std::make_unique<towertest::MemoryStore>(app);
  // The record gets a raw pointer while the test keeps ownership, which is why the store is
  // detached again on the last line, before `document` is destroyed.
  M_DataManager::Instance()->dbUser.set_store(document.get());
  // Enough for one pack but one gem short of two: at a price of 10, 19 gems would pay for the
  // first pack and leave 9, which cannot pay for the second.
  assets().SetAssetAmount(AssetType::Gem, VarList::assetStoreCoinPrice[0] * 2 - 1);
  assets().SetAssetAmount(AssetType::Coin, 100);
  OpenStore(StoreFocusType::Asset);
  ASSERT_TRUE(finger.Tap("btnGoldPack0"));
  EXPECT_EQ(assets().Amount(AssetType::Gem), VarList::assetStoreCoinPrice[0] - 1);
  EXPECT_EQ(assets().Amount(AssetType::Coin), 100 + VarList::assetStoreCoinAmount[0]);
  // The amounts in memory have already changed, but the write lands later. Waiting for an empty
  // writer as well as one write shows that gems and coins did not go out as two writes.
  ASSERT_TRUE(h.RunUntil([&] { return document->writes == 1 && M_DataManager::Instance()->dbUser.writer().pending() == 0; }));
  EXPECT_EQ(document->At(VarList::BackendDBHaveGemPath()), VarList::assetStoreCoinPrice[0] - 1);
  EXPECT_EQ(document->At(VarList::BackendDBHaveCoinPath()), 100 + VarList::assetStoreCoinAmount[0]);

  ASSERT_TRUE(finger.Tap("btnGoldPack0"));  // one gem short now
  EXPECT_TRUE(IsOpen(UI_PopUp_Assetless::kId));
  EXPECT_EQ(assets().Amount(AssetType::Gem), VarList::assetStoreCoinPrice[0] - 1);
  // The refused press leaves the write count where the first purchase put it.
  EXPECT_EQ(document->writes, 1);
  M_DataManager::Instance()->dbUser.set_store(nullptr);
}

TEST_F(TowerStoreTest, GemPacksAreGrantedOnlyWhenTheStoreDeliversAndOnePressBuysOnce) {
  assets().SetAssetAmount(AssetType::Gem, 0);
  const std::string product = TowerStoreProducts::GemPack(0).ProductID;
  OpenStore(StoreFocusType::Asset);

  SimStore::Of(app).QueuePurchaseOutcome(PurchaseOutcome::Failure);
  ASSERT_TRUE(finger.Tap("btnGemPack0"));
  // A failed purchase must also end the paying state, or the dialog would stay blocked for the
  // next press.
  ASSERT_TRUE(h.RunUntil([&] { return !store()->IsPaying(); }));
  EXPECT_EQ(assets().Amount(AssetType::Gem), 0);

  SimStore::Of(app).QueuePurchaseOutcome(PurchaseOutcome::Pending);
  ASSERT_TRUE(finger.Tap("btnGemPack0"));
  EXPECT_TRUE(store()->IsPaying());
  EXPECT_FALSE(finger.Tap(app.Find("btnGemPack0")));  // the loading panel takes a second press
  // The purchase reaches the store some frames after the press, and there is nothing to resolve
  // until it does.
  ASSERT_TRUE(h.RunUntil([&] { return SimStore::Of(app).pending().has_value(); }));
  SimStore::Of(app).ResolvePending(PurchaseOutcome::Success);
  ASSERT_TRUE(h.RunUntil([&] { return !store()->IsPaying(); }));
  EXPECT_EQ(assets().Amount(AssetType::Gem), VarList::assetStoreGemAmount[0]);
  // The failed attempt and the blocked second press leave no further success in the trace.
  EXPECT_EQ(Purchases(product + " SUCCESS"), 1);
}

// A purchase another screen left with the store: a gem pack press starts nothing, so no loading
// panel waits for an answer that would never come; once it ends, the press buys.
TEST_F(TowerStoreTest, AGemPackPressWhileAnotherPurchaseIsWithTheStoreStartsNothing) {
  assets().SetAssetAmount(AssetType::Gem, 0);
  OpenStore(StoreFocusType::Asset);
  IAP* iap = IAP::instance();
  SimStore::Of(app).QueuePurchaseOutcome(PurchaseOutcome::Pending);
  // Bought through IAP directly with empty callbacks, so the store is busy while the dialog itself
  // is not paying.
  iap->BuyProduct(TowerStoreProducts::Vip(), [](const platform::store::PurchaseEvent&) {}, [] {});
  ASSERT_TRUE(iap->StoreBusy());
  // The tap has to land: no loading panel covers the button, and the refusal comes from the press
  // handler.
  ASSERT_TRUE(finger.Tap("btnGemPack0"));
  EXPECT_FALSE(store()->IsPaying());
  ASSERT_TRUE(h.RunUntil([&] { return SimStore::Of(app).pending().has_value(); }));
  SimStore::Of(app).ResolvePending(PurchaseOutcome::Failure);
  // The next press must wait for this, since a press while the store is busy starts nothing.
  ASSERT_TRUE(h.RunUntil([&] { return !iap->StoreBusy(); }));
  SimStore::Of(app).QueuePurchaseOutcome(PurchaseOutcome::Success);
  ASSERT_TRUE(finger.Tap("btnGemPack0"));
  ASSERT_TRUE(h.RunUntil([&] { return !store()->IsPaying(); }));
  EXPECT_EQ(assets().Amount(AssetType::Gem), VarList::assetStoreGemAmount[0]);
}

TEST_F(TowerStoreTest, VipIsBoughtOnceAndRaisesTheHeartCap) {
  OpenStore(StoreFocusType::Vip);
  EXPECT_EQ(VarList::maxHeartCount(), 5);
  ASSERT_TRUE(finger.Tap("btnVip"));
  // The VIP flag and the end of paying are awaited separately; the higher cap and the disabled
  // button are already checked at the flag, without waiting for paying to end.
  ASSERT_TRUE(h.RunUntil([&] { return M_DataManager::Instance()->dbUser.isActiveVip; }));
  EXPECT_EQ(VarList::maxHeartCount(), 7);
  EXPECT_FALSE(app.Find("btnVip")->GetComponent<platform::ui::Button>()->interactable());
  ASSERT_TRUE(h.RunUntil([&] { return !store()->IsPaying(); }));
  EXPECT_EQ(Purchases(TowerStoreProducts::Vip().ProductID + " SUCCESS"), 1);
}

// What the store delivers while no store screen asked (a purchase that ended later, a redelivery
// of one the app did not hear): granted by its product once, and kept until the record is there.
TEST_F(TowerStoreTest, PacksDeliveredUnaskedAreGrantedOnceAlsoWhenDeliveredAgain) {
  assets().SetAssetAmount(AssetType::Gem, 0);
  const std::string pack = TowerStoreProducts::GemPack(1).ProductID;
  SimStore::Of(app).DeliverUnrequested(pack);
  ASSERT_TRUE(h.RunUntil([&] { return assets().Amount(AssetType::Gem) == VarList::assetStoreGemAmount[1]; }));
  SimStore::Of(app).RedeliverLast();
  // Something that must not happen cannot be awaited, so 30 frames give a second grant time to
  // show up.
  h.Step(30);
  EXPECT_EQ(assets().Amount(AssetType::Gem), VarList::assetStoreGemAmount[1]) << "the same purchase pays once";
  EXPECT_EQ(TowerStoreProducts::Kept(pack), 0);
  SimStore::Of(app).DeliverUnrequested(TowerStoreProducts::Vip().ProductID);
  ASSERT_TRUE(h.RunUntil([&] { return M_DataManager::Instance()->dbUser.isActiveVip; }));
}

TEST_F(TowerStoreTest, APackDeliveredBeforeTheRecordIsLoadedWaitsForIt) {
  M_DataManager* data = M_DataManager::Instance();
  assets().SetAssetAmount(AssetType::Gem, 5);
  // Only the flag is cleared; the 5 gems stay in memory, so a grant that came too early would show
  // as a larger amount.
  data->isLoaded = false;
  const std::string pack = TowerStoreProducts::GemPack(0).ProductID;
  SimStore::Of(app).DeliverUnrequested(pack);
  // With no loaded record the delivery is held and counted per product instead of being paid out.
  ASSERT_TRUE(h.RunUntil([&] { return TowerStoreProducts::Kept(pack) == 1; }));
  h.Step(10);
  EXPECT_EQ(assets().Amount(AssetType::Gem), 5) << "no record to pay into yet";
  data->isLoaded = true;
  // No frame is stepped before the checks: the held pack is paid inside this call, and the flag is
  // set first so that the record counts as loaded.
  data->onLoaded.Invoke();
  EXPECT_EQ(assets().Amount(AssetType::Gem), 5 + VarList::assetStoreGemAmount[0]);
  EXPECT_EQ(TowerStoreProducts::Kept(pack), 0);
  // A second load event finds nothing held, so the amount stays at 5 plus one pack.
  data->onLoaded.Invoke();
  EXPECT_EQ(assets().Amount(AssetType::Gem), 5 + VarList::assetStoreGemAmount[0]) << "granted once";
}

}  // namespace
