#include "online/stores/UserItemManager.h"

#include "online/player/User.h"
#include "online/stores/UserDB.h"
#include "records/online/UserRecordJson.h"
#include "platform/core/App.h"

namespace brisora {

namespace {
struct Holder : platform::Service {
  UserItemManager mgr;
};
}  // namespace

UserItemManager& UserItemManager::Instance() { return platform::App::Current().services().GetOrCreate<Holder>().mgr; }

UserItemData& UserItemManager::GetUserItemData(const std::string& key, UserItemType type) {
  auto& items = User::Instance()->userData.userItemDatas;
  for (auto& item : items)
    if (item.key == key && item.type == type) return item;
  items.push_back({static_cast<int>(items.size()), key, type, 0});
  return items.back();
}

void UserItemManager::AddUserItem(const std::string& key, UserItemType type, int amount) {
  UserItemData& item = GetUserItemData(key, type);
  item.v += amount;
  Write(item);
}

void UserItemManager::SetUserItem(const std::string& key, UserItemType type, int value) {
  UserItemData& item = GetUserItemData(key, type);
  item.v = value;
  Write(item);
}

int UserItemManager::GetValueUserItem(const std::string& key, UserItemType type) const {
  for (const auto& item : User::Instance()->userData.userItemDatas)
    if (item.key == key && item.type == type) return item.v;
  return 0;
}

std::string UserItemManager::ToJson(const UserItemData& item) {
  return platform::data::JsonDump(UserRecordJson::ItemJson(item));
}

void UserItemManager::Write(const UserItemData& item) {
  if (UserDB* db = UserDB::Current()) db->SaveChildrenDataJson(std::to_string(item.idx), ToJson(item), {"userItemDatas"});
}

}  // namespace brisora
