#pragma once
// The root of the "World" scene, one per scene (Instance()): finds the avatar registry and the
// camera among its children when created, starts its managers' parts (WorldPart, added by the
// scene's builder) in their order when the scene starts, relays players' arrival, resync and
// departure to them, counts the room's hearts, stamps the play time into the user record every
// kPlayTimeSeconds, and takes the player out of the world (leave button or a held back key, which
// asks first).

#include <string>
#include <utility>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/core/Weak.h"
#include "world/base/WorldPart.h"

namespace platform::rooms {
class NetworkView;
}

namespace brisora {

class CharacterManager;
class CameraManager;

class WorldManager : public platform::Behaviour<WorldManager> {
 public:
  static constexpr float kPlayTimeSeconds = 115;
  static constexpr int kRoomViewId = 1;
  static constexpr const char* kComponent = "WorldManager";
  static constexpr const char* kSettingReviewed = "reviewed";
  static constexpr const char* kSettingReviewCount = "reviewCount";
  static constexpr const char* kSettingTutorialFirst = "WorldTutorialFirst";

  static WorldManager* Instance();

  platform::Weak<CharacterManager> characterMgr;
  platform::Weak<CameraManager> cameraMgr;
  platform::Weak<platform::rooms::NetworkView> roomNetworkView;
  // The room name split at ':'; [1] is the room code padded with '0' to at least 4 characters.
  std::vector<std::string> worldInfo;
  bool leavePlayAd = false;

  // "<hashtag>:<code>:<language>:19" split, the code padded.
  static std::vector<std::string> SplitWorldInfo(const std::string& roomName);

  // Before the scene starts (the builder adds them once the root is on).
  void AddPart(WorldPart part) { parts_.push_back(std::move(part)); }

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

  std::vector<WorldPart> parts_;
  platform::RoutineHandle playTime_;
  bool asking_ = false;
};

}  // namespace brisora
