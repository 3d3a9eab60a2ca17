#pragma once
// Places the avatar of slot `index` (the slot's own record) in "F_Default" and selects it.

#include "studio/objects/StudioObjectSpawner.h"

namespace brisora {

class CharacterImageSpawner : public platform::Behaviour<CharacterImageSpawner, StudioObjectSpawner> {
 public:
  CharacterImageSpawner() = default;
  CharacterImageSpawner(const CharacterImageSpawner&) = delete;
 protected:
  bool SetUp(StudioObject& obj, int index) override;
};

}  // namespace brisora
