#pragma once
// A particle emitter drawn as small sprites: main settings (duration, loop, start colour, size,
// speed, lifetime), emission rate and bursts, an emitter shape, and what to do when it finishes
// (deactivate or destroy its object). Particles move in the emitter's own space.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Event.h"
#include "platform/render/Drawable.h"
#include "platform/render/Sprite.h"

namespace platform::render {

enum class ParticleStopAction { None, Disable, Destroy, Callback };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };
enum class ParticleShapeType { Cone, Circle, Box, Point };

struct ParticleMainModule {
  float duration = 5;
  bool loop = true;
  float startDelay = 0;
  float startLifetime = 5;
  float startLifetimeMultiplier = 1;
  float startSpeed = 5;
  float startSize = 1;
  Color startColor = Color::White();
  float gravityModifier = 0;
  float simulationSpeed = 1;
  bool playOnAwake = true;
  bool useUnscaledTime = false;
  int maxParticles = 1000;
  ParticleStopAction stopAction = ParticleStopAction::None;
};

struct ParticleBurst {
  float time = 0;
  int count = 10;
};

struct ParticleEmissionModule {
  bool enabled = true;
  float rateOverTime = 10;
  float rateOverTimeMultiplier = 1;
  std::vector<ParticleBurst> bursts;
};

struct ParticleShapeModule {
  bool enabled = true;
  ParticleShapeType shapeType = ParticleShapeType::Cone;
  float angle = 25;   // degrees either side of +y
  float radius = 1;
  Vector2 boxSize{1, 1};
};

struct ParticleColorOverLifetime {
  bool enabled = false;
  Color end = Color::Clear();  // multiplies the start colour, reached at the end of a life
};

class ParticleSystem : public Behaviour<ParticleSystem, Drawable> {
 public:
  struct Particle {
    Vector2 position, velocity;
    float age = 0, lifetime = 1, size = 1;
    Color color;
  };

  ParticleMainModule& main() { return main_; }
  ParticleEmissionModule& emission() { return emission_; }
  ParticleShapeModule& shape() { return shape_; }
  ParticleColorOverLifetime& colorOverLifetime() { return colorOverLifetime_; }
  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void set_sprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  void Emit(int count);

  bool isPlaying() const { return playing_ && !paused_; }
  bool isEmitting() const { return emitting_ && !paused_; }
  bool isPaused() const { return paused_; }
  bool isStopped() const { return !playing_ && !paused_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  float time() const { return time_; }
  const std::vector<Particle>& particles() const { return particles_; }
  // Raised when the system finishes with stop action Callback.
  Event<> stopped;

  void OnEnable() override;
  void Update() override;
  void Draw(Painter& painter) override;
  Rect bounds() const override;

 private:
  template <class Fn>
  void ForSelfAndChildren(bool withChildren, Fn&& fn);
  void Advance(float dt);
  void EmitOverTime(float from, float to, float dt);
  void Spawn();
  float Random01();
  void Finish();

  ParticleMainModule main_;
  ParticleEmissionModule emission_;
  ParticleShapeModule shape_;
  ParticleColorOverLifetime colorOverLifetime_;
  std::shared_ptr<Sprite> sprite_;
  std::vector<Particle> particles_;
  float time_ = 0;
  double emitCarry_ = 0;
  bool playing_ = false, emitting_ = false, paused_ = false;
  uint64_t rng_ = 0;
};

}  // namespace platform::render
