#pragma once
// The customisation avatar's two rigs, which every hair dye changes together.

#include <array>

namespace brisora {

namespace CharacterCody {
class Character;
}

class HairRigs {
 public:
  // Front then side; empty outside the customisation scene.
  static std::array<CharacterCody::Character*, 2> Both();
  static CharacterCody::Character* Front() { return Both()[0]; }
};

}  // namespace brisora
