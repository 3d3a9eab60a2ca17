/*
 * Passes property writes and reads to the current room, and does nothing outside one.
 */
#include "online/rooms/WorldRoomPropertyManager.h"

namespace brisora {

bool WorldRoomPropertyManager::SetRoomProperty(std::string_view key, Value value) {
  platform::rooms::Room* room = rooms().CurrentRoom();
  if (!room) return false;
  // Both tables are reset so that they describe this single write alone.
  newProps.Clear();
  newProps.Set(key, std::move(value));
  oldProps.Clear();
  // A key the room never held is expected absent, so two first claims cannot both apply.
  const Value* held = room->customProperties().Find(key);
  if (held)
    oldProps.Set(key, *held);
  else
    oldProps.Set(key, Value());
  return room->SetCustomProperties(newProps, oldProps);
}

bool WorldRoomPropertyManager::SetRoomProperty(const PropertyTable& table) {
  platform::rooms::Room* room = rooms().CurrentRoom();
  if (!room) return false;
  // No expected values are sent here, so unlike the single-key form this write does not depend on
  // what the room holds.
  return room->SetCustomProperties(table);
}

const platform::rooms::Value* WorldRoomPropertyManager::GetRoomProperty(std::string_view key) const {
  platform::rooms::Room* room = rooms().CurrentRoom();
  return room ? room->customProperties().Find(key) : nullptr;
}

}  // namespace brisora
