#pragma once
// Stand-in for the world chat: the world root finds and starts it in its place among the managers; until
// the real manager comes it keeps only whether it was started, and its relays do nothing.

#include <string>

#include "world/scene/WorldStandIn.h"

namespace brisora {

class ChatManager : public platform::Behaviour<ChatManager, WorldStandIn> {
 public:
  void InitChatMgr() { MarkStarted(); }
  void LeavePlayer(const std::string& _uId) {}
};

}  // namespace brisora
