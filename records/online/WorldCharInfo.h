#pragma once
// What a player publishes about itself in a world room (the "WorldCharInfo" player property).

#include <string>

#include "records/avatar/CharacterData.h"
#include "platform/data/Json.h"

namespace brisora {

struct WorldCharInfo {
  std::string userId;
  int profileImgCount = 0;
  std::string profileText;
  std::string userNick;
  int totalHeartCount = 0;
  int emblem = 0;
  CharacterData charData;
  int slot = 0;
};
BRISORA_RECORD(WorldCharInfo, userId, profileImgCount, profileText, userNick, totalHeartCount, emblem, charData, slot)

}  // namespace brisora
