#pragma once
// Moves a rig's accessory pictures onto layers of their own (for accessory-only pictures). Runs
// once when it starts; Render can be called again. Renderers are found by name under `root` (this
// component's object unless set), in the view `directionType`.

#include <string_view>

#include "records/avatar/CharacterDirectionType.h"
#include "records/avatar/CharacterPartType.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"

namespace brisora {

class CharacterAccSpriteSort : public platform::Behaviour<CharacterAccSpriteSort> {
 public:
  static constexpr const char* ACC_LAYER_NAME = "CHARACTER_ACCESORRY";
  static constexpr const char* BACKGROUND_LAYER_NAME = "CHARACTER_BACKGROUND";
  static constexpr int ACC_EAR_ORDER_VALUE = 1;
  static constexpr int ACC_MOUTH_ORDER_VALUE = 2;
  static constexpr int ACC_EYE_ORDER_VALUE = 3;
  static constexpr int ACC_NECK_ORDER_VALUE = 5;
  static constexpr int ACC_FACE_ORDER_VALUE = 6;
  static constexpr int ACC_HEAD_ORDER_VALUE = 7;

  static int GetOrderValue(CharacterPartType type);

  void Start() override { Render(); }
  void Render();
  void RemapReferences(const platform::CloneMap& map) override { root = map.Map(root.get()); }

  platform::Weak<platform::GameObject> root;  // the rig; null: this object
  CharacterDirectionType directionType = CharacterDirectionType::F;
};

}  // namespace brisora
