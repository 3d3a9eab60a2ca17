#pragma once
// The world's portraits of the players in the room, kept by user id: each arrival is queued once
// (arrivals before InitDisplayCharacterMgr wait for it) and rendered through the one DisplayCharacter,
// oldest first and one at a time (a render spans two frames; an idle queue costs nothing). A player
// who leaves while queued is never rendered; a leave frees its entry (the own one excepted), which
// the next arrival reuses. Entries live as long as the scene, so pointers to them stay valid.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "platform/core/Weak.h"
#include "world/portrait/UserDisplayProfile.h"

namespace brisora {

class DisplayCharacter;

class DisplayCharacterManager : public platform::Behaviour<DisplayCharacterManager> {
 public:
  static DisplayCharacterManager* Instance();

  platform::Weak<DisplayCharacter> displayCharacter;
  platform::Vector2 startDisplayCharacterPos{};
  std::vector<std::unique_ptr<UserDisplayProfile>> userDisplayProfileList;
  std::vector<std::string> needToRenderUIdList;
  platform::RoutineHandle renderCor;
  // The queue ran empty (the room's player list refreshes when it is open).
  platform::Event<> OnRenderDone;

  void Awake() override;
  void OnDestroy() override;

  // Builds the renderer under this object when the scene gave none, and turns it to the front.
  void InitDisplayCharacterMgr();
  void JoinPlayer(const std::string& _uId) { AddDisplayCharacterRender(_uId); }
  // Queues a player not queued yet and starts the render routine once the renderer is ready.
  void AddDisplayCharacterRender(const std::string& _uId);
  // Queues every registered avatar that has no entry yet.
  void CheckDisplayCharacter();
  // The entry of that player (free entries skipped), or null.
  UserDisplayProfile* GetUserDisplayProfile(const std::string& _uId);
  // The first free entry, or a new one.
  UserDisplayProfile& GetUserDisplayProfile();
  void LeavePlayer(const std::string& _uId);
  bool IsQueued(const std::string& uId) const;

 private:
  void StartRendering();
  platform::Routine ProcessAddDisplayChar();
  void SetRendererShown(bool shown);
  void FreeEntry(UserDisplayProfile& entry);
  void Dequeue(const std::string& uId);
  bool isInstance_ = false;
  bool ready_ = false;
};

}  // namespace brisora
