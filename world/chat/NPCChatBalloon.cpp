/*
 * Turns an NPC's line into a chat record and hands it to the CharChatManager on the same object.
 */
#include "world/chat/NPCChatBalloon.h"

#include "platform/core/GameObject.h"
#include "world/chat/CharChatManager.h"

namespace brisora {

NPCChatBalloon& NPCChatBalloon::On(platform::GameObject& npc, float headHeight) {
  // An existing view keeps its height, whatever is passed.
  if (auto* view = npc.GetComponent<NPCChatBalloon>()) return *view;
  auto* view = npc.AddComponent<NPCChatBalloon>();
  view->headHeight = headHeight;
  return *view;
}

void NPCChatBalloon::ShowChatBalloon(const NPCLine& line) {
  // Without this, a field left by the previous line could carry over into this one.
  record_.Clear();
  record_.senderNick = line.senderNick;
  record_.chat = line.chat;
  record_.isBalloon = true;
  record_.chatType = ChatType::NPC;
  CharChatManager::On(*gameObject(), headHeight).ShowChatBalloon(record_);
}

}  // namespace brisora
