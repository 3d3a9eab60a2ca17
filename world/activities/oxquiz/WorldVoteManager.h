#pragma once
// The world vote's opening, shared through room property "WorldVoteData": once a second, on the
// master only, a vote not started opens its waiting phase at a random moment (in the first half of
// each 20 s of the network clock, 80 % a second) and a waiting vote enters play 10 s after its
// phase began, timed from the record so that a new master carries on. Every client keeps the
// room's record. The schedule starts with StartWorldVote, or on any client once a started record
// arrives; PLAY has no way out.

#include <string>
#include <vector>

#include "platform/core/Math.h"

#include "platform/core/Routine.h"
#include "platform/core/Weak.h"
#include "platform/rooms/RoomBehaviour.h"
#include "world/activities/oxquiz/WorldVoteData.h"

namespace brisora {

class NPC;
class WorldVoteNPC;

class WorldVoteManager : public platform::rooms::RoomBehaviour<WorldVoteManager> {
 public:
  static constexpr double kWindow = 20, kOpenWithin = 10;
  static constexpr int kOpenChance = 79;  // a draw of 0..99 at most this opens

  // The manager on a new child of `parent`, its three (empty) panels and its host at `hostAt`,
  // the host also added to `npcs` for the NPC manager's set-up.
  static WorldVoteManager* Build(platform::GameObject* parent, platform::Vector2 hostAt,
                                 std::vector<platform::Weak<NPC>>& npcs);

  WorldVoteData worldVoteData;
  platform::Weak<WorldVoteNPC> npc;
  bool startSchedule = false;  // the schedule starts when the manager starts

  void InitWorldVoteMgr() {}
  void StartWorldVote();
  bool isStartedWorldVote() const { return worldVoteData.worldVoteStep != WorldVoteStep::NONE; }
  void WaitWorldVoteGame();
  void PlayWorldVoteGame();
  void SyncWorldVoteData();
  void JoinPlayer(const std::string&) {}
  void LeaveWorld(const std::string&) {}
  void LeavePlayer(const std::string&) {}

  void Start() override;
  void OnRoomPropertiesUpdate(const platform::rooms::PropertyTable& changed) override;

 private:
  platform::Routine ProcessFindObject();
  void Tick();
  void Open(WorldVoteStep step);
  void Take(const platform::rooms::Value& value);
  platform::RoutineHandle schedule_;
};

}  // namespace brisora
