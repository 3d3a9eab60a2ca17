#pragma once
// The stored JSON form of the user record: the load of a found record (tolerant: absent keys keep
// the in-memory defaults, numbers are truncated) and the whole-record build, keys in the record's
// order.

#include <string>

#include "records/online/UserData.h"
#include "platform/data/Json.h"

namespace brisora {

class UserRecordJson {
 public:
  using Json = platform::data::OrderedJson;

  // Every key but "slotsData", "hasTutorial", "userInventoryData" and "userItemDatas";
  // `signedInUid` and `deviceId` stand in for an empty "userId" and "uuid".
  static void Parse(UserData& target, const Json& record, const std::string& signedInUid,
                    const std::string& deviceId);
  static void ParseInventoryJson(UserData& target, const Json& record);
  static void ParseSlotData(UserData& target, const Json& record);
  static void ParseTutorial(UserData& target, const Json& record);
  static void ParseUserItemData(UserData& target, const Json& record);
  // All five in order.
  static UserData Load(const Json& record, const std::string& signedInUid, const std::string& deviceId);

  static Json ParseUserData(const UserData& data);
  // One slot as the whole-record save writes it (no expression, emotion eye or alpha).
  static Json SlotJson(const CharacterData& c);
  static Json ItemJson(const UserItemData& item);
  // The child "userShopData" as the whole-record save writes it.
  static Json ShopJson(const UserShopData& shop);
};

}  // namespace brisora
