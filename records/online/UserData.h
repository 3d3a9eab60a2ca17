#pragma once
// The signed-in player's record as kept in memory; users/<uid> on one user instance holds it as
// JSON (read and written by UserDB). Texts that were never set are empty.

#include <optional>
#include <string>
#include <vector>

#include "records/avatar/CharacterData.h"
#include "records/online/FriendData.h"
#include "records/online/UserInventoryData.h"
#include "records/online/UserItemData.h"
#include "records/online/UserQuestData.h"
#include "records/online/UserShopData.h"

namespace brisora {

struct UserData {
  static constexpr int kMaxLeftMini = 5;  // the mini-game ticket maximum

  int crystal = 0;
  int coin = 0;
  int miniLeft = kMaxLeftMini;
  int miniLeftSec = kMaxLeftMini;
  std::string userId;
  std::string name;
  std::string os;
  std::string uuid;
  std::string adid;
  int profileImgCount = 0;
  std::string profileText;
  int heartCount = 0;
  std::vector<CharacterData> slotsData;
  int selectSlot = 0;
  std::optional<std::vector<std::string>> blackList;
  std::optional<std::vector<FriendData>> friendList;
  std::string lastLoginTime;
  UserInventoryData userInventoryData;
  int dailyHeart = 0;
  UserShopData userShopData;
  UserQuestData questData;
  bool hasTutorial = false;
  bool isNoAds = false;
  std::vector<UserItemData> userItemDatas;
  std::string clearHeartPass;
  int bugReward = 0;
};

}  // namespace brisora
