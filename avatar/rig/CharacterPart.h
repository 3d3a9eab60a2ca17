#pragma once
// Base of every part component of an avatar rig: the view it draws, the anchor of each body region
// and the creation of picture renderers from the renderer layout table.

#include <memory>
#include <string>
#include <string_view>

#include "records/avatar/CharacterDirectionType.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Weak.h"
#include "platform/render/SpriteRenderer.h"

namespace brisora {

class CharacterSpriteContainer;

class CharacterPart : public platform::Component {
 public:
  enum class PartRect { FACE = 0, HAIR = 1, TOP = 2, BOTTOM = 3 };

  static constexpr platform::Vector2 FRONT_TOP_POS{0, 1.335f};
  static constexpr platform::Vector2 FRONT_BOTTOM_POS{0, 1.34f};
  static constexpr platform::Vector2 FRONT_HAIR_POS{0, 2.82f};
  static constexpr platform::Vector2 FRONT_FACE_POS{0, 3.256f};
  static constexpr platform::Vector2 SIDE_TOP_POS{0.02f, 1.335f};
  static constexpr platform::Vector2 SIDE_BOTTOM_POS{0.02f, 1.34f};
  static constexpr platform::Vector2 SIDE_HAIR_POS{0.038f, 2.79f};
  static constexpr platform::Vector2 SIDE_FACE_POS{0.026f, 3.246f};

  CharacterPart() = default;
  CharacterPart(const CharacterPart&) = default;
  ~CharacterPart() override = default;

  CharacterDirectionType directionType = CharacterDirectionType::F;
  int partCodeEiditor = 0;
  // Where pictures are looked up; the scene's container when unset.
  platform::Weak<CharacterSpriteContainer> spriteContainer;

  // "f" or "s".
  std::string_view DriectionSmallChar() const;
  static platform::Vector2 GetPartPosition(PartRect part, CharacterDirectionType directionType);
  void SetPartEditor() { SetPart(partCodeEiditor); }

  virtual void SetPart(int code) = 0;
  virtual void SetPartSpriteRenderer() = 0;
  virtual void ActiveRender() = 0;
  virtual void DisableRender() = 0;
  // Finds the renderer object `name` in this part's rig, or creates it at `localPos` under this part
  // and moves it under the layout row's parent; then applies the row's sorting. A `skinned` renderer
  // is made as a SkinnedSpriteRenderer (bent by bones once bound).
  void SpawnSpriteRenderer(std::string_view name, platform::Vector3 localPos, platform::Vector3 localRotate,
                           platform::render::SpriteRenderer*& outSprite, bool skinned = false);

  // The object of the rig this part belongs to (the nearest rig above it, else its top object).
  platform::GameObject* RigRoot() const;
  // Depth-first search of `root`'s subtree (root included) for an object named `name`.
  static platform::GameObject* FindInTree(platform::GameObject* root, std::string_view name);
  // `pattern` with every '#' replaced by the view letter.
  std::string ViewName(std::string_view pattern) const;

 protected:
  // The part atlases; null when no container is alive.
  const CharacterSpriteContainer* Sprites() const;
  static void PutSprite(platform::render::SpriteRenderer* renderer, std::shared_ptr<platform::render::Sprite> sprite);
  static void ShowRenderer(platform::render::SpriteRenderer* renderer, bool show);
};

}  // namespace brisora
