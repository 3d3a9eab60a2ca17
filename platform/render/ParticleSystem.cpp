/*
 * Runs a particle emitter from start to finish. Play sets the clock and flags, and Update turns
 * frame time into an Advance step, which emits through EmitOverTime and Spawn, then ages and moves
 * the particles that Draw paints. Emission and playing are separate flags: emission can end while
 * live particles keep the system playing, and Finish runs the stop action once both are over.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/App.h"
#include "platform/render/Painter.h"
#include "platform/render/Texture.h"

namespace platform::render {

namespace {

// A soft white dot, the look of a particle without a sprite.
const std::shared_ptr<Texture>& DotTexture() {
  // Built on the first call and shared by all systems from then on.
  static const std::shared_ptr<Texture> dot = [] {
    constexpr int n = 32;
    auto t = Texture::Create(n, n);
    Color32* px = t->mutableTopDownData();
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        const float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
        // The square root lifts the falloff: halfway out, 0.5 becomes about 0.71, so alpha is 180
        // rather than 128.
        const float a = Clamp01(1.0f - std::sqrt(dx * dx + dy * dy));
        px[y * n + x] = Color32(255, 255, 255, static_cast<uint8_t>(std::lround(std::sqrt(a) * 255)));
      }
    return t;
  }();
  return dot;
}

}  // namespace

template <class Fn>
void ParticleSystem::ForSelfAndChildren(bool withChildren, Fn&& fn) {
  fn(*this);
  if (!withChildren) return;
  std::vector<ParticleSystem*> all;
  gameObject()->GetComponentsInChildren<ParticleSystem>(all);
  // Skips this system if the list holds it, since fn has already run on it.
  for (ParticleSystem* p : all)
    if (p != this) fn(*p);
}

void ParticleSystem::Play(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
    // A paused system resumes where it was, with its clock and particles kept.
    if (p.paused_) {
      p.paused_ = false;
      return;
    }
    if (p.emitting_) return;
    p.playing_ = p.emitting_ = true;
    // A delay is negative time: with startDelay 2 the clock starts at -2, and Advance emits
    // nothing until it passes 0.
    p.time_ = -p.main_.startDelay;
    p.emitCarry_ = 0;
  });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
  ForSelfAndChildren(withChildren, [&](ParticleSystem& p) {
    p.emitting_ = false;
    p.paused_ = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) p.particles_.clear();
    // With particles left, playing_ stays set so that Update keeps ageing them; Advance calls
    // Finish after the last one dies.
    if (p.particles_.empty() && p.playing_) p.Finish();
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
    if (p.playing_) p.paused_ = true;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem& p) { p.particles_.clear(); });
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) Spawn();
  if (count > 0) playing_ = true;
}

void ParticleSystem::OnEnable() {
  Drawable::OnEnable();
  // Zero means not yet seeded, and an xorshift state of zero would yield only zeros. Later enables
  // continue the same sequence.
  if (!rng_) rng_ = 0x9E3779B97F4A7C15ull ^ static_cast<uint64_t>(instance_id()) * 0xBF58476D1CE4E5B9ull;
  if (main_.playOnAwake) Play(false);
}

float ParticleSystem::Random01() {
  rng_ ^= rng_ << 13, rng_ ^= rng_ >> 7, rng_ ^= rng_ << 17;
  // The top 24 bits fit a float exactly, so the result stays below 1.
  return static_cast<float>(rng_ >> 40) / static_cast<float>(1ull << 24);
}

void ParticleSystem::Spawn() {
  // At the cap a spawn is dropped, not queued: a burst of 10 with 995 of 1000 alive adds 5.
  if (static_cast<int>(particles_.size()) >= main_.maxParticles) return;
  Particle p;
  Vector2 dir{0, 1};
  if (shape_.enabled) {
    switch (shape_.shapeType) {
      case ParticleShapeType::Cone: {
        const float a = (Random01() * 2 - 1) * shape_.angle * kDeg2Rad;
        dir = {-std::sin(a), std::cos(a)};
        p.position = {(Random01() * 2 - 1) * shape_.radius, 0};
        break;
      }
      case ParticleShapeType::Circle: {
        // The square root spreads points evenly over the area: a quarter of them fall within half
        // the radius.
        const float a = Random01() * 2 * kPi, r = std::sqrt(Random01()) * shape_.radius;
        dir = {std::cos(a), std::sin(a)};
        p.position = dir * r;
        break;
      }
      case ParticleShapeType::Box:
        p.position = {(Random01() - 0.5f) * shape_.boxSize.x, (Random01() - 0.5f) * shape_.boxSize.y};
        break;
      case ParticleShapeType::Point: {
        const float a = Random01() * 2 * kPi;
        dir = {std::cos(a), std::sin(a)};
        break;
      }
    }
  }
  p.velocity = dir * main_.startSpeed;
  // The floor keeps Draw's age / lifetime from dividing by zero.
  p.lifetime = std::max(0.001f, main_.startLifetime * main_.startLifetimeMultiplier);
  p.size = main_.startSize;
  p.color = main_.startColor;
  particles_.push_back(p);
}

void ParticleSystem::EmitOverTime(float from, float to, float dt) {
  if (!emission_.enabled) return;
  // The window includes its start but not its end, so a burst on the boundary of two steps fires
  // once.
  for (const ParticleBurst& b : emission_.bursts)
    if (b.time >= from && b.time < to)
      for (int i = 0; i < b.count; ++i) Spawn();
  emitCarry_ += static_cast<double>(emission_.rateOverTime) * emission_.rateOverTimeMultiplier * dt;
  // The fraction carries over: 0.16 a step gives one particle on the seventh step and leaves 0.12.
  // The small epsilon counts a sum that rounding left just short of a whole.
  const int n = static_cast<int>(std::floor(emitCarry_ + 1e-6));
  emitCarry_ -= n;
  for (int i = 0; i < n; ++i) Spawn();
}

void ParticleSystem::Advance(float dt) {
  if (emitting_) {
    const float from = time_;
    time_ += dt;
    if (time_ > 0) {
      const float start = std::max(from, 0.0f);
      const float end = std::min(time_, main_.duration);
      if (end > start) EmitOverTime(start, end, end - start);
      if (time_ >= main_.duration) {
        if (main_.loop && main_.duration > 0) {
          // With duration 5, a step from 4.9 to 5.1 emits for 4.9 to 5 above, then wraps to 0.1
          // and emits for 0 to 0.1.
          time_ = std::fmod(time_, main_.duration);
          if (time_ > 0) EmitOverTime(0, time_, time_);
        } else {
          emitting_ = false;
        }
      }
    }
  }
  const float gravity = -9.81f * main_.gravityModifier * dt;
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // The last particle fills the gap, so order is not kept; the index stays put because the
      // moved one still needs its step.
      particles_[i] = particles_.back();
      particles_.pop_back();
      continue;
    }
    p.velocity.y += gravity;
    p.position += p.velocity * dt;
    ++i;
  }
  if (!emitting_ && particles_.empty() && playing_) Finish();
}

void ParticleSystem::Finish() {
  // Cleared before the action, so a stopped handler that calls Play again is not undone here.
  playing_ = false;
  switch (main_.stopAction) {
    case ParticleStopAction::Disable: gameObject()->SetActive(false); break;
    case ParticleStopAction::Destroy: platform::Destroy(gameObject()); break;
    case ParticleStopAction::Callback: stopped.Invoke(); break;
    case ParticleStopAction::None: break;
  }
}

void ParticleSystem::Update() {
  if (!playing_ || paused_) return;
  const Clock& clock = app().clock();
  const float dt = static_cast<float>(main_.useUnscaledTime ? clock.unscaledDeltaUs() : clock.deltaUs()) / 1e6f;
  Advance(dt * main_.simulationSpeed);
}

void ParticleSystem::Draw(Painter& painter) {
  if (particles_.empty()) return;
  const BaseTexture& tex = sprite_ && sprite_->texture() ? *sprite_->texture() : *DotTexture();
  const Rect src = sprite_ && sprite_->texture() ? sprite_->sourceRect()
                                                  : Rect{0, 0, static_cast<float>(tex.width()), static_cast<float>(tex.height())};
  const Affine2D world = Affine2D::FromMatrix(transform().localToWorldMatrix());
  const Color tint = MaterialTint();
  for (const Particle& p : particles_) {
    Color c = p.color * tint;
    // Advance removes particles that reach their lifetime, so the fraction stays below 1.
    if (colorOverLifetime_.enabled) c = c * Color::Lerp(Color::White(), colorOverLifetime_.end, p.age / p.lifetime);
    const Rect local{p.position.x - p.size / 2, p.position.y - p.size / 2, p.size, p.size};
    painter.DrawTexture(tex, src, local, world, c);
  }
}

// Estimated from the settings, not the live particles: the defaults reach 1 + 5 * 5 = 26 units
// each way.
Rect ParticleSystem::bounds() const {
  const Vector3 c = transform().position();
  const float r = shape_.radius + main_.startSpeed * main_.startLifetime;
  return {c.x - r, c.y - r, 2 * r, 2 * r};
}

}  // namespace platform::render
