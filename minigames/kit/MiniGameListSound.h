#pragma once
// The list's music: the lobby music when the list starts (music already playing goes on).

#include "platform/core/Behaviour.h"

namespace brisora {

class MiniGameListSound : public platform::Behaviour<MiniGameListSound> {
 public:
  void Start() override;
};

}  // namespace brisora
