/*
 * Finds a rig's bones by name and poses them. The names depend on `direction`, so it must be set
 * before FindBoneObject is called.
 */
#include "avatar/rig/CharacterBone.h"

#include <string>

#include "avatar/rig/Character.h"
#include "avatar/rig/CharacterPart.h"
#include "avatar/catalog/CharacterSpriteContainer.h"
#include "platform/core/Log.h"

namespace brisora {

std::string_view CharacterBone::DirectionSmallChar() const {
  return CharacterSpriteContainer::DirectionLetter(direction);
}

// Replaces the '#' with the view letter, so HIP in the front view becomes "bone_f_hip". Each entry
// of kNames must contain a '#', since the result of find is used unchecked as an index.
std::string CharacterBone::BoneName(Index i) const {
  std::string name(kNames[i]);
  name[name.find('#')] = DirectionSmallChar()[0];
  return name;
}

void CharacterBone::FindBoneObject() {
  // The search starts at the rig's root, not at this object, and falls back to this object when no
  // rig is above it.
  auto* rig = gameObject()->GetComponentInParent<CharacterCody::Character>();
  platform::GameObject* root = rig ? rig->gameObject() : gameObject();
  for (int i = 0; i < kCount; ++i) bones[i] = CharacterPart::FindInTree(root, BoneName(static_cast<Index>(i)));
  platform::Log::Debug("Finded Bone......");
}

// Position and rotation are relative to the parent bone, so moving one bone carries its children
// along. A null bone is skipped.
void CharacterBone::SetBonePos(Bone* bone, const CharacterBonePos& pos) {
  if (!bone) return;
  bone->transform().set_localPosition(pos.pos);
  bone->transform().set_localEulerAngles(pos.rotation);
}

}  // namespace brisora
