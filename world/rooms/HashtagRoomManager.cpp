/*
 * Routes the clicks of the room-change windows to the sub-managers and passes joins on to
 * RoomNetworkManager. InitHashtagRoomMgr finds and starts the sub-managers first, then prepares
 * the list window, which must already be set in hashtagPanel to take part. A join starts in
 * TryToJoinHashTagRoom, which either joins directly or waits for the choice panel's callback.
 * Sub-managers and the list window are held weakly and tested before each use, so a missing one
 * makes its step do nothing.
 */
#include "world/rooms/HashtagRoomManager.h"

#include "app/analytics/AnalyticsManager.h"
#include "online/rooms/RoomNetworkManager.h"
#include "platform/core/GameObject.h"
#include "world/rooms/CodeHashtagRoomManager.h"
#include "world/rooms/HashtagPanel.h"
#include "world/rooms/HashtagRoomJoinSelectManager.h"
#include "world/rooms/MakeHashtagRoomManager.h"
#include "world/rooms/RoomSounds.h"
#include "world/rooms/SearchHashtagRoomManager.h"

namespace brisora {

void HashtagRoomManager::InitHashtagRoomMgr() {
  StartSubManagers();
  if (HashtagPanel* panel = hashtagPanel.get()) {
    panel->InitHashtagPanel(*this);
    panel->Close();
    panel->UpdateHashtag();
  }
  isInit = true;
}

void HashtagRoomManager::StartSubManagers() {
  // All four lookups come before the first Init call, so a sub-manager can already reach its
  // siblings through the hub while it starts.
  makeHashtagRoomMgr = gameObject()->GetComponentInChildren<MakeHashtagRoomManager>(true);
  codeHashtagRoomMgr = gameObject()->GetComponentInChildren<CodeHashtagRoomManager>(true);
  joinSelectMgr = gameObject()->GetComponentInChildren<HashtagRoomJoinSelectManager>(true);
  searchMgr = gameObject()->GetComponentInChildren<SearchHashtagRoomManager>(true);
  if (auto* m = makeHashtagRoomMgr.get()) m->InitMakeHashtagRoomMgr(*this);
  if (auto* m = codeHashtagRoomMgr.get()) m->InitCodeHashtagRoomMgr(*this);
  if (auto* m = joinSelectMgr.get()) m->InitJoinSelectMgr(*this);
  if (auto* m = searchMgr.get()) m->InitSearchMgr(*this);
}

void HashtagRoomManager::OnClickedHashtagRoomList() {
  if (HashtagPanel* panel = hashtagPanel.get()) panel->Open();
  // Hides a form left open from an earlier visit; the code panel gets its close call for the same
  // reason, before the list is refreshed last.
  if (auto* m = makeHashtagRoomMgr.get()) m->CloseForm();
  if (auto* m = codeHashtagRoomMgr.get()) m->OnClickedCloseCodeHashtagRoomPane();
  if (auto* m = searchMgr.get()) m->InitSearchMgr(*this);
  if (HashtagPanel* panel = hashtagPanel.get()) panel->UpdateHashtag();
}

void HashtagRoomManager::OnClickedCloseHashtagRoomList() {
  RoomSounds::WorldPopUp();
  if (HashtagPanel* panel = hashtagPanel.get()) panel->Close();
}

void HashtagRoomManager::OnClickedMakeHashtagRoom() {
  RoomSounds::WorldPopUp();
  OpenMakeRoom();
}

void HashtagRoomManager::OpenMakeRoom() {
  if (auto* m = makeHashtagRoomMgr.get()) m->OpenForm();
}

void HashtagRoomManager::OpenCodePanel(std::shared_ptr<WorldData> world) {
  if (auto* m = codeHashtagRoomMgr.get()) m->OpenCodePanel(std::move(world));
}

void HashtagRoomManager::TryToJoinHashTagRoom(std::shared_ptr<WorldData> world) {
  if (!world) return;
  // This compares the text of the hashtag: "BRISORA_WORLD_IDX" joins at once, while a world such
  // as "cats" opens the choice.
  if (world->Hashtag == kMainWorld) {
    JoinQuickHashtagRoom(world);
    return;
  }
  HashtagRoomJoinSelectManager* select = joinSelectMgr.get();
  if (!select) return;
  // The callback holds its own share of the world, so the record survives until the player picks,
  // even if the caller lets go of it.
  select->Open(world, [this, world](RoomType type) {
    if (type == RoomType::HASHTAG_QUICK) {
      // Only a quick pick is logged here; the main world's direct join and the code route do not
      // pass this line.
      if (AnalyticsManager* a = AnalyticsManager::Instance()) a->EventLog("world_channel_change", "hashtag_name", world->Hashtag);
      JoinQuickHashtagRoom(world);
    } else if (type == RoomType::HASHTAG_CODE) {
      // The code route goes through the list window, so without that window the pick has no
      // effect.
      if (HashtagPanel* panel = hashtagPanel.get()) panel->OpenCodePanel(world);
    }
  });
}

void HashtagRoomManager::JoinQuickHashtagRoom(std::shared_ptr<WorldData> world) {
  RoomNetworkManager::Instance().JoinQuickHashtagRoom(std::move(world), false);
}

void HashtagRoomManager::JoinCodeHashtagRoom(std::shared_ptr<WorldData> world, const std::string& code) {
  RoomNetworkManager::Instance().JoinCodeHashtagRoom(std::move(world), code);
}

}  // namespace brisora
