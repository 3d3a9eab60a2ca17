#pragma once
// The root of the "World" scene, one per scene (Instance()): finds its managers among its children
// when created, starts them in a fixed order when the scene starts, relays players' arrival,
// resync and departure to the managers that keep per-player state, counts the room's hearts,
// stamps the play time into the user record every kPlayTimeSeconds, and takes the player out of
// the world (leave button or a held back key, which asks first).

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/core/Weak.h"

namespace platform::rooms {
class NetworkView;
}

namespace brisora {

class WorldRoomPropertyManager;
class WorldFriendManager;
class ChatManager;
class CharacterManager;
class CameraManager;
class CharacterInfoManager;
class PlayerManager;
class DestinationPointerManager;
class EmoticonManager;
class WorldInfoManager;
class DisplayCharacterManager;
class NPCManager;
class ApprochInteractManager;
class InventoryManager;
class WorldFunctionManager;
class HashtagRoomManager;
class HeartAdManager;
class CharCanvasManager;
class PresetManager;
namespace world {
class TutorialManager;
}

class WorldManager : public platform::Behaviour<WorldManager> {
 public:
  static constexpr float kPlayTimeSeconds = 115;
  static constexpr int kRoomViewId = 1;
  static constexpr const char* kComponent = "WorldManager";
  static constexpr const char* kSettingReviewed = "reviewed";
  static constexpr const char* kSettingReviewCount = "reviewCount";
  static constexpr const char* kSettingTutorialFirst = "WorldTutorialFirst";

  static WorldManager* Instance();

  platform::Weak<WorldRoomPropertyManager> propertyMgr;
  platform::Weak<WorldFriendManager> friendMgr;
  platform::Weak<ChatManager> chatMgr;
  platform::Weak<CharacterManager> characterMgr;
  platform::Weak<CameraManager> cameraMgr;
  platform::Weak<CharacterInfoManager> characterInfoMgr;
  platform::Weak<PlayerManager> playerMgr;
  platform::Weak<DestinationPointerManager> destinationPointerMgr;
  platform::Weak<EmoticonManager> emoticonMgr;
  platform::Weak<WorldInfoManager> worldInfoMgr;
  platform::Weak<DisplayCharacterManager> displaycharacterMgr;
  platform::Weak<NPCManager> npcMgr;
  platform::Weak<ApprochInteractManager> approchInteractMgr;
  platform::Weak<InventoryManager> inventoryMgr;
  platform::Weak<WorldFunctionManager> worldFunctionMgr;
  platform::Weak<HashtagRoomManager> hashtagRoomMgr;
  platform::Weak<HeartAdManager> heartAdMgr;
  platform::Weak<CharCanvasManager> charCanvasMgr;
  platform::Weak<world::TutorialManager> tutorialMgr;
  platform::Weak<platform::rooms::NetworkView> roomNetworkView;
  platform::Weak<PresetManager> presetMgr;
  // The room name split at ':'; [1] is the room code padded with '0' to at least 4 characters.
  std::vector<std::string> worldInfo;
  bool leavePlayAd = false;

  // "<hashtag>:<code>:<language>:19" split, the code padded.
  static std::vector<std::string> SplitWorldInfo(const std::string& roomName);

  virtual void InitWorldMgr();
  virtual void OnClickedLeaveWorld();
  virtual void UpdateWorld();
  virtual void JoinPlayer(const std::string& _uId);
  virtual void SyncPlayer(const std::string& _uId);
  virtual void LeavePlayer(const std::string& _uId);
  void LeaveWorld(const std::string& _uId);
  // A heart for the room: one atomic increment of the world's count by the giver, and
  // "RPCAddHeart" to every client (the giver too) for its shown count.
  void AddHeart();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void FindManagers();
  void ListenToRoom();
  void CountEntry();
  void StartManagers();
  void AfterManagers();
  void OnRoomHeart();
  void AskGoBack();
  platform::Routine PlayTime();

  platform::RoutineHandle playTime_;
  bool asking_ = false;
};

}  // namespace brisora
