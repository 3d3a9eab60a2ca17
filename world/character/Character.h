#pragma once
// A player's avatar in the world, created through the room network on every client of the room
// (late joiners included) from the prefab of CharacterPrefab. On creation it reads its owner's
// player properties (WorldCharInfo, HeartCount, CharPosX/Y), dresses its rig, starts its
// sub-managers and registers in CharacterManager; it leaves the registry when it is destroyed
// (with its owner's departure). Commands go through DoBehaviour: movement first, then the
// activities (a hook the activity layer sets), then animation.

#include <functional>
#include <string>

#include "records/online/WorldCharInfo.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"
#include "platform/rooms/NetworkInstantiateTarget.h"
#include "world/character/CharStartAnim.h"
#include "world/character/WorldCharState.h"
#include "world/character/WorldCharacterDirection.h"

namespace platform {
class Transform;
}
namespace platform::rooms {
class NetworkView;
class Player;
}  // namespace platform::rooms

namespace brisora {
class CharBehaviour;
class CharMoveManager;
class CharAnimManager;
class CharNoteIconManager;
class CharacterDirection;
}  // namespace brisora

namespace brisora::world {

class Character : public platform::Behaviour<Character>, public platform::rooms::NetworkInstantiateTarget {
 public:
  static constexpr const char* kPrefab = "Character";

  platform::Transform* tr = nullptr;
  int playerActor = 0;  // the owner's actor number
  platform::Weak<CharMoveManager> charMoveMgr;
  platform::Weak<CharAnimManager> charAnimMgr;
  platform::Weak<CharNoteIconManager> noteIconMgr;
  platform::Weak<CharacterDirection> characterDirection;  // the two-view rig
  bool isBlacked = false;
  // Anchors, children of the avatar (set by the prefab).
  platform::Weak<platform::GameObject> cameraTargetTr, centerTargetTr, profileInfoTr, profileMenuTr, AboveTr;
  WorldCharState worldCharState = WorldCharState::NORMAL;
  CharStartAnim charAnim_S_Heart;
  CharStartAnim charAnim;
  // Set by the avatar's activity manager (a component of this object, gone with it).
  std::function<void(const CharBehaviour&)> activityBehaviour;

  const WorldCharInfo& worldCharInfo() const { return _worldCharInfo; }
  void set_worldCharInfo(const WorldCharInfo& info) { _worldCharInfo = info; }
  const std::string& userId() const { return _worldCharInfo.userId; }
  // The owner while it is in the room, else null.
  platform::rooms::Player* player() const;
  platform::rooms::NetworkView* view() const;
  // This client owns the avatar.
  bool IsMine() const;
  // True when `senderActor` (a remote call's server stamp) is the owner.
  bool IsOwner(int senderActor) const { return senderActor != 0 && senderActor == playerActor; }

  void Awake() override;
  void OnDestroy() override;
  void OnNetworkInstantiate(const platform::rooms::InstantiateInfo& info) override;

  void DoBehaviour(const CharBehaviour& cB);
  // Plays the table row of that name (nothing when there is none); PlayEmoticon as an emoticon.
  void PlayAnim(const std::string& name);
  void PlayEmoticon(const std::string& name);
  void JoinPlayer(const std::string& uId);
  void SyncPlayer(const std::string& uId);
  void UpdateWorld() {}

  WorldCharacterDirection GetWorldCharDirection() const;
  void SetDirection(WorldCharacterDirection dir);
  void SetCharacterState(WorldCharState s) { worldCharState = s; }
  WorldCharState GetWorldCharState() const { return worldCharState; }

 private:
  void FindManagers();
  void ReadOwnerProperties(const platform::rooms::Player& owner);
  void StartManagers();
  void PlayNamed(const std::string& name, bool emoticon);

  WorldCharInfo _worldCharInfo;
};

}  // namespace brisora::world
