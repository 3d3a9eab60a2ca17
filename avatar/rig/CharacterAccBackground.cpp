/*
 * Draws the background accessory and keeps it swaying for as long as it has a picture. SetPart
 * puts the picture in place, passes the code to the particle loader and then starts or stops the
 * sway according to what the renderer shows. SetPartSpriteRenderer has to run first, since it
 * makes the renderer and the loader that SetPart uses.
 */
#include "avatar/rig/CharacterAccBackground.h"

#include "platform/anim/TransformTweens.h"
#include "platform/anim/Tweens.h"
#include "platform/core/GameObject.h"

namespace brisora {

// The sprite is read back from the renderer after PutSprite, so the sway depends on whether a
// picture was found and not on the code's value.
void CharacterAccBackground::SetPart(int code) {
  PutSprite(AccRenderer(), FindPicture(code, CharacterDirectionType::F));
  if (CodyParticleLoader* loader = codyParticleLoader.get()) loader->SetParticle(code);
  const auto* r = AccRenderer();
  if (r && r->sprite()) PlayBackTween();
  else StopBackTween();
}

// The loader is made only when there is none, so a repeated call keeps the existing one.
void CharacterAccBackground::SetPartSpriteRenderer() {
  CharacterAccSingle::SetPartSpriteRenderer();
  if (!codyParticleLoader)
    codyParticleLoader = CodyParticleLoader::Create(TemplateName("particle_{0}{1}", GetPartSubName()), gameObject());
}

// The flag keeps a second tween from being stacked on a running one when the item changes. From a
// resting x of 0.5 the picture moves to 0.6 in two seconds and back in two more, without end.
void CharacterAccBackground::PlayBackTween() {
  auto* r = AccRenderer();
  if (isPlayTween || !r) return;
  platform::Transform& t = r->transform();
  // The resting x is recorded once, before the first tween moves the picture, so StopBackTween has
  // an exact place to return to.
  if (startX == kUnset) startX = t.localPosition().x;
  platform::anim::TweenLocalMoveX(t, t.localPosition().x + kDriftX, kDriftSeconds)
      .SetEase(platform::anim::Ease::Linear)
      .SetLoops(-1, platform::anim::LoopType::Yoyo);
  isPlayTween = true;
}

// Does nothing if no sway was ever started, because then there is no resting x to restore.
void CharacterAccBackground::StopBackTween() {
  auto* r = AccRenderer();
  if (startX == kUnset || !r) return;
  platform::Transform& t = r->transform();
  // The tweens go first; one still running would overwrite the restored position.
  platform::anim::KillTweens(&t);
  platform::Vector3 pos = t.localPosition();
  pos.x = startX;
  t.set_localPosition(pos);
  isPlayTween = false;
}

}  // namespace brisora
