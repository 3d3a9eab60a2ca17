/*
 * Converts the player's record between JSON and UserData. Load starts from a default UserData and
 * runs the five parse steps over the same JSON, each filling its own fields; ParseUserData builds
 * the whole object again for storing. Optional lists keep the difference between absent and empty
 * in both directions. List positions serve as idx on reading and are not written. The avatar slots
 * share one key table for reading and writing, so a key added there works both ways.
 */
#include "records/online/UserRecordJson.h"

#include <array>

namespace brisora {

using Json = UserRecordJson::Json;

namespace {

using platform::data::FieldState;
using platform::data::JsonField;

constexpr size_t kMaxListLength = 10000;  // far above any real record; a tampered one stops here

// Turns an element that gives no int into 0, so the elements after it keep their positions.
int IntOf(const Json& v) { return JsonField::IntOf(v).value_or(0); }

std::vector<QuestProgressData> ReadQuestLines(const Json& q, const char* key) {
  std::vector<QuestProgressData> out;
  JsonField::ForEach(q, key, kMaxListLength, [&](const Json& e) {
    QuestProgressData line;
    JsonField::ReadInt(e, "mainIndex", line.mainIndex);
    JsonField::ReadInt(e, "subIndex", line.subIndex);
    out.push_back(line);
  });
  return out;
}

// Runs only when the record has a questData object. The reset first drops old lines, so a missing
// array ends as absent and not as an empty list.
void ParseQuest(UserData& t, const Json& q) {
  t.questData = UserQuestData();
  if (JsonField::FindArray(q, "dailyProgressDatas")) t.questData.dailyProgressDatas = ReadQuestLines(q, "dailyProgressDatas");
  if (JsonField::FindArray(q, "normalProgressDatas")) t.questData.normalProgressDatas = ReadQuestLines(q, "normalProgressDatas");
  std::vector<int> counters;
  // Counters are gathered aside and taken over only after a successful read; otherwise the zeros
  // from the reset stay, one for each of the kGoalCount goals. A list that was read keeps its own
  // length.
  if (JsonField::ForEach(q, "questProgress", kMaxListLength, [&](const Json& v) { counters.push_back(IntOf(v)); }) ==
      FieldState::Read)
    t.questData.questProgress = std::move(counters);
}

// Called even when the record has no shop object (s is null): the shop then falls back to its
// defaults with the default daily items.
void ParseShop(UserData& t, const Json* s) {
  t.userShopData = UserShopData();
  UserShopData& shop = t.userShopData;
  shop.dailyItems = UserShopData::kDefaultDailyItems;
  if (!s) return;
  JsonField::ReadInt(*s, "dailyDealCoinResetCount", shop.dailyDealCoinResetCount);
  JsonField::ReadInt(*s, "dailyDealAdsResetCount", shop.dailyDealAdsResetCount);
  JsonField::ReadInt(*s, "specialOfferId", shop.specialOfferId);
  JsonField::ReadInt(*s, "dailyRandomCount", shop.dailyRandomCount);
  std::array<int, 6> items{};
  // Passing the array's size as the limit is what keeps items[i] in bounds. The temporary array
  // protects the default items from a failed read, and slots that no element fills stay 0.
  if (JsonField::ForEach(*s, "dailyItems", items.size(), [&](const Json& v, size_t i) { items[i] = IntOf(v); }) ==
      FieldState::Read)
    shop.dailyItems = items;
  JsonField::Read(*s, "isBought", shop.isBought);  // elements of another type stay false
}

// The caller has checked that the array exists, so an empty one gives an empty list here, while a
// missing one leaves friendList as it was.
void ParseFriends(UserData& t, const Json& r) {
  std::vector<FriendData> list;
  JsonField::ForEach(r, "friendList", kMaxListLength, [&](const Json& e, size_t i) {
    FriendData f;
    // The position in the stored list becomes idx: the third friend gets 2.
    f.idx = static_cast<int>(i);
    JsonField::Read(e, "userId", f.userId);
    JsonField::Read(e, "nick", f.nick);
    JsonField::Read(e, "serverUrl", f.serverUrl);
    JsonField::ReadInt(e, "cIdx", f.cIdx);
    list.push_back(std::move(f));
  });
  t.friendList = std::move(list);
}

void ReadColor(const Json& slot, const char* key, CharacterColor& c) {
  const Json* m = JsonField::FindObject(slot, key);
  if (!m) return;
  JsonField::ReadFloat(*m, "r", c.r);
  JsonField::ReadFloat(*m, "g", c.g);
  JsonField::ReadFloat(*m, "b", c.b);
  // Alpha is not part of the stored color, so a color that is present is made opaque. Without the
  // object the method returned earlier and the whole color keeps its default.
  c.a = 1.0f;
}

// The integer keys of an avatar slot, walked by both ParseSlotData and SlotJson. Each name here
// needs an entry in SlotInt's table, because both callers dereference the result without a null
// test.
constexpr const char* kSlotInts[] = {"acc_background", "acc_body", "acc_ear", "acc_eye", "acc_face", "acc_head",
                                     "acc_leftHand", "acc_mouth", "acc_neck", "acc_rightHand", "eye", "eyebrow",
                                     "face", "frontHair", "backHair", "heartCount", "inner", "mouth", "onepiece",
                                     "outer", "pant", "shoes", "skinColorIndex", "skirt", "socks"};

// Finds the int field for a JSON key through a table of member pointers and returns its address
// inside c, so one loop can read or write all the slot's numbers. An unknown key gives null.
int* SlotInt(CharacterData& c, std::string_view key) {
  struct Entry { const char* k; int CharacterData::*m; };
  static constexpr Entry kMap[] = {
      {"acc_background", &CharacterData::acc_background}, {"acc_body", &CharacterData::acc_body},
      {"acc_ear", &CharacterData::acc_ear}, {"acc_eye", &CharacterData::acc_eye},
      {"acc_face", &CharacterData::acc_face}, {"acc_head", &CharacterData::acc_head},
      {"acc_leftHand", &CharacterData::acc_leftHand}, {"acc_mouth", &CharacterData::acc_mouth},
      {"acc_neck", &CharacterData::acc_neck}, {"acc_rightHand", &CharacterData::acc_rightHand},
      {"eye", &CharacterData::eye}, {"eyebrow", &CharacterData::eyebrow}, {"face", &CharacterData::face},
      {"frontHair", &CharacterData::frontHair}, {"backHair", &CharacterData::backHair},
      {"heartCount", &CharacterData::heartCount}, {"inner", &CharacterData::inner},
      {"mouth", &CharacterData::mouth}, {"onepiece", &CharacterData::onepiece},
      {"outer", &CharacterData::outer}, {"pant", &CharacterData::pant}, {"shoes", &CharacterData::shoes},
      {"skinColorIndex", &CharacterData::skinColorIndex}, {"skirt", &CharacterData::skirt},
      {"socks", &CharacterData::socks}};
  for (const auto& e : kMap)
    if (key == e.k) return &(c.*e.m);
  return nullptr;
}

}  // namespace

// Reads the plain fields, the block and friend lists, the quests and the shop into t. Inventory,
// slots, tutorial flag and special items are left to the other parse methods.
void UserRecordJson::Parse(UserData& t, const Json& r, const std::string& signedInUid, const std::string& deviceId) {
  auto readText = [&](const char* key, std::string& out) { return JsonField::Read(r, key, out) == FieldState::Read; };
  JsonField::ReadInt(r, "crystal", t.crystal);
  JsonField::ReadInt(r, "coin", t.coin);
  JsonField::ReadInt(r, "miniLeft", t.miniLeft);
  JsonField::ReadInt(r, "miniLeftSec", t.miniLeftSec);
  // A stored id wins over the signed-in one, which is used only when the text is missing, of
  // another type or empty. The os and uuid below fall back in the same way.
  if (!readText("userId", t.userId) || t.userId.empty()) t.userId = signedInUid;
  JsonField::Read(r, "name", t.name);
  if (!readText("os", t.os) || t.os.empty()) t.os = "aos";
  if (!readText("uuid", t.uuid) || t.uuid.empty()) t.uuid = deviceId;
  JsonField::Read(r, "adid", t.adid);
  JsonField::Read(r, "isNoAds", t.isNoAds);
  JsonField::Read(r, "profileText", t.profileText);
  JsonField::ReadInt(r, "profileImgCount", t.profileImgCount);
  JsonField::ReadInt(r, "heartCount", t.heartCount);
  JsonField::Read(r, "clearHeartPass", t.clearHeartPass);
  JsonField::ReadInt(r, "bugReward", t.bugReward);
  std::vector<std::string> blocked;
  if (JsonField::ForEach(r, "blackList", kMaxListLength, [&](const Json& v) {
        // Entries that are not texts are skipped: ["a", 5, "b"] gives a and b. Positions carry no
        // meaning here, unlike in the quest counters.
        if (v.is_string()) blocked.push_back(v.get<std::string>());
      }) == FieldState::Read)
    t.blackList = std::move(blocked);
  if (JsonField::FindArray(r, "friendList")) ParseFriends(t, r);
  JsonField::Read(r, "lastLoginTime", t.lastLoginTime);
  JsonField::ReadInt(r, "dailyHeart", t.dailyHeart);
  if (const Json* q = JsonField::FindObject(r, "questData")) ParseQuest(t, *q);
  ParseShop(t, JsonField::FindObject(r, "userShopData"));
}

void UserRecordJson::ParseInventoryJson(UserData& t, const Json& r) {
  const Json* inv = JsonField::FindObject(r, "userInventoryData");
  if (!inv) return;
  // Clearing comes first so that a category missing from the object ends empty and does not keep
  // its earlier text. With no inventory object, the old texts remain.
  t.userInventoryData = UserInventoryData();
  for (size_t i = 0; i < UserInventoryData::kKeys.size(); ++i) JsonField::Read(*inv, UserInventoryData::kKeys[i], t.userInventoryData.texts[i]);
}

// Replaces the slots only when the record holds the array; otherwise they stay as they were. The
// clear is needed because the loop appends.
void UserRecordJson::ParseSlotData(UserData& t, const Json& r) {
  if (!JsonField::FindArray(r, "slotsData")) return;
  t.slotsData.clear();
  JsonField::ForEach(r, "slotsData", kMaxListLength, [&](const Json& s) {
    CharacterData c;
    // A missing number becomes 0, whatever default CharacterData gives the field.
    for (const char* key : kSlotInts) *SlotInt(c, key) = JsonField::IntOr(s, key, 0);
    JsonField::Read(s, "name", c.name);
    ReadColor(s, "backHairSkinColor", c.backHairSkinColor);
    ReadColor(s, "frontHairSkinColor", c.frontHairSkinColor);
    t.slotsData.push_back(std::move(c));
  });
}

void UserRecordJson::ParseTutorial(UserData& t, const Json& r) {
  // A record without the flag sets it to false, overwriting an earlier true.
  t.hasTutorial = JsonField::Or(r, "hasTutorial", false);
}

void UserRecordJson::ParseUserItemData(UserData& t, const Json& r) {
  if (!JsonField::FindArray(r, "userItemDatas")) return;
  t.userItemDatas.clear();
  JsonField::ForEach(r, "userItemDatas", kMaxListLength, [&](const Json& e, size_t i) {
    UserItemData item;
    item.idx = static_cast<int>(i);
    JsonField::Read(e, "key", item.key);
    // A missing type keeps the default anim, and a name that matches no kind falls back to anim
    // too.
    if (auto type = JsonField::Get<std::string>(e, "type")) item.type = UserItemTypeOfName(*type).value_or(UserItemType::anim);
    JsonField::ReadInt(e, "v", item.v);
    t.userItemDatas.push_back(std::move(item));
  });
}

// The steps touch separate fields, so their order does not matter, but leaving one out keeps the
// defaults for its part.
UserData UserRecordJson::Load(const Json& record, const std::string& signedInUid, const std::string& deviceId) {
  UserData d;
  Parse(d, record, signedInUid, deviceId);
  ParseInventoryJson(d, record);
  ParseSlotData(d, record);
  ParseTutorial(d, record);
  ParseUserItemData(d, record);
  return d;
}

Json UserRecordJson::SlotJson(const CharacterData& c) {
  Json s = Json::object();
  // SlotInt takes a mutable reference; the cast only lets it be reused here, and the value is read
  // and never changed.
  for (const char* key : kSlotInts) s[key] = *SlotInt(const_cast<CharacterData&>(c), key);
  s["name"] = c.name;
  // Only r, g and b are written, as ReadColor sets alpha to 1 itself.
  s["backHairSkinColor"] = {{"r", c.backHairSkinColor.r}, {"g", c.backHairSkinColor.g}, {"b", c.backHairSkinColor.b}};
  s["frontHairSkinColor"] = {{"r", c.frontHairSkinColor.r}, {"g", c.frontHairSkinColor.g}, {"b", c.frontHairSkinColor.b}};
  return s;
}

// The item's idx is left out, because loading numbers the items afresh: if the first of two is
// removed before saving, the second comes back as 0.
Json UserRecordJson::ItemJson(const UserItemData& item) {
  Json j = Json::object();
  j["key"] = item.key;
  j["type"] = UserItemTypeName(item.type);
  j["v"] = item.v;
  return j;
}

namespace {

Json QuestLines(const std::vector<QuestProgressData>& lines) {
  Json a = Json::array();
  for (const auto& q : lines) a.push_back({{"mainIndex", q.mainIndex}, {"subIndex", q.subIndex}});
  return a;
}

void AddFriend(Json& j, const UserData& d) {
  // An absent list writes no key, whereas an empty one writes [], so loading can tell them apart.
  if (!d.friendList) return;
  Json a = Json::array();
  for (const auto& f : *d.friendList)
    a.push_back({{"userId", f.userId}, {"nick", f.nick}, {"serverUrl", f.serverUrl}, {"cIdx", f.cIdx}});
  j["friendList"] = std::move(a);
}

// The questData object is written even when it has no members. If questProgress is absent its key
// is omitted, and loading then fills in the zero counters.
void AddQuest(Json& j, const UserData& d) {
  Json q = Json::object();
  if (d.questData.dailyProgressDatas) q["dailyProgressDatas"] = QuestLines(*d.questData.dailyProgressDatas);
  if (d.questData.normalProgressDatas) q["normalProgressDatas"] = QuestLines(*d.questData.normalProgressDatas);
  if (d.questData.questProgress) q["questProgress"] = *d.questData.questProgress;
  j["questData"] = std::move(q);
}

void AddShop(Json& j, const UserData& d) { j["userShopData"] = UserRecordJson::ShopJson(d.userShopData); }

}  // namespace

// Builds a fresh object with everything that is stored, in forms the parse methods above accept.
// The keys must match theirs, or a value saved here would not be found on loading.
Json UserRecordJson::ParseUserData(const UserData& d) {
  Json j = Json::object();
  j["crystal"] = d.crystal;
  j["coin"] = d.coin;
  j["userId"] = d.userId;
  j["name"] = d.name;
  j["os"] = d.os;
  j["isNoAds"] = d.isNoAds;
  j["uuid"] = d.uuid;
  j["adid"] = d.adid;
  j["lastLoginTime"] = d.lastLoginTime;
  j["dailyHeart"] = d.dailyHeart;
  j["miniLeft"] = d.miniLeft;
  j["miniLeftSec"] = d.miniLeftSec;
  j["profileText"] = d.profileText;
  j["profileImgCount"] = d.profileImgCount;
  j["heartCount"] = d.heartCount;
  j["clearHeartPass"] = d.clearHeartPass;
  j["bugReward"] = d.bugReward;
  j["selectSlot"] = d.selectSlot;
  j["hasTutorial"] = d.hasTutorial;
  AddFriend(j, d);
  if (d.blackList) j["blackList"] = *d.blackList;
  AddQuest(j, d);
  AddShop(j, d);
  Json inv = Json::object();
  // Texts and keys pair by index, so reordering kKeys alone would put texts held in memory under
  // the wrong category. Empty texts are written too.
  for (size_t i = 0; i < UserInventoryData::kKeys.size(); ++i) inv[UserInventoryData::kKeys[i]] = d.userInventoryData.texts[i];
  j["userInventoryData"] = std::move(inv);
  // An empty item list writes no key, while slotsData below is written even when empty.
  if (!d.userItemDatas.empty()) {
    Json items = Json::array();
    for (const auto& item : d.userItemDatas) items.push_back(ItemJson(item));
    j["userItemDatas"] = std::move(items);
  }
  Json slots = Json::array();
  for (const auto& c : d.slotsData) slots.push_back(SlotJson(c));
  j["slotsData"] = std::move(slots);
  return j;
}

// Writes the shop part by itself, under the keys ParseShop reads; AddShop places the result in the
// full record.
UserRecordJson::Json UserRecordJson::ShopJson(const UserShopData& s) {
  Json o = Json::object();
  o["dailyItems"] = s.dailyItems;
  o["isBought"] = s.isBought;
  o["dailyDealCoinResetCount"] = s.dailyDealCoinResetCount;
  o["dailyDealAdsResetCount"] = s.dailyDealAdsResetCount;
  o["specialOfferId"] = s.specialOfferId;
  o["dailyRandomCount"] = s.dailyRandomCount;
  return o;
}

}  // namespace brisora
