/*
 * Keeps a falling-weather emitter above the top of the player's tower and sets how long its
 * particles live. The floor count arrives by two ways, from the player's record at start and on
 * load, and from CREATE_NEW_FLOOR on the bus; both end in Apply. LateUpdate then places the system
 * for the lobby's tower camera.
 */
#include "tower/building/sky/FloorParticle.h"

#include "tower/building/sky/ParticlePlacement.h"
#include "tower/core/data/M_DataManager.h"
#include "tower/core/events/EventManager.h"

namespace brisora {

namespace {

int PlayerFloors() {
  M_DataManager* data = M_DataManager::Instance();
  return data ? static_cast<int>(data->dbUser.towerData.floorInfo.size()) : 0;
}

}  // namespace

void FloorParticle::Start() {
  if (!listening_) OnEnable();  // the bus starts with the scene, after this was enabled
  Apply(PlayerFloors(), false);
  // A record still loading may give a floor count that is out of date, so the count is read again
  // when the load ends.
  if (M_DataManager* data = M_DataManager::Instance(); data && !data->isLoaded)
    data->onLoaded.Add(this, [this] { Apply(PlayerFloors(), false); });
}

void FloorParticle::OnEnable() {
  // Both Start and OnEnable can get here; the flag keeps the listener from being added twice.
  if (EventManager* bus = EventManager::Instance(); bus && !listening_) {
    bus->AddListener(EVENT_TYPE::CREATE_NEW_FLOOR, OnEvent::Of(this));
    listening_ = true;
  }
}

void FloorParticle::OnDisable() {
  if (!listening_) return;
  if (EventManager* bus = EventManager::Instance()) bus->RemoveListener(EVENT_TYPE::CREATE_NEW_FLOOR, OnEvent::Of(this));
  listening_ = false;
}

void FloorParticle::OnDestroy() { OnDisable(); }

void FloorParticle::OnEvent(EVENT_TYPE type, OnEvent::Sender, const EventParam& param) {
  if (type != EVENT_TYPE::CREATE_NEW_FLOOR) return;
  if (const int* n = std::get_if<int>(&param)) Apply(*n, true);
}

void FloorParticle::Apply(int floors, bool onNewFloor) {
  floors_ = floors;
  // With 4 floors the emitter stands at 4 x 15 + 85 = 145.
  emitterPosition.y = floors * kFloorHeight + kAboveTop;
  if (platform::render::ParticleSystem* p = mainParticle.get()) p->main().startLifetime = Lifetime(floors, onNewFloor);
}

void FloorParticle::ControlActiveEmission(bool isActive) {
  platform::render::ParticleSystem* p = mainParticle.get();
  if (!p) return;
  p->emission().enabled = isActive;
  if (isActive) p->Play(false);
}

bool FloorParticle::isEmitting() const {
  platform::render::ParticleSystem* p = mainParticle.get();
  return p && p->emission().enabled && p->isEmitting();
}

void FloorParticle::LateUpdate() {
  platform::render::ParticleSystem* p = mainParticle.get();
  TowerLobby* l = lobby.get();
  if (p && l) ParticlePlacement::Place(*p, emitterPosition, l->towerCamera().camera());
}

}  // namespace brisora
