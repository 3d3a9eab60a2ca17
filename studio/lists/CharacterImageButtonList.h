#pragma once
// The avatar list: one button per avatar slot, showing the slot's portrait.

#include <vector>

#include "studio/lists/CharacterImageButton.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"

namespace brisora {

class CharacterImageButtonList : public platform::Behaviour<CharacterImageButtonList> {
 public:
  CharacterImageButtonList() = default;
  CharacterImageButtonList(const CharacterImageButtonList&) = delete;

  std::vector<platform::Weak<CharacterImageButton>> characterImageButtonPool;  // scene

  void Init();
};

}  // namespace brisora
