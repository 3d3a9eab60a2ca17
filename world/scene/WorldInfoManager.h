#pragma once
// Owns the room information box and the room's player list window: refreshes both whenever the
// world root asks (at start and on every join and leave) and when the portrait renderer finished
// while the window is open; opens and closes the window. A slot tap goes to `openCharacterInfo`.

#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"

namespace brisora {
namespace world {
class Character;
}
class WorldInfoPanel;
class WorldUserInfoPanel;

class WorldInfoManager : public platform::Behaviour<WorldInfoManager> {
 public:
  platform::Weak<WorldInfoPanel> worldInfoPanel;
  platform::Weak<WorldUserInfoPanel> worldUserInfoPanel;
  std::function<void(world::Character&)> openCharacterInfo;

  void InitWorldInfoMgr();
  void UpdateWorldInfo();
  void OnClickedOpenWorldUserInfoPanel();
  void OnClickedCloseWorldInfoPanel();
};

}  // namespace brisora
