#include "tower/core/records/C_ModelRoomData.h"

#include "tower/core/records/TowerJson.h"

namespace brisora {

RoomData C_ModelRoomData::ToRoomData(int gridX, int gridY) const {
  RoomData room = RoomData::FromJson(TowerJson::Parse(data));
  // Must follow the parse, since it replaces the whole grid position that came with the room text.
  room.grid = {static_cast<float>(gridX), static_cast<float>(gridY)};
  return room;
}

}  // namespace brisora
