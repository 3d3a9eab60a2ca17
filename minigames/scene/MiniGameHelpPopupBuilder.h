#pragma once
// A mini-game's first-start help: the popup "helpPopup" on its own canvas above the game, with the
// game's title, its help text and the close button "helpCloseButton", held by an
// InMiniGameTutorialPopup on `host` (which stops game time while it is up).

#include <string_view>

#include "minigames/kit/MiniGameType.h"

namespace platform {
class GameObject;
}

namespace brisora {

class InMiniGameTutorialPopup;

class MiniGameHelpPopupBuilder {
 public:
  static InMiniGameTutorialPopup* Build(platform::GameObject* host, MiniGameType type, std::string_view titleKey,
                                        std::string_view textKey);
};

}  // namespace brisora
