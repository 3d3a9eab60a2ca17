/*
 * Tests how owned items and daily offers are drawn, kept and stored. ItemInventory reads each
 * type's member text from the player's record on Init and writes the texts back as items change;
 * ItemAdsInventory draws offers from flagged items that inventory does not own and keeps them in
 * the local store. An inventory must therefore be initialized before the offers built on it. Most
 * tests run on a small catalogue without a backend, where the record lives only in memory; the
 * last one follows the texts to a stored record and back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/kit/RoomKit.h"
#include "avatar/items/CharacterSlots.h"
#include "avatar/items/ItemAdsInventory.h"
#include "avatar/catalog/ItemDataContainer.h"
#include "avatar/items/ItemInventory.h"
#include "records/online/LocalDataLoader.h"
#include "records/online/UserInventoryData.h"
#include "platform/core/Harness.h"
#include "tests/online/OnlineFixture.h"

namespace brisora {
namespace {

using Type = CharacterPartType;

// Front hair has 3 items, back hair 13 flagged ones, head accessories one flagged starting item
// and three flagged others; every other type has none.
constexpr const char* kSmallCatalogue = R"({"data":[
  {"itemCode":120001,"itemType":"HAIR_FRONT","rarity":1},
  {"itemCode":120002,"itemType":"HAIR_FRONT","rarity":2,"customizingSceneDisplay":1},
  {"itemCode":120003,"itemType":"HAIR_FRONT","rarity":3,"customizingSceneDisplay":1},
  {"itemCode":130001,"itemType":"HAIR_BACK"},
  {"itemCode":130002,"itemType":"HAIR_BACK","rarity":2,"customizingSceneDisplay":1},
  {"itemCode":130003,"itemType":"HAIR_BACK","rarity":2,"customizingSceneDisplay":1},
  {"itemCode":130004,"itemType":"HAIR_BACK","rarity":2,"customizingSceneDisplay":1},
  {"itemCode":130005,"itemType":"HAIR_BACK","rarity":2,"customizingSceneDisplay":1},
  {"itemCode":130006,"itemType":"HAIR_BACK","rarity":2,"customizingSceneDisplay":1},
  {"itemCode":130007,"itemType":"HAIR_BACK","rarity":2,"customizingSceneDisplay":1},
  {"itemCode":130008,"itemType":"HAIR_BACK","rarity":2,"customizingSceneDisplay":1},
  {"itemCode":130009,"itemType":"HAIR_BACK","rarity":2,"customizingSceneDisplay":1},
  {"itemCode":130010,"itemType":"HAIR_BACK","rarity":2,"customizingSceneDisplay":1},
  {"itemCode":130011,"itemType":"HAIR_BACK","rarity":2,"customizingSceneDisplay":1},
  {"itemCode":130012,"itemType":"HAIR_BACK","rarity":2,"customizingSceneDisplay":1},
  {"itemCode":130013,"itemType":"HAIR_BACK","rarity":2,"customizingSceneDisplay":1},
  {"itemCode":130014,"itemType":"HAIR_BACK","rarity":2,"customizingSceneDisplay":1},
  {"itemCode":280001,"itemType":"ACCESSORY_HEAD","rarity":1,"customizingSceneDisplay":1},
  {"itemCode":280002,"itemType":"ACCESSORY_HEAD","rarity":2,"customizingSceneDisplay":1},
  {"itemCode":280003,"itemType":"ACCESSORY_HEAD","rarity":4,"customizingSceneDisplay":1},
  {"itemCode":280004,"itemType":"ACCESSORY_HEAD","rarity":3,"customizingSceneDisplay":1},
  {"itemCode":280005,"itemType":"ACCESSORY_HEAD","rarity":2}
]})";

// One App on the small catalogue with a player state and no backend (saves stay in memory).
class SmallWorld : public ::testing::Test {
 protected:
  // The resources must be on disk before Start(), which boots the App on them. Each ofstream is a
  // temporary that closes at the end of its statement, so the files are complete by then.
  void SetUp() override {
    resourceDir = h.NewTempDir();
    std::filesystem::create_directories(resourceDir / "Item");
    std::ofstream(resourceDir / "Item/ItemData.json") << kSmallCatalogue;
    // The part catalogues that give each type's item count: the largest code of the type.
    std::filesystem::create_directories(resourceDir / "CodyData");
    // One entry per type is enough, as the count follows from the highest code: 3 for front hair,
    // 14 for back hair and 5 for head accessories. Types without a file count 0.
    for (const auto& [type, code] : {std::pair{"HAIR_FRONT", 120003}, {"HAIR_BACK", 130014}, {"ACCESSORY_HEAD", 280005}})
      std::ofstream(resourceDir / "CodyData" / (std::string(type) + "_data.json")) << R"({"data":[{"itemCode":)" << code << "}]}";
    dataDir = h.NewTempDir();
    Start();
  }
  // The scope comes first so that the hooks and the User belong to the new App; the step lets the
  // User start.
  void Start() {
    platform::AppConfig config;
    config.resourceDir = resourceDir;
    config.dataDir = dataDir;
    app = &h.AddApp(config);
    scope.emplace(*app);
    testkit::InstallPlayerHooks();
    user = app->CreateGameObject("User")->AddComponent<User>();
    h.Step();
  }
  // The App again on the same data folder; the player's record is carried over by hand.
  void Restart() {
    // The record is copied by value because removing the App also destroys the User that holds it.
    // The scope is released before its App goes, and the record is put back last, since Start()
    // creates a fresh User.
    const UserData record = user->userData;
    scope.reset();
    h.RemoveApp(*app);
    Start();
    user->userData = record;
  }
  // Finds the member's position in kKeys and returns the text at the same position. The result is
  // a reference, so a test can plant stored text before Init. A name that is not in kKeys would
  // index past the texts.
  std::string& Text(const char* member) {
    const auto& keys = UserInventoryData::kKeys;
    return user->userData.userInventoryData.texts[std::find(keys.begin(), keys.end(), std::string_view(member)) - keys.begin()];
  }
  // Returns a copy of the type's ten places, so a later redraw does not change a block already
  // taken.
  static std::vector<int> Block(const ItemAdsInventory& ads, Type type) {
    const auto& all = ads.DailyAdsItemData().dailyAdsItems;
    const auto start = all.begin() + DailyAdsItemData::GetDailyItemStartIndex(type);
    return {start, start + ItemAdsInventory::ADS_ITEM_COUNT};
  }
  // The member text of a type with items 1..last and none owned.
  static std::string Blanks(int last) {
    // Blanks(3) gives " , , , ", which is four elements: one for the base code and one for each
    // item.
    std::string text = " ";
    for (int k = 1; k <= last; ++k) text += ", ";
    return text;
  }
  // Offers land in random places, so blocks are compared by content after sorting.
  static std::vector<int> Sorted(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
  }

  // The harness is declared first and so destroyed last, after the scope that refers to its App.
  // The inventory is constructed before SetUp() makes an App, so it has nothing loaded until a
  // test calls Init().
  platform::Harness h;
  std::filesystem::path resourceDir, dataDir;
  platform::App* app = nullptr;
  std::optional<platform::App::Scope> scope;
  User* user = nullptr;
  ItemInventory inventory;
};

TEST_F(SmallWorld, RecordWithoutNodeGetsTheStartingItemsUnmarked) {
  std::vector<int> marked;
  // Replaces the marking of new items, so the test sees which codes would be marked.
  inventory.addNewItem = [&](int code) { marked.push_back(code); };
  int events = 0;
  auto sub = inventory.OnAddItemEvent.Subscribe([&] { ++events; });
  inventory.Init();
  EXPECT_TRUE(inventory.IsInit());
  for (int code : {120001, 130001, 280001}) EXPECT_EQ(inventory.GetItemCount(code), 1) << code;
  EXPECT_EQ(inventory.GetItemCount(120002), 0);
  EXPECT_TRUE(marked.empty());
  // One event for each of the three rarity 1 items; 130001 is among them because its row names no
  // rarity.
  EXPECT_EQ(events, 3);
  // Every member is written: N + 1 elements, " " where nothing is owned.
  EXPECT_EQ(Text("frontHair"), " ,1, , ");
  EXPECT_EQ(Text("backHair"), " ,1, , , , , , , , , , , , , ");
  EXPECT_EQ(Text("acc_head"), " ,1, , , , ");
  // A type with no items still gets its single element for the base code.
  EXPECT_EQ(Text("eye"), " ");
  const auto node = inventory.BuildNode();
  // One member per type, in the order of kMembers, whether or not something is owned.
  ASSERT_EQ(node.size(), 22u);
  size_t i = 0;
  for (auto it = node.begin(); it != node.end(); ++it, ++i) EXPECT_EQ(it.key(), ItemInventory::kMembers[i]);
}

TEST_F(SmallWorld, StoredMembersDecodeSafely) {
  struct Case {
    const char* what;
    std::string frontHair;
    std::vector<std::pair<int, int>> owned;  // code, count (others of the type: 0)
  };
  // An element's position is the code's distance from the type's base. In " ,x,2" the elements are
  // 0: space, 1: x, 2: 2, so only 120002 is owned. An element that is no usable positive count is
  // skipped but keeps its position, so in the fourth case the final 2 still lands on 120005. The
  // text "12" has only element 0 and so gives the base code a count.
  const std::vector<Case> cases = {
      {"space, x, 2", " ,x,2", {{120002, 2}}},
      {"counts and gaps", " ,1, ,4, ,7", {{120001, 1}, {120003, 4}, {120005, 7}}},
      {"padded digits", " , 3 ", {{120001, 3}}},
      {"empty, zero, negative and oversized elements", " ,,0,-3,99999999999,2", {{120005, 2}}},
      {"not a list", "{\"frontHair\":1}", {}},
      {"no separators", "12", {{120000, 12}}},
  };
  for (const Case& c : cases) {
    // A second, well-formed member shows that a bad text costs only its own type: 140001 must read
    // 5 each time.
    Text("eye") = " ,5";
    Text("frontHair") = c.frontHair;
    ItemInventory loaded;
    loaded.Init();
    // Runs one code past the longest text, whose last element is number 5.
    for (int k = 0; k <= 6; ++k) {
      const auto it = std::find_if(c.owned.begin(), c.owned.end(), [&](auto& p) { return p.first == 120000 + k; });
      EXPECT_EQ(loaded.GetItemCount(120000 + k), it == c.owned.end() ? 0 : it->second) << c.what << " k=" << k;
    }
    EXPECT_EQ(loaded.GetItemCount(140001), 5) << c.what;
  }
  // A member longer than its type's code range does not spill into the next type.
  std::string longText = " ";
  // The text has elements 0 to 10004. Number 9999 is 129999, the last front hair code; the
  // following ones would be 130000 to 130004 in back hair and are dropped.
  for (int k = 1; k < 10005; ++k) longText += ",1";
  Text("frontHair") = longText;
  ItemInventory loaded;
  loaded.Init();
  EXPECT_EQ(loaded.GetItemCount(129999), 1);
  EXPECT_EQ(loaded.GetItemCount(130000), 0);
  EXPECT_EQ(loaded.GetItemCount(130002), 0);
}

TEST_F(SmallWorld, WriteAndReadBackKeepEveryOwnedCode) {
  // With member texts present, Init loads the record and does not grant starting items. That is
  // why back hair stays blank below although 130001 has rarity 1.
  Text("eye") = " ";
  Text("frontHair") = " , , , , ,2";  // 120005 lies above the type's 3 items
  inventory.Init();
  inventory.GetItem(120002, 3, true);
  // Owning 3 of base + 2 (plus the stored 120005) writes space, space, 3, space, then up to 120005.
  EXPECT_EQ(Text("frontHair"), " , ,3, , ,2");
  // The write covers the other members too, padding each to its type's item count even when
  // nothing in it is owned.
  EXPECT_EQ(Text("backHair"), Blanks(14));  // nothing of it owned

  // A second inventory reads the same record in memory, so this covers writing and reading without
  // a restart.
  ItemInventory again;
  again.Init();
  EXPECT_EQ(again.GetItemCount(120002), 3);
  EXPECT_EQ(again.GetItemCount(120005), 2);
  const auto info = again.GetInventroyInfo(Type::HAIR_FRONT);
  // Lists owned codes in ascending order, including 120005, which the type's item count of 3 does
  // not cover.
  ASSERT_EQ(info.size(), 2u);
  EXPECT_EQ(info[1].itemCode, 120005);
}

TEST_F(SmallWorld, GrantAndSpendNeverGoBelowZero) {
  inventory.Init();
  std::vector<std::string> log;
  // Marks, unmarks and events go into one log, so their order can be checked as well as their
  // number.
  inventory.addNewItem = [&](int code) { log.push_back("mark " + std::to_string(code)); };
  inventory.removeNewItem = [&](int code) { log.push_back("unmark " + std::to_string(code)); };
  auto sub = inventory.OnAddItemEvent.Subscribe([&] { log.push_back("event"); });

  inventory.GetItem(120002, 1, true);
  EXPECT_EQ(inventory.GetItemCount(120002), 1);
  EXPECT_EQ(Text("frontHair"), " ,1,1, ");
  // The mark is set before the event fires, so a listener that looks at the new-item marks already
  // finds this code.
  EXPECT_EQ(log, (std::vector<std::string>{"mark 120002", "event"}));

  struct Spend {
    int code, count;
    bool done;
    int left;
  };
  // Refused are more than is owned, zero, a negative count and an item not owned; the count then
  // stays as it was. The one valid spend brings 120002 to 0, and repeating it is refused.
  for (const Spend& c : std::vector<Spend>{{120002, 2, false, 1}, {120002, 0, false, 1}, {120002, -4, false, 1},
                                            {120003, 1, false, 0}, {120002, 1, true, 0}, {120002, 1, false, 0}}) {
    EXPECT_EQ(inventory.UseItem(c.code, c.count), c.done) << c.code << " x" << c.count;
    EXPECT_EQ(inventory.GetItemCount(c.code), c.left) << c.code << " x" << c.count;
  }
  // The refused spend after it logged nothing, so the unmark of the valid one is still the last
  // entry.
  EXPECT_EQ(log.back(), "unmark 120002");
  EXPECT_EQ(Text("frontHair"), " ,1, , ");
  // Spent down to 0: still listed until the next load.
  const auto info = inventory.GetInventroyInfo(Type::HAIR_FRONT);
  ASSERT_EQ(info.size(), 2u);
  EXPECT_EQ(info[1].itemCode, 120002);
  EXPECT_EQ(info[1].maxItemCount, 0);

  log.clear();
  inventory.GetItem(120001, -5, true);  // a top-up difference below the owned count
  // 1 - 5 would be -4; the count stops at 0. The log below shows an event for this call but no
  // mark.
  EXPECT_EQ(inventory.GetItemCount(120001), 0);
  inventory.GetItem(120003, INT_MAX, false);
  inventory.GetItem(120003, 5, false);
  // The sum stops at INT_MAX; a plain addition would overflow, which is undefined for a signed
  // int.
  EXPECT_EQ(inventory.GetItemCount(120003), INT_MAX);
  // Both grants of 120003 are marked although their last argument is false, so that argument does
  // not control marking.
  EXPECT_EQ(log, (std::vector<std::string>{"event", "mark 120003", "event", "mark 120003", "event"}));
}

TEST_F(SmallWorld, InventoryListCountsWornSlotsAndDeveloperGrantKeepsCounts) {
  inventory.Init();
  inventory.GetItem(120003, 2, false);
  CharacterData a, b;
  a.frontHair = b.frontHair = 120003;
  // Two slots wear the same item and the third wears none of it, so the use count below must be 2.
  user->characterSlots->CharacterPartsDataList() = {a, b, CharacterData()};
  // Supplies a picture directly, since this test has no icon atlas.
  inventory.partsIcon = [](int, Type) { return platform::render::Texture::Create(4, 4); };
  const auto info = inventory.GetInventroyInfo(Type::HAIR_FRONT);
  ASSERT_EQ(info.size(), 2u);
  EXPECT_EQ(info[0].itemCode, 120001);
  EXPECT_EQ(info[0].useItemCount, 0);
  EXPECT_EQ(info[1].itemCode, 120003);
  EXPECT_EQ(info[1].maxItemCount, 2);
  EXPECT_EQ(info[1].useItemCount, 2);
  EXPECT_NE(info[1].texture, nullptr);

  int events = 0;
  auto sub = inventory.OnAddItemEvent.Subscribe([&] { ++events; });
  inventory.GetAll();
  // The bulk grant fires no event, so listeners are not told about it.
  EXPECT_EQ(events, 0);
  EXPECT_EQ(inventory.GetItemCount(120001), 1);
  // Only items at zero are raised to 100; 120001 and 120003 keep 1 and 2. The upper limit is the
  // part count, so 130014 is granted and 130015 is not.
  EXPECT_EQ(inventory.GetItemCount(120002), 100);
  EXPECT_EQ(inventory.GetItemCount(120003), 2);
  EXPECT_EQ(inventory.GetItemCount(130014), 100);
  EXPECT_EQ(inventory.GetItemCount(130015), 0);
  EXPECT_EQ(Text("frontHair"), " ,1,100,2");
}

TEST_F(SmallWorld, OffersAreUnownedFlaggedItemsInRandomPlaces) {
  // Each type has ten consecutive places, so the background block starting at 210 is the last and
  // the list ends at 220.
  EXPECT_EQ(DailyAdsItemData::GetDailyItemStartIndex(Type::HAIR_FRONT), 0);
  EXPECT_EQ(DailyAdsItemData::GetDailyItemStartIndex(Type::ACCESSORY_HEAD), 130);
  EXPECT_EQ(DailyAdsItemData::GetDailyItemStartIndex(Type::ACCESSORY_BACKGROUND), 210);

  inventory.Init();  // owns the rarity-1 items
  ItemAdsInventory ads(inventory);
  ads.Init();
  EXPECT_FALSE(ads.IsInit());  // nothing stored: drawn, not loaded
  ASSERT_EQ(ads.DailyAdsItemData().dailyAdsItems.size(), 220u);
  // 120001 is owned and left out, which leaves two candidates; the eight free places hold 0, and
  // sorting brings those to the front.
  EXPECT_EQ(Sorted(Block(ads, Type::HAIR_FRONT)), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 120002, 120003}));
  // Thirteen items qualify for ten places. The first ten in catalogue order are taken and only
  // their places are random, so 130012 to 130014 wait until an earlier one is owned.
  EXPECT_EQ(Sorted(Block(ads, Type::HAIR_BACK)),
            (std::vector<int>{130002, 130003, 130004, 130005, 130006, 130007, 130008, 130009, 130010, 130011}));
  // 280001 is flagged but owned, and 280005 is not owned but lacks the flag, so three candidates
  // remain.
  EXPECT_EQ(Sorted(Block(ads, Type::ACCESSORY_HEAD)), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 280002, 280003, 280004}));
  EXPECT_EQ(Block(ads, Type::EYE), std::vector<int>(10, 0));

  // Every candidate reaches every place of its block over repeated draws.
  std::set<std::pair<int, int>> seen;
  // With equally likely places, one code misses one given place in all 300 draws with a chance of
  // 0.9^300, about 2 in 10^14, so the random draw does not make the test flaky.
  for (int draw = 0; draw < 300; ++draw) {
    ads.ResetAdsItem();
    const auto block = Block(ads, Type::ACCESSORY_HEAD);
    for (int i = 0; i < 10; ++i) seen.insert({block[i], i});
  }
  for (int code : {280002, 280003, 280004})
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(seen.count({code, i})) << code << " never at " << i;

  // Items owned at draw time are left out; the next type keeps its own block.
  inventory.GetItem(130003, 1, false);
  ads.ResetAdsItem();
  // 130003 drops out and 130012 moves up, so the block stays full.
  EXPECT_EQ(Sorted(Block(ads, Type::HAIR_BACK)),
            (std::vector<int>{130002, 130004, 130005, 130006, 130007, 130008, 130009, 130010, 130011, 130012}));
}

TEST_F(SmallWorld, StoredOffersAndCountsSurviveARestartAndARedraw) {
  inventory.Init();
  {
    ItemAdsInventory ads(inventory);
    ads.Init();
    ads.AddShowAds(130002);
    ads.AddShowAds(130002);
    ads.AddShowAds(280004);
    ads.RemoveKey(280004);
  }
  // Read straight from the store and not through the ads object, to show that the changes were
  // saved without a separate save call.
  const std::string stored = LocalDataLoader::Instance().GetLocalStringData(ItemAdsInventory::kStoreKey);
  const auto json = platform::data::JsonParse(stored);
  ASSERT_TRUE(json.ok());
  std::vector<std::string> members;
  for (auto it = json.value().begin(); it != json.value().end(); ++it) members.push_back(it.key());
  EXPECT_EQ(members, (std::vector<std::string>{"adsInventroyKey", "adsInventroyValue", "dailyAdsItems"}));
  // Keys and values are parallel lists: two views of 130002 give [130002] and [2]. The removed
  // 280004 leaves no entry in either.
  EXPECT_EQ(json.value().at("adsInventroyKey"), platform::data::OrderedJson::parse("[130002]"));
  EXPECT_EQ(json.value().at("adsInventroyValue"), platform::data::OrderedJson::parse("[2]"));

  Restart();
  ItemInventory owned;
  owned.Init();
  ItemAdsInventory ads(owned);
  ads.Init();
  EXPECT_TRUE(ads.IsInit());
  // The text matches exactly, random places included, so the offers were loaded and not drawn
  // again.
  EXPECT_EQ(platform::data::JsonWrite(ads.DailyAdsItemData()), stored);  // the same day: unchanged
  EXPECT_EQ(ads.GetAdsShowCount(130002), 2);
  EXPECT_EQ(ads.GetAdsShowCount(280004), 0);
  ads.ResetAdsItem();  // the day roll-over
  // A redraw replaces the offers only; the view counts are kept.
  EXPECT_EQ(ads.GetAdsShowCount(130002), 2);
  EXPECT_EQ(ads.DailyAdsItemData().adsInventroyKey, (std::vector<int>{130002}));
}

TEST_F(SmallWorld, UnreadableStoredOffersAreRedrawn) {
  inventory.Init();
  struct Case {
    const char* what;
    std::string text;
    int keptCount;  // watched count of 130002 afterwards
  };
  // In the fourth case keys and values differ in length: 130002 pairs with 4, and 9 has no
  // partner. The single offer is not a full list of 220, so offers are redrawn while the usable
  // count stays.
  const std::vector<Case> cases = {
      {"empty", "", 0},
      {"not JSON", "{\"adsInventroyKey\":[1", 0},
      {"an array", "[1,2,3]", 0},
      {"offers of the wrong length, counts kept", R"({"adsInventroyKey":[130002,9],"adsInventroyValue":[4],"dailyAdsItems":[120002]})", 4},
      {"offers that are not numbers", R"({"dailyAdsItems":"120002"})", 0},
  };
  for (const Case& c : cases) {
    LocalDataLoader::Instance().SaveLocalData(ItemAdsInventory::kStoreKey, c.text);
    ItemAdsInventory ads(inventory);
    ads.Init();
    EXPECT_FALSE(ads.IsInit()) << c.what;
    EXPECT_EQ(ads.DailyAdsItemData().dailyAdsItems.size(), 220u) << c.what;
    // The highest flagged head accessory is in the block, so the redraw used the catalogue and did
    // not just fill in zeros.
    EXPECT_EQ(Sorted(Block(ads, Type::ACCESSORY_HEAD)).back(), 280004) << c.what;
    EXPECT_EQ(ads.GetAdsShowCount(130002), c.keptCount) << c.what;
    ItemAdsInventory reloaded(inventory);
    reloaded.Init();
    // A second object finds valid offers in the store, so the redraw was also saved and the broken
    // text is gone.
    EXPECT_TRUE(reloaded.IsInit()) << c.what;
    EXPECT_EQ(reloaded.GetAdsShowCount(130002), c.keptCount) << c.what;
  }
}

// On the embedded backend: the node reaches the stored record and a returning player reads it back.
class RecordStores : public test::OnlineFixture {};

TEST_F(RecordStores, NodeIsWrittenToTheRecordAndReadOnTheNextStart) {
  const auto dataDir = h.NewTempDir();
  platform::App& app = BootGuest(dataDir);
  std::string uid;
  platform::data::OrderedJson written;
  {
    platform::App::Scope s(app);
    uid = User::Instance()->userData.userId;
    ItemInventory inventory;
    inventory.Init();
    inventory.GetItem(120010, 2, true);
    EXPECT_EQ(inventory.GetItemCount(120010), 2);
    // Kept outside the scope, to compare with the stored record now and with the loaded inventory
    // after the restart.
    written = inventory.BuildNode();
  }
  // Gives the write time to reach the backend before the record is read there.
  h.Step(3);
  const auto stored = Stored(UserAddress(RecordInstance(uid)), "users/" + uid + "/userInventoryData");
  ASSERT_TRUE(stored.is_object());
  // The stored node must have exactly the 22 members, with nothing extra beside those compared
  // below.
  EXPECT_EQ(stored.size(), 22u);
  for (const char* member : ItemInventory::kMembers) EXPECT_EQ(stored.at(member), written.at(member)) << member;

  // The first App is removed before another starts on the same data folder. That folder is what
  // makes the second start come back as the same user.
  h.RemoveApp(app);
  platform::App& again = BootGuest(dataDir);
  platform::App::Scope s(again);
  ASSERT_EQ(User::Instance()->userData.userId, uid);
  ItemInventory inventory;
  inventory.Init();
  EXPECT_EQ(inventory.GetItemCount(120010), 2);
  EXPECT_EQ(inventory.BuildNode(), written);
  // Still 1 each: a returning player loads the record and is not granted the starting items a
  // second time.
  for (const ItemData* starter : ItemDataContainer::GetTargetRarityItemData(1))
    EXPECT_EQ(inventory.GetItemCount(starter->itemCode), 1) << starter->itemCode;
}

}  // namespace
}  // namespace brisora
