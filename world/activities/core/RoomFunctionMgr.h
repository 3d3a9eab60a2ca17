#pragma once
// What the activity hub needs of a room-wide manager that lives above the hub's folder (quiz menu,
// OX-quiz invitation, find-the-hidden-object game): its place in the hub's order, its start with
// the hub, and the join and leave relays it takes. A component implements it next to its own base;
// the hub finds it beneath itself at start-up.

#include <string>

namespace brisora {

class WorldFunctionManager;

class RoomFunctionMgr {
 public:
  enum class Slot { QUIZ, OX_INVITE, FIND_OBJECT };

  virtual ~RoomFunctionMgr() = default;
  virtual Slot roomFunctionSlot() const = 0;
  virtual void InitFromHub(WorldFunctionManager& hub) = 0;
  virtual void JoinPlayer(const std::string& _uId) {}
  virtual void LeavePlayer(const std::string& _uId) {}
};

}  // namespace brisora
