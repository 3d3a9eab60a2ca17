#pragma once
// A mini-game's help popup, shown the first time that game starts on this device: game time stands
// still (time scale 0) until the player closes it, and the closing is remembered per game
// ("HasMiniGameTutorial_THREE_SORT"). Leaving the scene with the popup up gives time back without
// marking it seen.

#include <string>

#include "minigames/kit/MiniGameType.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"

namespace brisora {

class InMiniGameTutorialPopup : public platform::Behaviour<InMiniGameTutorialPopup> {
 public:
  MiniGameType miniGameType = MiniGameType::THREE_SORT;  // scene
  platform::Weak<platform::GameObject> popup;            // scene, hidden at first

  static std::string TutorialKey(MiniGameType type);
  bool GetHasTutorial() const;
  void SetHasTutorial(bool has) const;
  bool IsTutorial() const { return isTutorial; }
  void OnTutorial();
  void OffTutorial();

  void Awake() override;
  void OnDestroy() override;

 private:
  bool isTutorial = false;
};

}  // namespace brisora
