#pragma once
// Draws one avatar's two-view rig, keeps its facing and plays rows of the animation table. The
// owner's copy chooses (commands, idle auto-play every 8 s) and sends "PRCPlayAnim" to the others;
// every copy blinks every 2 to 5 s and swaps face and hand pictures while a row plays. A newcomer
// is told the animation showing ("RPCForceUpdatePlayAnim"), and a resync asker the looping pose of
// an avatar that is not NORMAL. Remote calls are obeyed only from the avatar's owner.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "records/avatar/CharacterData.h"
#include "records/avatar/WorldAnimData.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "platform/core/Weak.h"
#include "world/character/WorldCharacterDirection.h"

namespace platform::anim {
class Animator;
}
namespace platform::render {
class Sprite;
}
namespace platform::rooms {
class NetworkView;
struct RemoteCall;
}  // namespace platform::rooms

namespace brisora {
namespace world {
class Character;
}
class CharBehaviour;
class CharacterDirection;

class CharAnimManager : public platform::Behaviour<CharAnimManager> {
 public:
  static constexpr const char* kComponent = "CharAnimManager";
  static constexpr int kBlinkEye = 610017;
  static constexpr float kAutoPlayDelay = 8.0f;
  static constexpr float kAutoPlayCheck = 2.0f;
  static constexpr float kBlinkTime = 0.15f;
  static constexpr platform::Vector3 LEFT_DIR{1, 1, 1};
  static constexpr platform::Vector3 RIGHT_DIR{-1, 1, 1};

  platform::Weak<world::Character> character;
  platform::Weak<platform::rooms::NetworkView> roomNetworkView;
  platform::Weak<platform::GameObject> animTr;  // the body: its x scale mirrors the side view
  WorldCharacterDirection curWorldCharacterDirection = WorldCharacterDirection::F;
  platform::Weak<CharacterDirection> characterDirection;
  platform::Weak<platform::anim::Animator> animator;
  const std::vector<const WorldAnimData*>* autoPlayAnimList = nullptr;
  bool isPlayingAnim = false;
  bool isPlayingTempSource = false;
  CharacterData curCharData;
  float autoPlayTimer = kAutoPlayDelay;
  const WorldAnimData* curAnimData = nullptr;
  platform::RoutineHandle tempResourceCor;

  void InitCharAnimMgr(world::Character& c);
  void DoBehaviour(const CharBehaviour& cB);
  void PlayAnim(const WorldAnimData& data);
  // Nothing when the table has no row of that name.
  void PlayAnim(const std::string& name);
  void MoveDirection(WorldCharacterDirection dir);
  WorldCharacterDirection GetWorldCharDirection() const { return curWorldCharacterDirection; }
  void SetCharData(const CharacterData& d);
  void JoinPlayer(const std::string& uId);
  void SyncPlayer(const std::string& uId);

 private:
  bool Mine() const;
  void Send(const WorldAnimData& data);
  void SetBodyScale(const platform::Vector3& s);
  void ShowView(bool side);
  float StateLength() const;
  static void TraceStart(const std::string& uid, const std::string& name);
  void RestoreResources(const WorldAnimData& data);
  // Eye pictures of both views, looked up once per outfit so that blinking allocates nothing.
  void KeepEyes();
  void ShowEyes(const std::array<std::vector<std::shared_ptr<platform::render::Sprite>>, 2>& pairs, bool shownOnly);
  void BindCalls();
  platform::Routine Guard();
  platform::Routine Blink();
  platform::Routine AutoPlay();
  platform::Routine TempResource(const WorldAnimData* data);
  void OnRemotePlay(const platform::rooms::RemoteCall& call, const std::string& name);
  void OnRequestSync(const platform::rooms::RemoteCall& call, const std::string& uId);

  std::array<std::vector<std::shared_ptr<platform::render::Sprite>>, 2> blinkEyes_, openEyes_;  // front, side
};

}  // namespace brisora
