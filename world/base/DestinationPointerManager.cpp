/*
 * Turns the own avatar's movement events into showing or hiding one marker. Every change goes
 * through ActivePointer, which keeps at most one delayed hide pending.
 */
#include "world/base/DestinationPointerManager.h"

#include "platform/core/GameObject.h"
#include "world/character/CharacterManager.h"

namespace brisora {

namespace {

bool OwnSeated() {
  const CharacterManager* characters = CharacterManager::Instance();
  const world::Character* own = characters ? characters->myCharacter.get() : nullptr;
  return own && own->worldCharState == WorldCharState::SITDOWN;
}

}  // namespace

// The own avatar's movement reports accepted walks and arrivals.
void DestinationPointerManager::InitDestinationPointerMgr() {
  ActivePointer(false, {});
  CharacterManager* characters = CharacterManager::Instance();
  if (!characters) return;
  characters->OnShowDestination.Add(this, [this](platform::Vector2 at) { ActivePointer(true, at); });
  characters->OnArrive.Add(this, [this](world::Character&) { ActivePointer(false, {}); });
}

void DestinationPointerManager::ActivePointer(bool show, platform::Vector2 position) {
  DestinationPointer* pointer = curDestinatioPointer.get();
  if (!pointer) return;
  // Drops the hide left from an earlier marker; otherwise a marker shown 1.5 s after a seated one
  // would vanish after 0.5 s.
  CancelInvoke();
  if (show) pointer->transform().set_position({position.x, position.y, 0});
  pointer->gameObject()->SetActive(show);
  // Seating is tested only at the moment of showing, so sitting down later starts no timer.
  if (show && OwnSeated()) Invoke([this] { ActivePointer(false, {}); }, kSeatedHideSeconds);
}

bool DestinationPointerManager::shown() const {
  const DestinationPointer* pointer = curDestinatioPointer.get();
  return pointer && pointer->gameObject()->activeSelf();
}

}  // namespace brisora
