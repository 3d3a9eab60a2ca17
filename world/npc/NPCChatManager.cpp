/*
 * Routes lines to a balloon: AddChat fills the shared record, and ShowChatBalloon prefers a live
 * outside view, falling back to the balloon that InitChat built.
 */
#include "world/npc/NPCChatManager.h"

#include "platform/core/App.h"
#include "platform/core/GameObject.h"
#include "world/npc/NPC.h"
#include "world/npc/NPCBalloon.h"

namespace brisora {

void NPCChatManager::InitChat(NPC& owner) {
  npc = &owner;
  // A repeated call updates the NPC but keeps the existing balloon.
  if (chatBallonPanel) return;
  platform::GameObject* anchor = owner.profileInfoTr ? owner.profileInfoTr.get() : owner.gameObject();
  chatBallonPanel = NPCBalloon::Build(nullptr, anchor);
}

void NPCChatManager::AddChat(const std::string& text) {
  _cData.Clear();
  if (const NPC* n = npc.get()) _cData.senderNick = n->npcName;
  _cData.chat = text;
  _cData.isBalloon = true;
  ShowChatBalloon(_cData);
}

void NPCChatManager::ShowChatBalloon(const NPCLine& line) {
  if (auto* view = dynamic_cast<NPCBalloonView*>(view_.get())) view->ShowChatBalloon(line);
  else if (NPCBalloon* balloon = chatBallonPanel.get()) balloon->ShowChatBalloon(line);
}

void NPCChatManager::OnDestroy() {
  // The balloon was built without a parent, so destroying the NPC's object would not take it
  // along.
  if (NPCBalloon* balloon = chatBallonPanel.get()) platform::Destroy(balloon->gameObject());
}

}  // namespace brisora
