#pragma once
// The player's special items (nickname tickets, emblems) in the user record, each written on its
// own at "userItemDatas"/<index>.

#include <string>

#include "records/online/UserItemData.h"

namespace brisora {

class UserItemManager {
 public:
  static UserItemManager& Instance();

  // The first entry of that key and type; a new entry (in memory) when there is none.
  UserItemData& GetUserItemData(const std::string& key, UserItemType type);
  void AddUserItem(const std::string& key, UserItemType type, int amount);
  void SetUserItem(const std::string& key, UserItemType type, int value);
  int GetValueUserItem(const std::string& key, UserItemType type) const;
  static std::string ToJson(const UserItemData& item);

 private:
  static void Write(const UserItemData& item);
};

}  // namespace brisora
