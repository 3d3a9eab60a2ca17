#include "records/online/UserRecordJson.h"

#include <cmath>

namespace brisora {

using Json = UserRecordJson::Json;

namespace {

const Json* Member(const Json& o, const char* key) {
  if (!o.is_object()) return nullptr;
  auto it = o.find(key);
  return it == o.end() || it->is_null() ? nullptr : &*it;
}

bool ReadInt(const Json& o, const char* key, int& out) {
  const Json* m = Member(o, key);
  if (!m || !m->is_number()) return false;
  out = static_cast<int>(std::trunc(m->get<double>()));
  return true;
}

bool ReadText(const Json& o, const char* key, std::string& out) {
  const Json* m = Member(o, key);
  if (!m || !m->is_string()) return false;
  out = m->get<std::string>();
  return true;
}

bool ReadBool(const Json& o, const char* key, bool& out) {
  const Json* m = Member(o, key);
  if (!m || !m->is_boolean()) return false;
  out = m->get<bool>();
  return true;
}

int IntOf(const Json& v) { return v.is_number() ? static_cast<int>(std::trunc(v.get<double>())) : 0; }

std::vector<QuestProgressData> ReadQuestLines(const Json& a) {
  std::vector<QuestProgressData> out;
  for (const Json& e : a) {
    QuestProgressData q;
    ReadInt(e, "mainIndex", q.mainIndex);
    ReadInt(e, "subIndex", q.subIndex);
    out.push_back(q);
  }
  return out;
}

void ParseQuest(UserData& t, const Json& q) {
  t.questData = UserQuestData();
  if (const Json* d = Member(q, "dailyProgressDatas"); d && d->is_array()) t.questData.dailyProgressDatas = ReadQuestLines(*d);
  if (const Json* n = Member(q, "normalProgressDatas"); n && n->is_array()) t.questData.normalProgressDatas = ReadQuestLines(*n);
  if (const Json* p = Member(q, "questProgress"); p && p->is_array()) {
    std::vector<int> counters;
    for (const Json& v : *p) counters.push_back(IntOf(v));
    t.questData.questProgress = std::move(counters);
  }
}

void ParseShop(UserData& t, const Json* s) {
  t.userShopData = UserShopData();
  UserShopData& shop = t.userShopData;
  shop.dailyItems = UserShopData::kDefaultDailyItems;
  if (!s) return;
  ReadInt(*s, "dailyDealCoinResetCount", shop.dailyDealCoinResetCount);
  ReadInt(*s, "dailyDealAdsResetCount", shop.dailyDealAdsResetCount);
  ReadInt(*s, "specialOfferId", shop.specialOfferId);
  ReadInt(*s, "dailyRandomCount", shop.dailyRandomCount);
  if (const Json* items = Member(*s, "dailyItems"); items && items->is_array()) {
    shop.dailyItems.fill(0);
    for (size_t i = 0; i < items->size() && i < 6; ++i) shop.dailyItems[i] = IntOf((*items)[i]);
  }
  if (const Json* bought = Member(*s, "isBought"); bought && bought->is_array())
    for (size_t i = 0; i < bought->size() && i < 6; ++i) shop.isBought[i] = (*bought)[i].is_boolean() && (*bought)[i].get<bool>();
}

void ParseFriends(UserData& t, const Json& a) {
  std::vector<FriendData> list;
  for (const Json& e : a) {
    FriendData f;
    f.idx = static_cast<int>(list.size());
    ReadText(e, "userId", f.userId);
    ReadText(e, "nick", f.nick);
    ReadText(e, "serverUrl", f.serverUrl);
    ReadInt(e, "cIdx", f.cIdx);
    list.push_back(std::move(f));
  }
  t.friendList = std::move(list);
}

void ReadColor(const Json& slot, const char* key, CharacterColor& c) {
  const Json* m = Member(slot, key);
  if (!m || !m->is_object()) return;
  auto comp = [&](const char* k, float& out) {
    if (const Json* v = Member(*m, k); v && v->is_number()) out = v->get<float>();
  };
  comp("r", c.r);
  comp("g", c.g);
  comp("b", c.b);
  c.a = 1.0f;
}

constexpr const char* kSlotInts[] = {"acc_background", "acc_body", "acc_ear", "acc_eye", "acc_face", "acc_head",
                                     "acc_leftHand", "acc_mouth", "acc_neck", "acc_rightHand", "eye", "eyebrow",
                                     "face", "frontHair", "backHair", "heartCount", "inner", "mouth", "onepiece",
                                     "outer", "pant", "shoes", "skinColorIndex", "skirt", "socks"};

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

void UserRecordJson::Parse(UserData& t, const Json& r, const std::string& signedInUid, const std::string& deviceId) {
  ReadInt(r, "crystal", t.crystal);
  ReadInt(r, "coin", t.coin);
  ReadInt(r, "miniLeft", t.miniLeft);
  ReadInt(r, "miniLeftSec", t.miniLeftSec);
  if (!ReadText(r, "userId", t.userId) || t.userId.empty()) t.userId = signedInUid;
  ReadText(r, "name", t.name);
  if (!ReadText(r, "os", t.os) || t.os.empty()) t.os = "aos";
  if (!ReadText(r, "uuid", t.uuid) || t.uuid.empty()) t.uuid = deviceId;
  ReadText(r, "adid", t.adid);
  ReadBool(r, "isNoAds", t.isNoAds);
  ReadText(r, "profileText", t.profileText);
  ReadInt(r, "profileImgCount", t.profileImgCount);
  ReadInt(r, "heartCount", t.heartCount);
  ReadText(r, "clearHeartPass", t.clearHeartPass);
  ReadInt(r, "bugReward", t.bugReward);
  if (const Json* b = Member(r, "blackList"); b && b->is_array()) {
    std::vector<std::string> list;
    for (const Json& v : *b)
      if (v.is_string()) list.push_back(v.get<std::string>());
    t.blackList = std::move(list);
  }
  if (const Json* f = Member(r, "friendList"); f && f->is_array()) ParseFriends(t, *f);
  ReadText(r, "lastLoginTime", t.lastLoginTime);
  ReadInt(r, "dailyHeart", t.dailyHeart);
  if (const Json* q = Member(r, "questData"); q && q->is_object()) ParseQuest(t, *q);
  const Json* shop = Member(r, "userShopData");
  ParseShop(t, shop && shop->is_object() ? shop : nullptr);
}

void UserRecordJson::ParseInventoryJson(UserData& t, const Json& r) {
  const Json* inv = Member(r, "userInventoryData");
  if (!inv || !inv->is_object()) return;
  t.userInventoryData = UserInventoryData();
  for (size_t i = 0; i < UserInventoryData::kKeys.size(); ++i) ReadText(*inv, UserInventoryData::kKeys[i], t.userInventoryData.texts[i]);
}

void UserRecordJson::ParseSlotData(UserData& t, const Json& r) {
  const Json* slots = Member(r, "slotsData");
  if (!slots || !slots->is_array()) return;
  t.slotsData.clear();
  for (const Json& s : *slots) {
    CharacterData c;
    for (const char* key : kSlotInts) {
      int* m = SlotInt(c, key);
      *m = 0;
      ReadInt(s, key, *m);
    }
    ReadText(s, "name", c.name);
    ReadColor(s, "backHairSkinColor", c.backHairSkinColor);
    ReadColor(s, "frontHairSkinColor", c.frontHairSkinColor);
    t.slotsData.push_back(std::move(c));
  }
}

void UserRecordJson::ParseTutorial(UserData& t, const Json& r) {
  t.hasTutorial = false;
  ReadBool(r, "hasTutorial", t.hasTutorial);
}

void UserRecordJson::ParseUserItemData(UserData& t, const Json& r) {
  const Json* items = Member(r, "userItemDatas");
  if (!items || !items->is_array()) return;
  t.userItemDatas.clear();
  for (const Json& e : *items) {
    UserItemData item;
    item.idx = static_cast<int>(t.userItemDatas.size());
    ReadText(e, "key", item.key);
    std::string type;
    if (ReadText(e, "type", type)) item.type = UserItemTypeOfName(type).value_or(UserItemType::anim);
    ReadInt(e, "v", item.v);
    t.userItemDatas.push_back(std::move(item));
  }
}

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
  for (const char* key : kSlotInts) s[key] = *SlotInt(const_cast<CharacterData&>(c), key);
  s["name"] = c.name;
  s["backHairSkinColor"] = {{"r", c.backHairSkinColor.r}, {"g", c.backHairSkinColor.g}, {"b", c.backHairSkinColor.b}};
  s["frontHairSkinColor"] = {{"r", c.frontHairSkinColor.r}, {"g", c.frontHairSkinColor.g}, {"b", c.frontHairSkinColor.b}};
  return s;
}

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
  if (!d.friendList) return;
  Json a = Json::array();
  for (const auto& f : *d.friendList)
    a.push_back({{"userId", f.userId}, {"nick", f.nick}, {"serverUrl", f.serverUrl}, {"cIdx", f.cIdx}});
  j["friendList"] = std::move(a);
}

