#pragma once
// A model room of the catalogue (editor data): a room document that can be placed at any cell.

#include <string>

#include "tower/core/records/RoomData.h"

namespace brisora {

struct C_ModelRoomData {
  int id = 0;
  std::string title;
  std::string data;       // one room object as text
  std::string thumbnail;  // sprite name

  C_ModelRoomData() = default;
  C_ModelRoomData(int id_, std::string title_, std::string data_, std::string thumbnail_)
      : id(id_), title(std::move(title_)), data(std::move(data_)), thumbnail(std::move(thumbnail_)) {}
  // The stored room placed at (gridX, gridY), whatever cell it was saved at.
  RoomData ToRoomData(int gridX, int gridY) const;
};

}  // namespace brisora
