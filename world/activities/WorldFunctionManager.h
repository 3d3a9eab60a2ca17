#pragma once
// The hub of the room-wide activities, one per world scene (Instance()): finds the managers
// beneath it at start-up (each may be absent), starts them in order (dance stage, chairs, golden
// goose, garden) and relays joins and leaves to those that take them.

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"

namespace platform {
class App;
}

namespace brisora {

class ChairManager;
class DanceStageManager;
class GardenManager;
class GoldenGooseManager;

class WorldFunctionManager : public platform::Behaviour<WorldFunctionManager> {
 public:
  static WorldFunctionManager* Instance();
  // The managers of `app`'s hub, or null.
  static ChairManager* ChairsOf(platform::App& app);
  static DanceStageManager* StageOf(platform::App& app);

  platform::Weak<DanceStageManager> danceStageMgr;
  platform::Weak<ChairManager> chairMgr;
  platform::Weak<GoldenGooseManager> goldenGooseMgr;
  platform::Weak<GardenManager> gardenMgr;

  void Awake() override;
  void OnDestroy() override;

  void InitWorldFunctionMgr();
  void JoinPlayer(const std::string& _uId);
  void LeavePlayer(const std::string& _uId);
  void LeaveWorld(const std::string& _uId);
  void UpdateWorldFunction() {}
};

}  // namespace brisora
