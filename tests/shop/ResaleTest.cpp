// The resale page: what is listed (sellable copies, rarity floors), the totals a selection shows,
// and a sale that removes the copies first, pays for them and logs each entry.

#include <gtest/gtest.h>

#include "avatar/catalog/ItemDataContainer.h"
#include "avatar/items/CharacterSlots.h"
#include "avatar/items/ItemInventory.h"
#include "online/player/User.h"
#include "platform/core/GameObject.h"
#include "shop/resale/ResellControl.h"
#include "shop/resale/ResellPartIconContainer.h"
#include "tests/common/Finger.h"
#include "tests/shop/ShopKit.h"

namespace {

using brisora::CharacterPartType;
using platform::App;

// Entries are addressed by their full path, because every entry has children of the same names.
constexpr const char* kList = "ShopCanvas/resellCanvas/resellList/";

// The first catalogue item of that type and rarity.
int CodeOf(const char* type, int rarity) {
  // Returns 0 when no item fits, so callers check for 0 before they use the code.
  for (const brisora::ItemData* row : brisora::ItemDataContainer::GetTargetRarityItemData(rarity))
    if (row->itemType == type) return row->itemCode;
  return 0;
}

class ResaleTest : public testkit::ShopKit {
 protected:
  std::string Entry(int i, const std::string& child) { return std::string(kList) + "ResellPartIcon" + std::to_string(i) + "/" + child; }
};

TEST_F(ResaleTest, ThreeTopsWithOneWornOfferTwoThatSellForAThousandCoins) {
  App& app = Player(0, 0);
  int top = 0;
  {
    App::Scope s(app);
    top = CodeOf("TOP_INNER", 4);
    ASSERT_NE(top, 0);
    brisora::User* user = brisora::User::Instance();
    user->itemInventory->GetItem(top, 3, true);
    // Puts one of the three copies on the current character. A worn copy cannot be sold, which
    // leaves 3 - 1 = 2 on offer.
    user->characterSlots->CurrentCharacterData().inner = top;
  }
  EnterShop(app);
  testkit::Finger finger(h, app);
  ASSERT_TRUE(TapMain(app, "toResellButton"));
  ASSERT_TRUE(finger.Tap("ResellCategory7"));
  EXPECT_EQ(TextOf(app, Entry(0, "itemCountText")), "2");
  ASSERT_TRUE(finger.Tap(Entry(0, "selectButton")));
  // One press more than there are sellable copies, so the limit is reached whatever count the
  // selection starts with.
  for (int press = 0; press < 3; ++press) ASSERT_TRUE(finger.Tap(Entry(0, "countButtonObject/plusButton")));
  EXPECT_EQ(TextOf(app, Entry(0, "itemCountText")), "2 / 2") << "the plus stops at the sellable copies";
  // Two copies of rarity 4 at 500 coins each.
  EXPECT_EQ(TextOf(app, "sellCoinText"), "1,000");
  ASSERT_TRUE(finger.Tap("sellButton"));
  ASSERT_TRUE(ChooseLeft(app));
  EXPECT_EQ(Owned(app, top), 1) << "the worn copy stays";
  EXPECT_EQ(Coins(app), 1000);
  const auto logs = EventsNamed(app, "shop_resell");
  // Two copies of the same item are one entry, and so one event.
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(TextOf(app, "sellCoinText"), "0");
  // Accepts either outcome for the sold entry: hidden, or shown with an empty count.
  EXPECT_FALSE(Shown(app, Entry(0, "")) && TextOf(app, Entry(0, "itemCountText")) != "") << "nothing left to sell";
}

TEST_F(ResaleTest, ListingFollowsTheRarityFloorsOfEachCategory) {
  struct Case {
    const char* type;
    int rarity;
    CharacterPartType category;
    bool listed;
  };
  // A category can gather several item types: an ear accessory is looked for under ACCESSORY_HEAD.
  // There rarity 2 is left out and 3 is listed, while for TOP_INNER 1 is left out and 2 is listed.
  const Case cases[] = {{"ACCESSORY_HEAD", 2, CharacterPartType::ACCESSORY_HEAD, false},
                        {"ACCESSORY_EAR", 3, CharacterPartType::ACCESSORY_HEAD, true},
                        {"TOP_INNER", 2, CharacterPartType::TOP_INNER, true},
                        {"TOP_INNER", 1, CharacterPartType::TOP_INNER, false}};
  App& app = Player(0, 0);
  App::Scope s(app);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.rarity));
    const int code = CodeOf(c.type, c.rarity);
    ASSERT_NE(code, 0);
    // Two copies that nobody wears, so an item can be absent from the list only because of its
    // rarity.
    brisora::User::Instance()->itemInventory->GetItem(code, 2, false);
    bool found = false;
    for (const auto& row : brisora::ResellPartIconContainer::Listed(c.category)) found = found || row.itemCode == code;
    EXPECT_EQ(found, c.listed);
  }
}

TEST_F(ResaleTest, SaleRemovesFirstAndPaysOnlyForWhatWasRemoved) {
  App& app = Player(0, 0);
  App::Scope s(app);
  const int gem = CodeOf("TOP_INNER", 5), top = CodeOf("TOP_INNER", 3);
  brisora::User* user = brisora::User::Instance();
  user->itemInventory->GetItem(gem, 2, false);
  user->itemInventory->GetItem(top, 1, false);
  brisora::ResellControl& control = *platform::GameObject::Create("ResellControl")->AddComponent<brisora::ResellControl>();
  // The selection asks for two gems while two are owned; the number is checked again only when the
  // sale runs.
  control.AddResellItem(gem, 2);
  control.AddResellItem(top, 3);  // more than owned: refused by the inventory
  // A negative count takes copies back out of the selection. The four calls for this item add up
  // to 3 - 3 + 1 - 1 = 0, so the sale has nothing of it to remove.
  control.AddResellItem(top, -3);
  control.AddResellItem(top, 1);
  control.RemoveResellItem(top, 1);  // an entry of 0 copies still reaches the sale
  // A negative count removes a copy from the inventory, but the selection is not told and still
  // asks for two.
  user->itemInventory->GetItem(gem, -1, false);  // one copy went elsewhere before the sale
  control.AllSell();
  EXPECT_EQ(user->userData.crystal, 0) << "two copies asked, one owned: none removed, nothing paid";
  // A removal is all or nothing: the single gem left is not taken as part of the two asked for.
  EXPECT_EQ(user->itemInventory->GetItemCount(gem), 1);
  EXPECT_EQ(user->itemInventory->GetItemCount(top), 1);
  EXPECT_EQ(EventsNamed(app, "shop_resell").size(), 2u) << "one event per entry";
}

}  // namespace
