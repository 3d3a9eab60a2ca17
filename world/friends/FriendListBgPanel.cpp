/*
 * Draws the friend store's list into pooled rows. UpdateFriendPanel hides the rows in use, takes
 * one per friend through TakeRow and lets the row fill itself, then starts a scroll to the top if
 * the list is visible. LeavePlayer updates a matching row in place without a redraw, so the order
 * stays until the next one.
 */
#include "world/friends/FriendListBgPanel.h"

#include "online/stores/FriendManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/ScrollRect.h"
#include "world/friends/FriendListPanel.h"
#include "world/friends/FriendRowPool.h"

namespace brisora {

void FriendListBgPanel::ActivePanel(bool _b) { gameObject()->SetActive(_b); }

void FriendListBgPanel::UpdateFriendPanel() {
  for (const auto& row : curUsingFriendListPanelList)
    if (FriendListPanel* r = row.get()) r->gameObject()->SetActive(false);
  const FriendManager* friends = FriendManager::Instance();
  if (!friends) return;
  int top = 0;
  for (const FriendManager::FriendPtr& f : friends->friendList) {
    FriendListPanel* row = TakeRow();
    if (!row) return;
    row->gameObject()->SetActive(true);
    row->UpdateFriendList(f);
    // Read after the row is filled, because filling sets loginState for a friend whose avatar is
    // in the room. In new rows, A, B, C, D with B and D online become B, D, A, C.
    if (f->loginState) row->transform().SetSiblingIndex(top++);
  }
  if (gameObject()->activeInHierarchy()) scroll_ = StartCoroutine(ScrollToTop());
}

void FriendListBgPanel::LeavePlayer(const std::string& _uid) {
  for (const auto& row : curUsingFriendListPanelList)
    if (FriendListPanel* r = row.get(); r && r->gameObject()->activeSelf()) r->LeavePlayer(_uid);
}

std::vector<FriendListPanel*> FriendListBgPanel::ShownRows() const {
  std::vector<FriendListPanel*> rows;
  const platform::GameObject* content = contentsRectTr.get();
  if (!content) return rows;
  // Goes by child order, as the pool's order doesn't reflect rows moved to the top.
  for (int i = 0; i < content->transform().childCount(); ++i) {
    platform::GameObject* child = content->transform().GetChild(i)->gameObject();
    auto* row = child->GetComponent<FriendListPanel>();
    if (row && child->activeSelf()) rows.push_back(row);
  }
  return rows;
}

FriendListPanel* FriendListBgPanel::TakeRow() {
  return TakePooledRow(curUsingFriendListPanelList, friendListPanel.get(), contentsRectTr.get(), "friendListPanel");
}

platform::Routine FriendListBgPanel::ScrollToTop() {
  // Gives the layout a frame to size the content before the position is set; 1 is the top.
  co_await platform::NextFrame{};
  if (platform::ui::ScrollRect* s = scrollRect.get()) s->set_verticalNormalizedPosition(1);
}

}  // namespace brisora
