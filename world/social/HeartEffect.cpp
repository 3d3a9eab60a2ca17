/*
 * Flies a heart in two legs from where its object stands to a point or an avatar. Both PlayEffect
 * overloads set target_ and aimed_ before Begin; Update asks TargetAt for the end point in the
 * second leg, and CompleteMove ends the flight. Nothing here activates the object, and Begin takes
 * its current position as the start, so both must be settled before playing.
 */
#include "world/social/HeartEffect.h"

#include "platform/anim/Ease.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "world/character/Character.h"
#include "world/social/CharEffectManager.h"

namespace brisora {

using platform::Vector2;

void HeartEffect::InitEffect() {
  Effect::InitEffect();
  spriteRdr = gameObject()->GetComponent<platform::render::SpriteRenderer>();
  transform().set_localScale({1, 1, 1});
}

void HeartEffect::Place(Vector2 p) { transform().set_position({p.x, p.y, 0}); }

void HeartEffect::Begin(Vector2 end) {
  const platform::Vector3 at = transform().position();
  start_ = {at.x, at.y};
  end_ = end;
  mid_ = (start_ + end) * 0.5f;
  elapsed_ = 0;
  flying_ = true;
}

void HeartEffect::PlayEffect(Vector2 _v) {
  target_ = nullptr;
  aimed_ = false;
  Begin(_v);
}

void HeartEffect::PlayEffect(world::Character* c) {
  target_ = c;
  aimed_ = true;
  Vector2 centre;
  if (!TargetAt(centre)) {
    CompleteMove();
    return;
  }
  Begin(centre);
}

// aimed_ tells a fixed point from an avatar that has gone: both leave target_ empty, but only the
// second returns false.
bool HeartEffect::TargetAt(Vector2& out) const {
  if (!aimed_) {
    out = end_;
    return true;
  }
  const world::Character* c = target_.get();
  if (!c) return false;
  const platform::GameObject* centre = c->centerTargetTr ? c->centerTargetTr.get() : c->gameObject();
  const platform::Vector3 p = centre->transform().position();
  out = {p.x, p.y};
  return true;
}

void HeartEffect::Update() {
  if (!flying_) return;
  elapsed_ += platform::Time::deltaTime();
  if (elapsed_ < kFirstLeg) {
    Place(Vector2::Lerp(start_, mid_, elapsed_ / kFirstLeg));
    return;
  }
  Vector2 end;
  if (!TargetAt(end)) {
    CompleteMove();
    return;
  }
  // At 1.15 seconds t is (1.15 - 0.8) / 0.7 = 0.5, which the ease turns into a quarter of the way.
  const float t = (elapsed_ - kFirstLeg) / kSecondLeg;
  if (t < 1) {
    Place(Vector2::Lerp(mid_, end, platform::anim::EaseValue(platform::anim::Ease::InQuad, t)));
    return;
  }
  Place(end);
  // Taken before CompleteMove, which clears target_ and would leave no avatar for the arrival
  // effect.
  world::Character* c = aimed_ ? target_.get() : nullptr;
  CompleteMove();
  if (c)
    if (auto* effects = c->gameObject()->GetComponent<CharEffectManager>()) effects->PlayEffect(kArriveEffect);
}

void HeartEffect::CompleteMove() {
  flying_ = false;
  target_ = nullptr;
  gameObject()->SetActive(false);
}

}  // namespace brisora
