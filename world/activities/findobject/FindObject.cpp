/*
 * Keeps one hideable picture inactive and transparent until a caller shows it, then puts it at its
 * hiding place and fades it in. InitFindObject must run first, since it finds the renderer the
 * other methods use.
 */
#include "world/activities/findobject/FindObject.h"

#include "platform/anim/TargetTweens.h"
#include "platform/anim/Tweens.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "world/activities/findobject/FindObjectHidePosition.h"

namespace brisora {

void FindObject::InitFindObject(const std::string& _idx) {
  tr = gameObject();
  idx = _idx;
  spriteRdr = gameObject()->GetComponentInChildren<platform::render::SpriteRenderer>(true);
  SetAlpha(0);
  gameObject()->SetActive(false);
}

void FindObject::ActiveFindObject(bool active, const FindObjectHidePosition* at) {
  platform::render::SpriteRenderer* r = spriteRdr.get();
  // A fade left from an earlier show would go on changing the alpha, so it ends before the alpha
  // is reset below.
  if (r) platform::anim::KillTweens(r);
  if (!active) {
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  // Without a place the object appears where it already stands.
  if (at) {
    const platform::Vector2 p = at->Position();
    transform().set_position({p.x, p.y, 0});
  }
  SetAlpha(0);
  if (r) platform::anim::TweenFade(*r, 1.0f, kFadeSeconds);
}

bool FindObject::shown() const { return gameObject()->activeSelf(); }

void FindObject::SetAlpha(float a) {
  if (platform::render::SpriteRenderer* r = spriteRdr.get()) {
    platform::Color c = r->color();
    c.a = a;
    r->set_color(c);
  }
}

}  // namespace brisora
