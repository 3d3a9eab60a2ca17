/*
 * Redraws the list of incoming requests in full whenever it is shown: the pooled rows are hidden,
 * then the requests in FriendManager claim rows again from the start of the pool.
 */
#include "world/friends/FriendRequestListBgPanel.h"

#include <string>

#include "online/stores/FriendManager.h"
#include "platform/core/GameObject.h"
#include "world/friends/FriendRequestPanel.h"
#include "world/friends/FriendRowPool.h"

namespace brisora {

void FriendRequestListBgPanel::ActivePanel(bool _b) {
  gameObject()->SetActive(_b);
  if (_b) UpdateFriendPanel();
}

bool FriendRequestListBgPanel::IsOpen() const { return gameObject()->activeInHierarchy(); }

void FriendRequestListBgPanel::UpdateFriendPanel() {
  // TakeRow reuses only hidden rows, so rows left showing would be passed over and the pool would
  // grow by needless copies.
  for (const auto& row : curUsingfriendRequestPanelList)
    if (FriendRequestPanel* r = row.get()) r->gameObject()->SetActive(false);
  const FriendManager* friends = FriendManager::Instance();
  if (!friends) return;
  for (const FriendRequestData& request : friends->friendRequestList) {
    FriendRequestPanel* row = TakeRow();
    if (!row) return;
    // Shown before the next TakeRow, which would otherwise return this same row again.
    row->gameObject()->SetActive(true);
    row->UpdateFriendRequest(request);
  }
}

FriendRequestPanel* FriendRequestListBgPanel::TakeRow() {
  return TakePooledRow(curUsingfriendRequestPanelList, friendRequestPanel.get(), contentsRectTr.get(), "friendRequestPanel");
}

}  // namespace brisora
