#pragma once
// One hashtag world: its key in the hashtag store, field 1 of its room names, and its hearts.
// Plain record; it travels as JSON with the fields in declaration order.

#include <string>

#include "records/online/RoomType.h"

namespace brisora {

struct WorldData {
  std::string Hashtag;
  std::string Country;
  int Heart = 0;
  brisora::RoomType RoomType = brisora::RoomType::NONE;
  std::string LastJoinDate;
  // While this is the current room's record: the number of the room joined or being joined.
  int Code = 0;

  // Takes Hashtag, Country, Heart and Code from `o` (what a room change carries over).
  void CopyRoomFields(const WorldData& o) {
    Hashtag = o.Hashtag;
    Country = o.Country;
    Heart = o.Heart;
    Code = o.Code;
  }
};

}  // namespace brisora
