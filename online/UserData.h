#pragma once
// The signed-in player's record as loaded. (Grows into the whole stored record.)

#include <string>

#include "platform/data/Json.h"

namespace brisora {

struct UserShopData {
  int specialOfferId = 0;
};
BRISORA_RECORD(UserShopData, specialOfferId)

struct UserData {
  std::string userId;
  std::string name;
  int crystal = 0;
  int coin = 0;
  bool hasTutorial = false;
  bool isNoAds = false;
  UserShopData userShopData;
};
BRISORA_RECORD(UserData, userId, name, crystal, coin, hasTutorial, isNoAds, userShopData)

}  // namespace brisora
