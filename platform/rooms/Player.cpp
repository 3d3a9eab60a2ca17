/*
 * Answers questions about a player's place in its room by asking the client for the current room,
 * and leaves local property changes to the client.
 */
#include "platform/rooms/Player.h"

#include "platform/rooms/Room.h"
#include "platform/rooms/RoomClient.h"

namespace platform::rooms {

Player::Player(RoomClient& client, int actorNumber, bool isLocal)
    : client_(&client), actor_(actorNumber), isLocal_(isLocal) {}

bool Player::IsMasterClient() const {
  const Room* room = client_->CurrentRoom();
  // Actor 0 means outside a room, so it must not match a master id of 0.
  return room && actor_ != 0 && room->masterClientId() == actor_;
}

bool Player::SetCustomProperties(const PropertyTable& changes, const PropertyTable& expected) {
  return isLocal_ && client_->SetLocalPlayerProperties(changes, expected);
}

Player* Player::GetNext() const {
  const Room* room = client_->CurrentRoom();
  return room ? room->NextPlayerAfter(*this) : nullptr;
}

}  // namespace platform::rooms
