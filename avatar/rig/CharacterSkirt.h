#pragma once
// The skirt: its normal picture, else its shirt-tucking picture, on a renderer whose lower bones
// follow the legs at every fixed step.

#include "avatar/rig/CharacterLayeredPart.h"
#include "records/avatar/CharacterPartSuffix.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Weak.h"

namespace brisora {

class CharacterBone;

class CharacterSkirt : public platform::Behaviour<CharacterSkirt, CharacterLayeredPart> {
 public:
  using SkirtSuffix = brisora::SkirtSuffix;
  using Bone = platform::Weak<platform::GameObject>;

  CharacterSkirt() = default;
  CharacterSkirt(const CharacterSkirt& o);

  platform::Weak<CharacterBone> characterBone;
  Bone skirtLeftBone, skirtLeft1Bone, skirtLeft2Bone;
  Bone skirtRightBone, skirtRight1Bone, skirtRight2Bone;
  Bone skirtCenterBone;
  // Raised by SetPart when a picture was drawn: true for the shirt-tucking one.
  platform::Event<bool> OnChangedPartEvent;
  // Raised by SetSkirtOuterTucking.
  platform::Event<bool> OnOuterOverEvent;

  platform::render::SpriteRenderer* SkirtSpriteRenderer() const { return Renderer(0); }
  void SetPart(int code) override;
  void SetPartSpriteRenderer() override;
  void SetSkirtOuterTucking(bool isShirtTucking) { OnOuterOverEvent.Invoke(isShirtTucking); }
  // Puts `sprite` on the skirt renderer.
  void Draw(SpritePtr sprite) { PutSprite(SkirtSpriteRenderer(), std::move(sprite)); }
  // Lower skirt bones take the world rotation of the thigh and shin bones.
  void UpdateSkirtBone();
  void FindSkirtBone();
  // Binds the skirt picture to the hold bone and both chains as they stand (end of rig build).
  void BindSkirtSkin();
  void FixedUpdate() override { UpdateSkirtBone(); }
};

}  // namespace brisora
