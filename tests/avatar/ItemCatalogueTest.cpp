/*
 * Checks the lookups over the item table and over the per-type part catalogues, first on small
 * hand-written JSON and then on the shipped data. The queries are static and take no App, so a
 * test builds an App from its resources and holds an App::Scope while it asks. The last test goes
 * the other way: it walks the shipped rows and demands what other tables need from them, so a data
 * edit can fail here without a code change.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "records/avatar/CharacterData.h"
#include "avatar/catalog/CharacterSpriteContainer.h"
#include "avatar/catalog/ItemDataContainer.h"
#include "online/player/BuiltInAvatars.h"
#include "platform/core/Harness.h"
#include "platform/data/JsonArrayData.h"

namespace brisora {
namespace {

using Type = CharacterPartType;

// Keeps the order in which the query returned the rows, so comparing the result also checks the
// ordering. The pointers are followed unchecked and must not be null.
std::vector<int> Codes(const std::vector<const ItemData*>& rows) {
  std::vector<int> codes;
  for (const ItemData* r : rows) codes.push_back(r->itemCode);
  return codes;
}

// An App whose resources are the files given (path -> text).
class Catalogue : public ::testing::Test {
 protected:
  // The reference points at an App made by the fixture's harness. Each test has its own fixture,
  // so Apps and resources do not carry over between tests.
  platform::App& AppWith(const std::vector<std::pair<std::string, std::string>>& files) {
    return h.AddAppWithResources(files);
  }
  platform::Harness h;
};

TEST_F(Catalogue, LookupsKeepCatalogueOrderAndTheFirstRowOfACode) {
  platform::App& app = AppWith({{"Item/ItemData.json", R"({"data":[
    {"indexItem":1,"itemCode":120004,"itemType":"HAIR_FRONT","rarity":2,"customizingSceneDisplay":1,"dailyDealDisplay":1},
    {"indexItem":2,"itemCode":130001,"itemType":"HAIR_BACK","customizingSceneDisplay":1},
    {"indexItem":3,"itemCode":120001,"customizingSceneDisplay":1},
    {"indexItem":4,"itemCode":120004,"itemType":"HAIR_BACK","rarity":5},
    {"indexItem":5,"itemCode":210002,"itemType":"TOP_INNER","rarity":2,"dailyDealDisplay":1},
    {"indexItem":6,"itemCode":290001,"itemType":"accessory_eye","customizingSceneDisplay":1,"rarity":2},
    {"indexItem":7,"itemCode":220001,"itemType":"TOP_OUTER","rarity":2,"particleName":"Glow"}
  ]})"}});
  platform::App::Scope s(app);
  // The repeated code 120004 is not merged: both of its rows stay in the list, and only the lookup
  // by code picks one.
  ASSERT_EQ(ItemDataContainer::ItemDataList().size(), 7u);
  EXPECT_TRUE(ItemDataContainer::IsInit());

  const ItemData* dup = ItemDataContainer::GetItemData(120004);
  ASSERT_NE(dup, nullptr);
  EXPECT_EQ(dup->indexItem, 1);  // the earlier of two rows
  EXPECT_EQ(ItemDataContainer::GetItemData(120002), nullptr);

  const ItemData& untyped = *ItemDataContainer::GetItemData(120001);  // no itemType, no rarity
  // A row that leaves out itemType reads as HAIR_FRONT, which is why 120001 turns up in the front
  // hair list below.
  EXPECT_EQ(untyped.ItemType(), Type::HAIR_FRONT);
  EXPECT_EQ(untyped.rarity, 1);
  EXPECT_EQ(untyped.particleName, "");
  EXPECT_EQ(ItemDataContainer::GetItemData(220001)->particleName, "Glow");

  // The order is that of the rows, not of the codes: 120004 in row 1 comes before 120001 in row 3.
  // Row 4 repeats 120004 as HAIR_BACK but lacks the display flag, so the back hair list holds
  // 130001 alone.
  EXPECT_EQ(Codes(ItemDataContainer::GetCustomizingSceneDisplayItemData(Type::HAIR_FRONT)),
            (std::vector<int>{120004, 120001}));
  EXPECT_EQ(Codes(ItemDataContainer::GetCustomizingSceneDisplayItemData(Type::HAIR_BACK)), (std::vector<int>{130001}));
  // Row 210002 has only the daily deal flag, which does not put it among the customizing items.
  EXPECT_TRUE(ItemDataContainer::GetCustomizingSceneDisplayItemData(Type::TOP_INNER).empty());
  // A type name is matched exactly: the lower-case row belongs to no type.
  EXPECT_FALSE(ItemDataContainer::GetItemData(290001)->HasValidType());
  EXPECT_TRUE(ItemDataContainer::GetCustomizingSceneDisplayItemData(Type::ACCESSORY_EYE).empty());

  // Rows without a rarity count as 1. The query for 5 finds the second 120004 row, which the
  // lookup by code never returns, because this filter runs over rows.
  EXPECT_EQ(Codes(ItemDataContainer::GetTargetRarityItemData(1)), (std::vector<int>{130001, 120001}));
  EXPECT_EQ(Codes(ItemDataContainer::GetTargetRarityItemData(5)), (std::vector<int>{120004}));
  EXPECT_EQ(Codes(ItemDataContainer::GetDailyDealItem()), (std::vector<int>{120004, 210002}));
}

TEST_F(Catalogue, MissingOrBrokenResourcesGiveEmptyAnswers) {
  // A blank text installs no resource at all, so the missing file is tried beside the cut-off JSON
  // and the "data" that is not a list.
  for (const char* text : {"", "{\"data\": [1,", "{\"data\": 3}"}) {
    platform::App& app = *text ? AppWith({{"Item/ItemData.json", text}}) : AppWith({});
    platform::App::Scope s(app);
    EXPECT_TRUE(ItemDataContainer::ItemDataList().empty()) << text;
    EXPECT_EQ(ItemDataContainer::GetItemData(120001), nullptr);
    EXPECT_TRUE(ItemDataContainer::GetDailyDealItem().empty());
    EXPECT_EQ(CharacterSpriteContainer::GetItemCount(Type::HAIR_FRONT), 0);
  }
}

TEST_F(Catalogue, ItemCountComesFromThePartCatalogueWhenOneShips) {
  platform::App& app = AppWith({
      {"Item/ItemData.json", R"({"data":[{"itemCode":120007},{"itemCode":130002,"itemType":"HAIR_BACK"}]})"},
      {"CodyData/HAIR_BACK_data.json", R"({"data":[{"itemCode":130009,"suffix":""},{"itemCode":130004}]})"},
      {"CodyData/SHOES_data.json", R"({"data":[]})"},
  });
  platform::App::Scope s(app);
  EXPECT_EQ(CharacterSpriteContainer::GetItemCount(Type::HAIR_FRONT), 0);  // no part catalogue
  // The count is the distance of the highest listed code from the type's base, not the number of
  // entries: 130009 - 130000 = 9 with two entries. The item table's own 130002 plays no part.
  EXPECT_EQ(CharacterSpriteContainer::GetItemCount(Type::HAIR_BACK), 9);
  EXPECT_EQ(CharacterSpriteContainer::GetItemCount(Type::SHOES), 1);  // an empty list counts one
  EXPECT_EQ(CharacterSpriteContainer::GetItemCount(Type::SOCKS), 0);
  EXPECT_EQ(CharacterSpriteContainer::GetItemCount(Type::SKIN), 0);
}

// The shipped table: every row in its type's range, and the codes other tables rely on.
TEST_F(Catalogue, ShippedCatalogueServesTheOtherTables) {
  platform::App& app = h.AddApp();
  platform::App::Scope s(app);
  const auto& rows = ItemDataContainer::ItemDataList();
  ASSERT_FALSE(rows.empty());
  std::set<int> codes;
  for (const ItemData& r : rows) {
    ASSERT_TRUE(r.HasValidType()) << r.itemCode;
    const int base = CharacterSpriteContainer::GetPartCode(r.ItemType());
    // Strictly above the base, because the base code itself stands for nothing worn.
    EXPECT_GT(r.itemCode, base) << r.itemCode;
    EXPECT_EQ(CharacterSpriteContainer::TypeOfCode(r.itemCode), r.ItemType()) << r.itemCode;
    EXPECT_TRUE(codes.insert(r.itemCode).second) << "duplicate " << r.itemCode;
    EXPECT_GE(r.rarity, 1);
    EXPECT_LE(r.rarity, 5);
  }
  // These codes need more than a row: their rarity must lie from 2 to 4. The codes in the loop
  // after this one only have to exist.
  for (int code : {120010, 130012, 210015, 220020, 230016, 250020, 260020, 280011}) {
    const ItemData* deal = ItemDataContainer::GetItemData(code);
    ASSERT_NE(deal, nullptr) << code;
    EXPECT_GE(deal->rarity, 2) << code;
    EXPECT_LE(deal->rarity, 4) << code;
  }
  for (int code : {120002, 130002, 140007, 210011, 220016}) EXPECT_NE(ItemDataContainer::GetItemData(code), nullptr) << code;

  for (const std::string* list : {&BuiltInAvatars::NpcJson(), &BuiltInAvatars::SceneLoadingJson()}) {
    auto avatars = platform::data::JsonArrayData<CharacterData>::Read(*list);
    ASSERT_TRUE(avatars.ok());
    for (const CharacterData& a : avatars.value())
      for (int t = 1; t <= 22; ++t)
        for (bool right : {false, true}) {
          // Both values of right are asked, so a code reachable through either one is checked.
          const int code = a.GetItemCodeData(static_cast<Type>(t), right);
          // The base code means nothing is worn there and has no row to find.
          if (code == CharacterSpriteContainer::GetPartCode(static_cast<Type>(t))) continue;
          EXPECT_NE(ItemDataContainer::GetItemData(code), nullptr) << "built-in avatar wears " << code;
        }
  }
  for (int t = 1; t <= 22; ++t) {
    const auto type = static_cast<Type>(t);
    int starters = 0, offers = 0;
    for (const ItemData& r : rows) {
      if (r.ItemType() != type) continue;
      starters += r.rarity == 1;
      offers += r.rarity > 1 && r.customizingSceneDisplay == 1;
    }
    EXPECT_GE(starters, 1) << t;
    // A type's offer block has ten places, and a new player already owns the rarity 1 items. Ten
    // flagged rows above rarity 1 are therefore the least that leaves no place empty.
    EXPECT_GE(offers, 10) << t;  // fills the type's offer block even for a new player
  }
}

}  // namespace
}  // namespace brisora
