#pragma once
// Assembles one view's rig: skeleton, body pictures, part components and their renderers from the
// layout table, sorter, skin, outline and expression bubble, with placeholder proportions. The
// animator that moves its bones belongs to the two-view avatar (CharacterDirection::Build).

#include <string_view>

#include "records/avatar/CharacterDirectionType.h"
#include "platform/core/GameObject.h"

namespace brisora {

class CharacterSpriteContainer;
namespace CharacterCody {
class Character;
}

class CharacterRigBuilder {
 public:
  // White skin pictures tinted by the skin colour; a plain box where the atlas has none.
  static constexpr std::string_view kSkinAtlas = "CharacterSkin";

  static CharacterCody::Character* Build(platform::GameObject* parent, const char* name, CharacterDirectionType view,
                                         CharacterSpriteContainer* container);

 private:
  static void BuildSkeleton(platform::GameObject* rig, CharacterDirectionType view);
  static void BuildSkin(CharacterCody::Character& rig);
  static void AddParts(CharacterCody::Character& rig, CharacterSpriteContainer* container);
  static void AddHairMovement(CharacterCody::Character& rig);
  static void AddDecorations(CharacterCody::Character& rig);
  // Moves renderers that parts made without a layout row of their own (a wing's back picture) from
  // the rig onto the bone of the row their name extends.
  static void AttachExtraRenderers(platform::GameObject* rig);
  // Puts every renderer at its place on its bone.
  static void Layout(platform::GameObject* rig, CharacterDirectionType view);
  // Binds the skinned hair and skirt pictures to their bones in the laid-out rest pose.
  static void BindSkins(CharacterCody::Character& rig);
};

}  // namespace brisora
