#pragma once
// The list's rules popup: opened with a game, it shows that game's rules; closed, it hides.

#include <string>

#include "minigames/kit/MiniGameType.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/ui/Label.h"

namespace brisora {

class MiniGameTutorialPopup : public platform::Behaviour<MiniGameTutorialPopup> {
 public:
  platform::Weak<platform::ui::Label> popupIndexImage;  // scene: the rules shown
  std::string threeSortSprite;                          // scene: the rules' text keys
  std::string blockpopSprite;                           // scene

  void Open(int index) { Open(static_cast<MiniGameType>(index)); }
  void Open(MiniGameType miniGameType);
  void Close();
};

}  // namespace brisora
