#pragma once
// Writes and reads the current room's properties. A write of one key is a compare-and-set against the
// value this client holds (a key never held is expected absent), so two players cannot both take it.

#include <string_view>

#include "platform/rooms/RoomBehaviour.h"

namespace brisora {

class WorldRoomPropertyManager : public platform::rooms::RoomBehaviour<WorldRoomPropertyManager> {
 public:
  using PropertyTable = platform::rooms::PropertyTable;
  using Value = platform::rooms::Value;

  // The last single-key write and the value it expected.
  PropertyTable newProps;
  PropertyTable oldProps;

  // False when the client is in no room (nothing is sent).
  bool SetRoomProperty(std::string_view key, Value value);
  bool SetRoomProperty(const PropertyTable& table);
  // The value this client holds, or null (also outside a room).
  const Value* GetRoomProperty(std::string_view key) const;
};

}  // namespace brisora