void AddQuest(Json& j, const UserData& d) {
  Json q = Json::object();
  if (d.questData.dailyProgressDatas) q["dailyProgressDatas"] = QuestLines(*d.questData.dailyProgressDatas);
  if (d.questData.normalProgressDatas) q["normalProgressDatas"] = QuestLines(*d.questData.normalProgressDatas);
  if (d.questData.questProgress) q["questProgress"] = *d.questData.questProgress;
  j["questData"] = std::move(q);
}

void AddShop(Json& j, const UserData& d) {
  const UserShopData& s = d.userShopData;
  Json o = Json::object();
  o["dailyItems"] = s.dailyItems;
  o["isBought"] = s.isBought;
  o["dailyDealCoinResetCount"] = s.dailyDealCoinResetCount;
  o["dailyDealAdsResetCount"] = s.dailyDealAdsResetCount;
  o["specialOfferId"] = s.specialOfferId;
  o["dailyRandomCount"] = s.dailyRandomCount;
  j["userShopData"] = std::move(o);
}

}  // namespace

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
  for (size_t i = 0; i < UserInventoryData::kKeys.size(); ++i) inv[UserInventoryData::kKeys[i]] = d.userInventoryData.texts[i];
  j["userInventoryData"] = std::move(inv);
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

}  // namespace brisora
