#pragma once
// Publishes the local player's room properties: who the player is, what its avatar looks like and
// where it stands. What is set outside a room travels with the next join.

#include <string>
#include <string_view>
#include <vector>

#include "records/online/WorldCharInfo.h"
#include "platform/core/Behaviour.h"
#include "platform/rooms/PropertyTable.h"

namespace brisora {

class RoomPlayerManager : public platform::Behaviour<RoomPlayerManager> {
 public:
  using PropertyTable = platform::rooms::PropertyTable;
  using Value = platform::rooms::Value;

  PropertyTable hash;
  PropertyTable initWorldHash;
  WorldCharInfo worldCharInfo;

  void SetPlayerProperty(std::string_view key, Value value);
  void SetPlayerProperty(const PropertyTable& table);
  void SaveCharacterPos(float x, float y);
  // Fills worldCharInfo from the signed-in player and publishes the five join properties.
  void SaveWorldCharInfo();
  void RemovePlayerProperty(const std::vector<std::string>& keys);

 private:
  void FillWorldCharInfo();
  void Publish();
};

}  // namespace brisora
