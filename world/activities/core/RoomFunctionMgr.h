#pragma once
// What the activity hub needs of a room-wide manager (dance stage, chairs, quiz menu, OX-quiz
// invitation, golden goose, garden, find-the-hidden-object game): its slot, which is also its place
// in the hub's start order, its start with the hub, and the join and leave relays it takes. A
// component implements it next to its own base; the hub finds it beneath itself at start-up, and a
// manager the hub keeps a typed handle to fills that handle in AttachToHub.

#include <string>

namespace brisora {

class WorldFunctionManager;

class RoomFunctionMgr {
 public:
  enum class Slot { DANCE_STAGE, CHAIR, QUIZ, OX_INVITE, GOLDEN_GOOSE, GARDEN, FIND_OBJECT };
  static constexpr int kSlotCount = 7;

  virtual ~RoomFunctionMgr() = default;
  virtual Slot roomFunctionSlot() const = 0;
  virtual void AttachToHub(WorldFunctionManager& hub) {}
  virtual void InitFromHub(WorldFunctionManager& hub) = 0;
  virtual void JoinPlayer(const std::string& _uId) {}
  virtual void LeavePlayer(const std::string& _uId) {}
};

}  // namespace brisora
