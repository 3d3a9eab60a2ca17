#pragma once
// The dance stage, one per world scene: the room property "mainDancerId" names the main dancer
// (claimed by compare-and-set; never written counts as free, expected absent). The main dancer's
// client sends each chosen animation ("RPCFollowDance") to the owners of the avatars on the floor;
// a client obeys it only from the current main dancer. The master clears a departed or absent
// dancer (also one the departed master left behind). Every client traces "dancer <uid>" when the stage gets a main dancer.

#include <string>

#include "platform/core/Weak.h"
#include "platform/rooms/RoomBehaviour.h"
#include "world/activities/core/CharStartFunction.h"
#include "world/activities/core/RoomFunctionMgr.h"
#include "world/activities/dance/DanceStageFunctionData.h"

namespace brisora {

class DanceStage;
class DanceStageInteraction;
class WorldRoomPropertyManager;

class DanceStageManager : public platform::rooms::RoomBehaviour<DanceStageManager>, public RoomFunctionMgr {
 public:
  static constexpr const char* kComponent = "DanceStageManager";
  static constexpr const char* kKey = "mainDancerId";
  static constexpr int kViewId = 21;  // the scene view of the stage

  platform::Weak<platform::GameObject> mainDanceStage;  // the main stage's position
  platform::Weak<DanceStageInteraction> interaction;    // the main stage's spot
  std::string mainDancerId;
  platform::Weak<platform::GameObject> highLightObj;
  platform::Weak<DanceStage> danceStage;
  DanceStageFunctionData functionData;
  CharStartFunction charStartFunction;

  Slot roomFunctionSlot() const override { return Slot::DANCE_STAGE; }
  void AttachToHub(WorldFunctionManager& hub) override;
  void InitFromHub(WorldFunctionManager&) override { InitDanceStageMgr(); }

  void InitDanceStageMgr();
  void TryToBeMainCharacter(const std::string& _uId);
  void LeaveMainDancer();
  void BeMainDancer();
  void PlayDance(const std::string& animTrigger);
  void RPCFollowDance(const std::string& animTrigger);
  void JoinPlayer(const std::string& _uId) override;
  void LeavePlayer(const std::string& _uId) override;
  void LeaveWorld(const std::string& _uId);
  bool IsLocalMainDancer() const;
  // The current App's stage takes the emoticon `trigger` as its dance when this client is the main
  // dancer (true); else false and the emoticon plays as usual.
  static bool DanceAsLocalMainDancer(const std::string& trigger);

  void OnRoomPropertiesUpdate(const platform::rooms::PropertyTable& changed) override;
  void OnMasterClientSwitched(const platform::rooms::Player& newMaster) override;

 private:
  WorldRoomPropertyManager& Props();
  const std::string& LocalUserId() const;
  void Write(const std::string& value);
  void ShowHighlight(bool show);
  void EndLocalDance();
  void BindCalls();
};

}  // namespace brisora
