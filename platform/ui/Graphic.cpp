/*
 * Finds and caches the object's RectTransform, which also bounds the default hit test, and applies
 * tint changes at once.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

RectTransform* Graphic::rectTransform() const {
  if (RectTransform* rt = rect_.get()) return rt;
  RectTransform* rt = gameObject()->GetOrAddComponent<RectTransform>();
  rect_.Reset(rt);
  return rt;
}

Canvas* Graphic::canvas() const { return gameObject()->GetComponentInParent<Canvas>(); }

void Graphic::Awake() { rectTransform(); }

bool Graphic::Raycast(Vector2 p) const { return rectTransform()->rect().Contains(p); }

void Graphic::CrossFadeColor(Color target, float, bool, bool useAlpha) {
  // Without useAlpha the current tint's alpha is kept, so an earlier CrossFadeAlpha survives a
  // colour change.
  if (!useAlpha) target.a = tint_.a;
  tint_ = target;
}

void Graphic::CrossFadeAlpha(float alpha, float, bool) { tint_.a = alpha; }

}  // namespace platform::ui
