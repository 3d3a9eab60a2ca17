/*
 * Keeps one room's roster sorted by actor number and forwards state and property changes to the
 * client. players_ lists everyone, while remote_ owns all but the local player, who belongs to the
 * client.
 */
#include "platform/rooms/Room.h"

#include <algorithm>

#include "platform/rooms/RoomClient.h"

namespace platform::rooms {

Room::Room(RoomClient& client, std::string name) : client_(&client), name_(std::move(name)) {}

bool Room::SetCustomProperties(const PropertyTable& changes, const PropertyTable& expected) {
  return client_->SetRoomProperties(changes, expected);
}

bool Room::SetIsOpen(bool open) { return client_->SetRoomState(MessageKind::SetRoomOpen, open); }
bool Room::SetIsVisible(bool visible) { return client_->SetRoomState(MessageKind::SetRoomVisible, visible); }

Player* Room::GetPlayer(int actorNumber) const {
  for (Player* p : players_)
    if (p->actorNumber() == actorNumber) return p;
  return nullptr;
}

// With actors 1, 2 and 4, the player after 4 is 1; a player alone gets itself.
Player* Room::NextPlayerAfter(const Player& p) const {
  auto it = std::find(players_.begin(), players_.end(), &p);
  if (it == players_.end()) return nullptr;
  return ++it == players_.end() ? players_.front() : *it;
}

Player& Room::AddRemote(int actorNumber) {
  remote_.push_back(std::make_unique<Player>(*client_, actorNumber, false));
  Insert(remote_.back().get());
  return *remote_.back();
}

// The actor number must be final by now, since the sorted position is found only once.
void Room::Insert(Player* p) {
  auto at = std::lower_bound(players_.begin(), players_.end(), p,
                             [](const Player* a, const Player* b) { return a->actorNumber() < b->actorNumber(); });
  players_.insert(at, p);
}

void Room::Remove(int actorNumber) {
  // players_ goes first: its predicate reads players that the next line destroys.
  std::erase_if(players_, [&](const Player* p) { return p->actorNumber() == actorNumber; });
  std::erase_if(remote_, [&](const std::unique_ptr<Player>& p) { return p->actorNumber() == actorNumber; });
}

}  // namespace platform::rooms
