#pragma once
// Switches the outline material on the body, hair and clothes renderers of a rig.

#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"

namespace brisora {

class CharacterSkin;
class CharacterHair;
class CharacterOuter;
class CharacterPant;
class CharacterSkirt;
class CharacterShoes;
class CharacterSocks;

class CharacterOutline : public platform::Behaviour<CharacterOutline> {
 public:
  using MaterialPtr = std::shared_ptr<platform::render::Material>;
  static constexpr const char* kCheckLength = "_CheckLength";

  platform::Weak<CharacterSkin> characterSkin;
  platform::Weak<CharacterHair> characterBackHair, characterFrontHair;
  platform::Weak<CharacterOuter> characterOuter;
  platform::Weak<CharacterPant> characterPant;
  platform::Weak<CharacterSkirt> characterSkirt;
  platform::Weak<CharacterShoes> characterShoes;
  platform::Weak<CharacterSocks> characterSocks;
  MaterialPtr defaultSpriteMaterial, outlineMaterial;

  // Puts `mat` on the outlined renderers (face parts, the inner top, the neck and accessories keep theirs).
  void SetMaterial(const MaterialPtr& mat);
  void SetDefaultMaterial() { SetMaterial(defaultSpriteMaterial); }
  void SetOutlineMaterial() { SetOutline(0.002f); }
  void SetOutlineOver() { SetOutline(0.004f); }
  void SetDefaultScale();
  void SetSmallScale();

  // The outlined renderers, in their fixed order; missing ones are null.
  std::vector<platform::render::SpriteRenderer*> OutlinedRenderers() const;

 private:
  void SetOutline(float checkLength);
  void SetParentScale(float s);
};

}  // namespace brisora
