/*
 * Gathers the renderers of body, hair and clothes afresh on each call and puts one shared material
 * on them, so parts that were replaced or removed are picked up. The outline variants differ only
 * in the length written to that material. Scaling is separate and acts on the parent object.
 */
#include "avatar/rig/CharacterOutline.h"

#include "avatar/rig/CharacterHair.h"
#include "avatar/rig/CharacterOuter.h"
#include "avatar/rig/CharacterPant.h"
#include "avatar/rig/CharacterShoes.h"
#include "avatar/rig/CharacterSkin.h"
#include "avatar/rig/CharacterSkirt.h"
#include "avatar/rig/CharacterSocks.h"
#include "platform/core/GameObject.h"

namespace brisora {

using platform::render::SpriteRenderer;

namespace {

void AddAll(std::vector<SpriteRenderer*>& out, const CharacterLayeredPart* part, std::initializer_list<int> entries) {
  // A missing part still adds one null per entry, which keeps every later renderer at its fixed
  // position.
  for (int i : entries) out.push_back(part ? part->Renderer(i) : nullptr);
}

}  // namespace

std::vector<SpriteRenderer*> CharacterOutline::OutlinedRenderers() const {
  std::vector<SpriteRenderer*> out;
  // 11 skin, 4 hair, 5 outer, 1 skirt, 5 trousers, 4 shoe and 4 sock entries make 34; adjust this
  // when the list changes.
  out.reserve(34);
  using S = CharacterSkin;
  const CharacterSkin* skin = characterSkin.get();
  for (S::Index i : {S::HEAD, S::BODY, S::HIP, S::ARM_LEFT_BOTTOM, S::ARM_RIGHT_BOTTOM, S::ARM_LEFT_TOP,
                     S::ARM_RIGHT_TOP, S::LEG_LEFT_BOTTOM, S::LEG_RIGHT_BOTTOM, S::LEG_LEFT_TOP, S::LEG_RIGHT_TOP})
    out.push_back(skin ? skin->Get(i) : nullptr);
  AddAll(out, characterBackHair.get(), {0, 1});
  AddAll(out, characterFrontHair.get(), {0, 1});
  AddAll(out, characterOuter.get(), {0, 1, 2, 3, 4});  // torso, upper arms, forearms
  AddAll(out, characterSkirt.get(), {0});
  AddAll(out, characterPant.get(), {0, 3, 1, 4, 2});  // hip, left shin, left thigh, right shin, right thigh
  // Entry 0 of the shoes, and of the socks below, is not outlined.
  AddAll(out, characterShoes.get(), {3, 1, 4, 2});
  AddAll(out, characterSocks.get(), {3, 1, 4, 2});
  return out;
}

void CharacterOutline::SetMaterial(const MaterialPtr& mat) {
  for (SpriteRenderer* r : OutlinedRenderers())
    if (r) r->set_sharedMaterial(mat);
}

void CharacterOutline::SetOutline(float checkLength) {
  SetMaterial(outlineMaterial);
  // The value belongs to the shared material, so it changes the outline on everything that uses
  // it, including other rigs given the same material.
  if (outlineMaterial) outlineMaterial->SetFloat(kCheckLength, checkLength);
}

// Scales the parent, so its other children change size too; an object without a parent is left as
// it is.
void CharacterOutline::SetParentScale(float s) {
  if (platform::GameObject* parent = gameObject()->parent()) parent->transform().set_localScale({s, s, s});
}

void CharacterOutline::SetDefaultScale() { SetParentScale(1); }
void CharacterOutline::SetSmallScale() { SetParentScale(0.5f); }

}  // namespace brisora
