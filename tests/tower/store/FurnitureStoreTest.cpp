/*
 * Drives the furniture store inside a running lobby: opens its popup, taps brand and buy buttons
 * with a simulated finger, then reads the entries, the player's record and the event bus. The
 * fixture starts with nothing owned and the tutorial done, so a test that needs a balance or a
 * count sets it itself. A buy changes the record in memory during the press, while the popup and
 * the entry's new look follow in later frames; tests therefore check the record at once and step
 * frames for the rest. The catalogue test at the end needs no lobby and parses its own JSON.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LobbyFixture.h"
#include "platform/device/Device.h"
#include "platform/device/SimDevice.h"
#include "tests/tower/core/TowerFixture.h"
#include "tower/building/store/FurniturePurchase.h"
#include "tower/building/store/UI_PopUp_Furniture.h"
#include "tower/building/store/UI_PopUp_GainFurniture.h"
#include "tower/building/store/UI_StoreItemElement.h"
#include "tower/core/config/VarList.h"
#include "tower/core/dialogs/UI_PopUp_Assetless.h"
#include "tower/core/loading/S_LoadingPanelController.h"

namespace {

using namespace brisora;
using platform::GameObject;

// The lobby is built in the constructor, so each test body begins with the record loaded and the
// store still closed. Tests call OpenStore themselves, after any change to the record that the
// entries should show from the start.
class FurnitureStoreTest : public lobbytest::LobbyTest {
 protected:
  FurnitureStoreTest() {
    Start([](C_DBUser& u) {
      u.inventory.haveItemCount.clear();
      u.isCompletedTutorial = true;  // no tutorial, no name prompt
    });
    // The store is looked up before it has been opened, hence the argument that lets the search
    // include inactive objects.
    store = app.FindObjectOfType<UI_PopUp_Furniture>(true);
  }
  // Returns once the body has slid to its resting height, so that later taps meet buttons that no
  // longer move. A failed wait ends this helper and marks the test failed, but the calling test
  // runs on.
  void OpenStore() {
    S_PopUpController::Instance()->OpenPopUp(UI_PopUp_Furniture::kId);
    ASSERT_TRUE(h.RunUntil([&] { return Near(store->body.get()->transform().localPosition().y, store->popUpMoveAfterPos.y); }));
  }
  // Half a unit of slack, since a slide is compared with its end position in floats.
  static bool Near(float a, float b) { return std::abs(a - b) < 0.5f; }
  // The page's entries, top first, by furniture id.
  std::vector<int> PageIds(const char* page) {
    // The list follows the child order of the page's content object, which is what "top first"
    // rests on; children without a store entry component are passed over. The page is looked up by
    // name and used unchecked, so a test taps the page's brand button before asking for it.
    std::vector<int> ids;
    const GameObject* content = GameObject::Find(page)->FindChild("content");
    for (int i = 0; i < content->childCount(); ++i)
      if (auto* e = content->GetChild(i)->GetComponent<UI_StoreItemElement>()) ids.push_back(e->itemInfo->id);
    return ids;
  }
  // The entry of a kind on any page (shown or not).
  UI_StoreItemElement* Entry(int id) {
    // Walks the store's own page list instead of searching the scene by name, so it also reaches
    // entries on pages that are not shown. Entries are held weakly, and an expired one is skipped.
    // The result is null when no page has the kind.
    for (const auto& p : store->pages)
      for (const auto& e : p.get()->entries)
        if (e.get() && e.get()->itemInfo->id == id) return e.get();
    return nullptr;
  }
  ::testing::AssertionResult TapBuy(int id) {
    // The wait's predicate also stores the entry it finds, so its result can be ignored: a null
    // pointer afterwards means the wait ran out. The tap goes through the event system, so a
    // button that is covered or off screen can make it fail.
    UI_StoreItemElement* e = nullptr;
    h.RunUntil([&] { return (e = Entry(id)) != nullptr; });
    if (!e) return ::testing::AssertionFailure() << "no entry " << id;
    return finger.Tap(e->buyButton.get()->gameObject());
  }
  // Reads the object's own flag and not its parents', so icons can be checked on a page that is
  // hidden at the moment. An expired reference counts as not shown.
  static bool Shown(const platform::Weak<GameObject>& go) { return go.get() && go.get()->activeSelf(); }

  UI_PopUp_Furniture* store = nullptr;
};

TEST_F(FurnitureStoreTest, PagesListTheirBrandGemKindsFirstAndEffectsByKind) {
  OpenStore();
  Shoot("furniture_store.png", "BRISORA_FURNITURE_STORE_PNG");
  // the builder's page first; the tutorial's entry is its first
  EXPECT_EQ(PageIds("storePage0"), (std::vector<int>{105, 106, 201}));
  // The tutorial sends the player to this entry, so it must be the kind named by
  // tutorialBuyItemId, whichever place the catalogue gives it.
  EXPECT_EQ(store->GetTutorialStoreItemElement()->itemInfo->id, VarList::tutorialBuyItemId);
  // gem kinds 111 then 204 in table order: the last made on top, then the coin kinds in order
  ASSERT_TRUE(finger.Tap("btnBrand2"));
  EXPECT_EQ(PageIds("storePage2"), (std::vector<int>{204, 111, 103, 104, 108, 110, 202}));

  // Page 2 is the one shown now and the lamp is on page 0; Entry and Shown both work regardless of
  // that.
  UI_StoreItemElement* lamp = Entry(105);  // AddMove 1
  EXPECT_EQ(lamp->effectText.get()->text(), std::string(UI_StoreItemElement::kMoveText) + "1");
  EXPECT_TRUE(Shown(lamp->coinIcon));
  EXPECT_FALSE(Shown(lamp->gemIcon));
  // An entry presents its effect in one of several forms: the lamp uses text, this one an image
  // with the text hidden, and the bookshelf below a different image with this one hidden.
  UI_StoreItemElement* mirror = Entry(204);  // a purple-block bonus, paid in gems
  EXPECT_TRUE(mirror->blockBonusEffectImage.get()->gameObject()->activeSelf());
  EXPECT_FALSE(mirror->effectText.get()->gameObject()->activeSelf());
  EXPECT_TRUE(Shown(mirror->gemIcon));
  UI_StoreItemElement* bookshelf = Entry(104);  // an in-puzzle item
  EXPECT_TRUE(bookshelf->inGameItemEffectImage.get()->gameObject()->activeSelf());
  EXPECT_FALSE(bookshelf->blockBonusEffectImage.get()->gameObject()->activeSelf());
}

// Builds single entries outside the store, so brand and currency can be paired freely without a
// catalogue kind for each pair.
TEST_F(FurnitureStoreTest, BackgroundAndSparkleFollowBrandAndCurrency) {
  struct Case {
    BrandType brand;
    BuyType buy;
    bool builderColour, gemColour, sparkle;
  };
  // The builder's brand keeps its own colour even for gems, so it outranks the gem colour, yet a
  // gem price still gives it the sparkle. Brand10 and Brand11 get neither colour nor sparkle
  // although they cost gems. Brand3 stands for an ordinary brand, where gems bring both and coins
  // bring nothing.
  const Case cases[] = {{BrandType::Brand0, BuyType::Gem, true, false, true},
                        {BrandType::Brand0, BuyType::Coin, true, false, false},
                        {BrandType::Brand10, BuyType::Gem, false, false, false},
                        {BrandType::Brand11, BuyType::Gem, false, false, false},
                        {BrandType::Brand3, BuyType::Gem, false, true, true},
                        {BrandType::Brand3, BuyType::Coin, false, false, false}};
  for (const Case& c : cases) {
    UI_StoreItemElement* e = UI_StoreItemElement::Build(GameObject::Create("host"));
    C_ItemStaticInfo info;
    info.brandType = c.brand;
    info.buyType = c.buy;
    e->Init(&info);
    const platform::Color back = e->thumbnailBackImage.get()->color();
    // The builder flag is tested first, then the gem flag; a row with both false expects a white
    // background.
    const platform::Color expected = c.builderColour ? e->builderBrandBackColor
                                     : c.gemColour   ? e->gemItemBackColor
                                                     : platform::Color::White();
    EXPECT_EQ(back, expected) << "brand " << static_cast<int>(c.brand) << " buy " << static_cast<int>(c.buy);
    EXPECT_EQ(Shown(e->gemItemParticle), c.sparkle) << "brand " << static_cast<int>(c.brand);
  }
}

// Checks the cap twice: in the entry's look, and in the purchase function itself, which has to
// refuse even when no button led to it.
TEST_F(FurnitureStoreTest, ACappedKindShowsTheMaxMarkerAndCannotBeBought) {
  user().inventory.UpdateInventory(105, 3, {}, false);  // the lamp allows 3
  OpenStore();
  UI_StoreItemElement* lamp = Entry(105);
  EXPECT_TRUE(Shown(lamp->maxButtonObject));
  EXPECT_FALSE(Shown(lamp->buyButtonObject));
  EXPECT_FALSE(lamp->itemPriceText.get()->gameObject()->activeSelf());
  const int coins = user().assetData.Amount(AssetType::Coin);
  const C_ItemStaticInfo& info = *data()->catalog.Item(105);
  // The buy button is hidden at the cap, so the purchase is called directly. Full must be returned
  // before anything is taken: the coins and the count of 3 are compared afterwards.
  EXPECT_EQ(FurniturePurchase::Buy(user(), info, AssetType::Coin, info.price, {}), FurniturePurchase::Result::Full);
  EXPECT_EQ(user().assetData.Amount(AssetType::Coin), coins);
  EXPECT_EQ(user().inventory.Owned(105), 3);
  // no cap (0): the buy button stays however many are owned
  user().inventory.UpdateInventory(106, 20, {}, false);
  // The count was changed directly and not by a buy, so the entry is refreshed by hand.
  Entry(106)->UpdateState();
  EXPECT_TRUE(Shown(Entry(106)->buyButtonObject));
}

TEST_F(FurnitureStoreTest, ABuyPaysOnceInOneWriteShowsThePieceAndTellsTheBus) {
  // The record keeps a raw pointer to this store, which dies with the test; the last line detaches
  // it first. Attaching it before the buy lets its write counter cover the whole purchase.
  auto document = std::make_unique<towertest::MemoryStore>(app);
  user().set_store(document.get());
  user().assetData.SetAssetAmount(AssetType::Coin, 1000);
  OpenStore();
  // Must listen before the tap, as a post made earlier would not be collected.
  lobbytest::IntEvents bought(EVENT_TYPE::BUY_FURNITURE);
  ASSERT_TRUE(TapBuy(105));
  // 1000 less the lamp's price of 300 leaves 700. This is read straight after the tap, before any
  // more frames are stepped for the popup.
  EXPECT_EQ(user().assetData.Amount(AssetType::Coin), 700) << "paid in the press";
  EXPECT_EQ(user().inventory.Owned(105), 1);
  ASSERT_TRUE(h.RunUntil([&] { return IsOpen(UI_PopUp_GainFurniture::kId); }));
  EXPECT_EQ(document->writes, 1) << "the piece, the achievements and the coins in one write";
  EXPECT_EQ(document->At(VarList::BackendDBHaveCoinPath()), 700);
  EXPECT_EQ(bought.values, std::vector<int>{105});
  EXPECT_FALSE(S_LoadingPanelController::Instance()->loadingPanel.get()->activeSelf());
  auto* gain = app.FindObjectOfType<UI_PopUp_GainFurniture>(true);
  // Waits for the popup's fade and growth to finish, so the picture shows it at rest.
  ASSERT_TRUE(h.RunUntil([&] { return gain->fadeImage.get()->color().a == 0 && gain->popUpTrans.get()->transform().localScale().x >= 1; }));
  Shoot("furniture_gain.png", "BRISORA_FURNITURE_GAIN_PNG");

  // the gain popup closes once however often it is asked
  gain->ClosePopUp();
  // The second call arrives while the first close is still under way; isClicked stays set and the
  // popup still ends up inactive.
  gain->ClosePopUp();
  EXPECT_TRUE(gain->isClicked);
  ASSERT_TRUE(h.RunUntil([&] { return !gain->gameObject()->activeSelf(); }));

  user().assetData.SetAssetAmount(AssetType::Coin, 299);  // one short
  ASSERT_TRUE(TapBuy(105));
  EXPECT_TRUE(IsOpen(UI_PopUp_Assetless::kId));
  EXPECT_EQ(user().assetData.Amount(AssetType::Coin), 299);
  EXPECT_EQ(user().inventory.Owned(105), 1);
  ASSERT_TRUE(finger.Tap("btnGoStore")) << "\"Assetless\" lies above the furniture store";
  // Steps some frames so that a late write from the refused buy would still be counted; the total
  // has to stay at the one write of the first buy.
  h.Step(30);
  EXPECT_EQ(document->writes, 1);
  user().set_store(nullptr);
}

// The buy is pressed with the network gone. Coins and count must be unchanged and no gain popup
// may open, while the loading panel stands until the device reports a connection again.
TEST_F(FurnitureStoreTest, OfflineABuyTakesNothingAndTheNoInternetPanelLeavesWithTheNetwork) {
  auto& device = static_cast<platform::device::SimDevice&>(platform::device::Device::Instance());
  OpenStore();
  const int coins = user().assetData.Amount(AssetType::Coin);
  device.SetReachability(platform::device::Reachability::NotReachable);
  ASSERT_TRUE(TapBuy(105));
  EXPECT_EQ(user().assetData.Amount(AssetType::Coin), coins);
  EXPECT_EQ(user().inventory.Owned(105), 0);
  EXPECT_FALSE(IsOpen(UI_PopUp_GainFurniture::kId));
  GameObject* panel = S_LoadingPanelController::Instance()->loadingPanel.get();
  EXPECT_TRUE(panel->activeSelf());
  device.SetReachability(platform::device::Reachability::ViaLAN);
  EXPECT_TRUE(h.RunUntil([&] { return !panel->activeSelf(); })) << "the panel does not stay up";
}

TEST_F(FurnitureStoreTest, GemKindsAreBoughtWithGems) {
  // Exactly the price, so the buy has to succeed at equality and leave 0.
  user().assetData.SetAssetAmount(AssetType::Gem, 30);
  const int coins = user().assetData.Amount(AssetType::Coin);
  OpenStore();
  ASSERT_TRUE(finger.Tap("btnBrand2"));
  ASSERT_TRUE(TapBuy(111));  // 30 gems, at most one
  EXPECT_EQ(user().assetData.Amount(AssetType::Gem), 0);
  EXPECT_EQ(user().assetData.Amount(AssetType::Coin), coins);
  // One piece reaches this kind's cap of 1, so the marker replaces the buy button. The wait allows
  // for an entry that refreshes after the press.
  ASSERT_TRUE(h.RunUntil([&] { return Shown(Entry(111)->maxButtonObject); })) << "the entry follows BUY_FURNITURE";
}

TEST_F(FurnitureStoreTest, TheStoreSlidesInAndOutAndKeepsItsPage) {
  OpenStore();
  ASSERT_TRUE(finger.Tap("btnBrand2"));
  S_PopUpController::Instance()->ClosePopUp(UI_PopUp_Furniture::kId);
  // The object goes inactive when the slide out has ended, so the position is compared after that;
  // it must be back at the start for the next slide in.
  ASSERT_TRUE(h.RunUntil([&] { return !store->gameObject()->activeSelf(); }));
  EXPECT_TRUE(Near(store->body.get()->transform().localPosition().y, store->popUpMoveBeforePos.y));
  OpenStore();
  EXPECT_TRUE(GameObject::Find("storePage2")) << "the page shown stays";
}

}  // namespace

namespace {

// Parse succeeds as a whole although four of the six entries are dropped: brand 9, currency "Key",
// skill type 13 and the price of -5. Entry 2 has just an id and a size and is kept, because a
// missing field takes a default while an unknown value rejects its entry.
TEST(FurnitureCatalogSale, EntriesWithAnUnknownBrandCurrencyOrEffectAreSkipped) {
  brisora::FurnitureCatalog c;
  ASSERT_TRUE(c.Parse(R"({"furniture": [
    {"id": 1, "size": [1, 1, 1], "price": 40, "brand": 10, "buyType": "Gem", "maxHaveAmount": 2, "skillType": 7, "skillEffect": 2},
    {"id": 2, "size": [1, 1, 1]},
    {"id": 3, "size": [1, 1, 1], "brand": 9},
    {"id": 4, "size": [1, 1, 1], "buyType": "Key"},
    {"id": 5, "size": [1, 1, 1], "skillType": 13},
    {"id": 6, "size": [1, 1, 1], "price": -5}]})"));
  // Asserted before the lookups below, which use the results of Find without a null check.
  ASSERT_EQ(c.entries().size(), 2u);
  const brisora::C_ItemStaticInfo& gem = c.Find(1)->info;
  EXPECT_EQ(gem.brandType, brisora::BrandType::Brand10);
  EXPECT_EQ(gem.buyType, brisora::BuyType::Gem);
  EXPECT_EQ(gem.maxHaveAmount, 2);
  EXPECT_EQ(gem.skillType, brisora::SkillType::AddMove);
  EXPECT_EQ(gem.skillEffect, 2);
  const brisora::C_ItemStaticInfo& plain = c.Find(2)->info;  // absent: no brand, coins, no cap
  EXPECT_EQ(plain.brandType, brisora::BrandType::None);
  EXPECT_EQ(plain.buyType, brisora::BuyType::Coin);
  EXPECT_EQ(plain.maxHaveAmount, 0);
}

}  // namespace
