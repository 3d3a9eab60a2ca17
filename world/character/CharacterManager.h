#pragma once
// The registry of the room's avatars by user id (one each, the own one included) and the own
// avatar; one per world scene (Instance()). It creates the own avatar through the room network
// and tells the world root about joins and the own avatar through its events, which the scene
// subscribes to (the registry never reaches up to it).

#include <map>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Weak.h"
#include "world/character/Character.h"

namespace brisora {

class WorldLayout;

class CharacterManager : public platform::Behaviour<CharacterManager> {
 public:
  static CharacterManager* Instance();

  std::map<std::string, platform::Weak<world::Character>> characterDic;
  platform::Weak<world::Character> myCharacter;
  // The scene's ground (the main world's when unset), where the own avatar arrives.
  const WorldLayout* layout = nullptr;

  // A registered avatar's user id, after it was added (the world root relays it).
  platform::Event<const std::string&> OnJoinPlayer;
  // The own avatar was created (the camera follows its cameraTargetTr).
  platform::Event<world::Character&> OnCreateMyCharacter;
  // The own avatar accepted a walk to this point (the destination marker shows there).
  platform::Event<platform::Vector2> OnShowDestination;
  // An avatar arrived at the end of its walk (the marker hides for the own one).
  platform::Event<world::Character&> OnArrive;

  void Awake() override;
  void OnDestroy() override;

  // The world's start: the own avatar arrives at its arrival point.
  void InitCharacterMgr();
  // Creates the own avatar from the "Character" prefab at (0, 0, 0), placed where the player's
  // published position says; null outside a room.
  world::Character* CreateCharacter();
  // Where the player of actor number `actor` arrives: spread around the layout's spawn so that
  // players entering together stand apart (the spawn itself when the spot is not walkable).
  platform::Vector2 ArrivalPoint(int actor) const;
  // Registers `c` under its user id; false (and nothing relayed) when the id is empty or taken.
  bool JoinPlayer(world::Character& c);
  void JoinPlayer(const std::string& uId);
  void SyncPlayer(const std::string& uId);
  world::Character* GetCharacter(const std::string& uId) const;
  void UpdateWorld();
  void LeavePlayer(const std::string& uId);
  // Drops the entry of `c` if it is the one registered (its object is going).
  void Forget(const world::Character& c);
  void PlayEmoticon(const std::string& name);
};

}  // namespace brisora
