/*
 * One coroutine drives the patrol: it hands the move manager a point, sleeps until the end
 * callback raises `arrived_`, then advances the index, speaks and pauses.
 */
#include "world/npc/NPCPathWalker.h"

#include "world/npc/NPC.h"
#include "world/npc/NPCChatManager.h"
#include "world/npc/NPCMoveManager.h"

namespace brisora {

void NPCPathWalker::Start() { StartCoroutine(Walk()); }

platform::Routine NPCPathWalker::Walk() {
  co_await platform::WaitUntil([this] { return !npc || npc->moveMgr; });
  const platform::WaitForSeconds pause(pauseSeconds);
  while (npc && !points.empty()) {
    const platform::Vector2 to = points[next_];
    // Lowered before the call, so that an end reported from inside MoveToVec still counts.
    arrived_ = false;
    npc->moveMgr->MoveToVec(to.x, to.y, [this] { arrived_ = true; });
    co_await platform::WaitUntil([this] { return arrived_ || !npc || !npc->moveMgr; });
    if (!npc || !npc->moveMgr) break;
    ++stops_;
    // With 3 points the index runs 0, 1, 2, 0.
    next_ = (next_ + 1) % points.size();
    if (!lines.empty())
      if (NPCChatManager* chat = npc->chatMgr.get()) chat->AddChat(lines[line_++ % lines.size()]);
    co_await pause;
  }
}

}  // namespace brisora
