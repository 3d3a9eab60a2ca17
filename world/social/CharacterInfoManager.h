#pragma once
// The character info popup: opens over the world for a player (from the avatar menu, the chat user
// popup or the room's player list), closes by its buttons or when its player leaves (toast
// "popup_velmo_world_left"). The world root starts it (InitCharacterInfoMgr) and relays leaves.
// One per world scene (Instance()).

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"

namespace brisora {

namespace world {
class Character;
}
class CharacterInfoPanel;

class CharacterInfoManager : public platform::Behaviour<CharacterInfoManager> {
 public:
  static CharacterInfoManager* Instance();

  platform::Weak<platform::GameObject> characterInfoCanvas;  // set in the scene
  platform::Weak<CharacterInfoPanel> characterInfoPanel;     // set in the scene
  std::string curUserId;                                     // empty while closed

  void InitCharacterInfoMgr();
  void OpenCharacterInfo(world::Character* _c);
  void CloseCharacterInfo();
  void LeavePlayer(const std::string& _uId);
  bool isOpen() const { return !curUserId.empty(); }

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace brisora
