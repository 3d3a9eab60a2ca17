/*
 * Answers which position markers lie on the stage floor. InitDanceStage sizes the buffer and sets
 * the layer filter, and must run first: with an empty buffer CheckSubDancer returns an empty list.
 */
#include "world/activities/dance/DanceStage.h"

#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/rooms/Room.h"
#include "platform/rooms/RoomClient.h"
#include "world/activities/core/ApprochInteract.h"

namespace brisora {

void DanceStage::InitDanceStage() {
  const platform::rooms::Room* room = platform::rooms::RoomClient::Of(app()).CurrentRoom();
  // Outside a room, or with a limit of 0, the buffer gets 15 places.
  const int limit = room && room->maxPlayers() > 0 ? room->maxPlayers() : kDefaultRoomLimit;
  allOverlappingColliders.assign(static_cast<size_t>(limit), nullptr);
  found_.reserve(allOverlappingColliders.size());
  contactFilter =
      platform::physics::ContactFilter2D::Layers(platform::physics::LayerBit(ApprochInteract::kMarkerLayer));
}

const std::vector<platform::physics::Collider2D*>& DanceStage::CheckSubDancer() {
  found_.clear();
  const platform::physics::Collider2D* area = collider.get();
  if (!area || allOverlappingColliders.empty()) return found_;
  _num = platform::physics::Physics2D::Of(app()).OverlapCollider(*area, contactFilter, allOverlappingColliders);
  // Only the first _num entries belong to this test; those behind them may be left from an earlier
  // one.
  found_.assign(allOverlappingColliders.begin(), allOverlappingColliders.begin() + _num);
  return found_;
}

}  // namespace brisora
