#pragma once
// Base of the weather effects that fall from above the tower (rain, snow): with n the floors of
// the player's tower (read at start and when the record loads, then from CREATE_NEW_FLOOR while
// enabled), the emitter stands n x 15 + 85 high (its x and z kept) and its particles live for the
// time the effect gives for n. ControlActiveEmission turns the emission on or off; particles in
// the air finish.

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Weak.h"
#include "platform/render/ParticleSystem.h"
#include "tower/building/scene/TowerLobby.h"
#include "tower/core/events/OnEvent.h"

namespace brisora {

class FloorParticle : public platform::Component {
 public:
  static constexpr float kFloorHeight = 15, kAboveTop = 85;

  platform::Weak<platform::render::ParticleSystem> mainParticle;
  platform::Weak<TowerLobby> lobby;  // whose tower camera shows the effect
  platform::Vector3 emitterPosition{0, kAboveTop, 0};

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void LateUpdate() override;
  void OnEvent(EVENT_TYPE type, OnEvent::Sender sender, const EventParam& param);

  void ControlActiveEmission(bool isActive);
  bool isEmitting() const;
  int floors() const { return floors_; }

 protected:
  // The particles' start lifetime for n floors, at start (or a load) and on a new floor.
  virtual float Lifetime(int floors, bool onNewFloor) const = 0;

 private:
  void Apply(int floors, bool onNewFloor);
  int floors_ = 0;
  bool listening_ = false;
};

}  // namespace brisora
