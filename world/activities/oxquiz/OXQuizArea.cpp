/*
 * Turns trigger events into a list of user ids, which Holds answers from. Entry and exit both go
 * through UserOf, so a collider that is ignored on the way in is ignored on the way out.
 */
#include "world/activities/oxquiz/OXQuizArea.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "world/activities/core/ApprochInteract.h"
#include "world/character/Character.h"

namespace brisora {

bool OXQuizArea::Holds(const std::string& userId) const {
  return std::find(userIdListInArea.begin(), userIdListInArea.end(), userId) != userIdListInArea.end();
}

std::string OXQuizArea::UserOf(const platform::physics::Collider2D& other) {
  const platform::GameObject* go = other.gameObject();
  // Other colliders give an empty id, which both handlers skip, so only the marker decides where
  // an avatar stands.
  if (!go || !go->CompareTag(ApprochInteract::kMarkerTag)) return {};
  const world::Character* c = go->GetComponentInParent<world::Character>();
  return c ? c->userId() : std::string();
}

void OXQuizArea::OnTriggerEnter2D(platform::physics::Collider2D& other) {
  const std::string id = UserOf(other);
  // An id is added once at most, so the single erase on exit removes it completely.
  if (!id.empty() && !Holds(id)) userIdListInArea.push_back(id);
}

void OXQuizArea::OnTriggerExit2D(platform::physics::Collider2D& other) {
  const std::string id = UserOf(other);
  if (id.empty()) return;
  auto at = std::find(userIdListInArea.begin(), userIdListInArea.end(), id);
  if (at != userIdListInArea.end()) userIdListInArea.erase(at);
}

}  // namespace brisora
