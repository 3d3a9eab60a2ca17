/*
 * Draws the skirt as a single skinned picture whose bones follow the legs. Its renderer is created
 * first, then the bones beneath it, and then handles to them are looked up by name. Binding uses
 * those handles, and each later update copies leg rotations onto the lower bones of both sides.
 */
#include "avatar/rig/CharacterSkirt.h"

#include "avatar/rig/CharacterBone.h"
#include "avatar/rig/CharacterSkirtBone.h"
#include "avatar/catalog/CharacterSpriteContainer.h"
#include "platform/core/Log.h"

namespace brisora {

using platform::GameObject;

CharacterSkirt::CharacterSkirt(const CharacterSkirt& o)
    : Behaviour(o),
      characterBone(o.characterBone),
      skirtLeftBone(o.skirtLeftBone),
      skirtLeft1Bone(o.skirtLeft1Bone),
      skirtLeft2Bone(o.skirtLeft2Bone),
      skirtRightBone(o.skirtRightBone),
      skirtRight1Bone(o.skirtRight1Bone),
      skirtRight2Bone(o.skirtRight2Bone),
      skirtCenterBone(o.skirtCenterBone) {}

// Entry 0 is preferred and reported with false; entry 1 is used only when entry 0 is absent and is
// reported with true. With neither, the picture is cleared and no event is sent.
void CharacterSkirt::SetPart(int code) {
  const SpriteList sprites = Find(&CharacterSpriteContainer::GetSkirtSprites, code);
  if (SpritePtr normal = At(sprites, 0)) {
    Draw(std::move(normal));
    OnChangedPartEvent.Invoke(false);
  } else if (SpritePtr tucking = At(sprites, 1)) {
    Draw(std::move(tucking));
    OnChangedPartEvent.Invoke(true);
  } else {
    Draw(nullptr);
  }
}

namespace {

// Uses the world rotation, since skirt and leg bones hang under different parents and their local
// angles would not compare. Nothing happens if either bone is missing.
void CopyRotation(const CharacterSkirt::Bone& to, GameObject* from) {
  if (GameObject* bone = to.get(); bone && from) bone->transform().set_eulerAngles(from->transform().eulerAngles());
}

// Looks at direct children only, unlike FindInTree.
GameObject* Child(GameObject* parent, std::string_view name) {
  if (!parent) return nullptr;
  for (const auto& c : parent->children())
    if (c->name() == name) return c.get();
  return nullptr;
}

}  // namespace

// Each upper bone is turned before the one below it. Turning a parent also turns its child, so the
// reverse order would spoil the shin rotation just copied.
void CharacterSkirt::UpdateSkirtBone() {
  const CharacterBone* legs = characterBone.get();
  if (!legs) return;
  CopyRotation(skirtLeft1Bone, legs->BoneLThigh());
  CopyRotation(skirtLeft2Bone, legs->BoneLShin());
  CopyRotation(skirtRight1Bone, legs->BoneRThigh());
  CopyRotation(skirtRight2Bone, legs->BoneRShin());
}

void CharacterSkirt::FindSkirtBone() {
  GameObject* node = SkirtSpriteRenderer() ? SkirtSpriteRenderer()->gameObject() : nullptr;
  skirtLeftBone = FindInTree(node, "skirt_left");
  skirtLeft1Bone = FindInTree(skirtLeftBone.get(), "skirt_left_bottom");
  skirtLeft2Bone = FindInTree(skirtLeft1Bone.get(), "skirt_left_bottom_2");
  skirtRightBone = FindInTree(node, "skirt_right");
  skirtRight1Bone = FindInTree(skirtRightBone.get(), "skirt_right_bottom");
  skirtRight2Bone = FindInTree(skirtRight1Bone.get(), "skirt_right_bottom_2");
  skirtCenterBone = Child(node, "skirt_hold");
  // Checking the lowest bone of each side covers its whole chain, because each bone is searched
  // only beneath the one above it.
  if (!skirtLeft2Bone || !skirtRight2Bone || !skirtCenterBone) platform::Log::Warning("skirt bones missing");
}

void CharacterSkirt::BindSkirtSkin() {
  GameObject* const bones[] = {skirtCenterBone.get(), skirtLeftBone.get(),  skirtLeft1Bone.get(),  skirtLeft2Bone.get(),
                               skirtRightBone.get(),  skirtRight1Bone.get(), skirtRight2Bone.get()};
  BindSkins(bones);
}

void CharacterSkirt::SetPartSpriteRenderer() {
  SpawnRenderers({TemplateName("renderer_{0}_skirt_hip")}, PartRect::BOTTOM, true);
  if (!characterBone) characterBone = RigRoot()->GetComponent<CharacterBone>();
  if (platform::render::SpriteRenderer* r = SkirtSpriteRenderer()) {
    // The bones must exist before FindSkirtBone runs below. A repeated call reuses the component
    // already on the object.
    r->gameObject()->GetOrAddComponent<CharacterSkirtBone>()->CreateBones();
    platform::Log::Debug("skirt bones not created: create them first");
  }
  FindSkirtBone();
}

}  // namespace brisora
