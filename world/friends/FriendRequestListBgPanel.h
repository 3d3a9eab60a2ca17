#pragma once
// The incoming requests of the friend screen: pooled rows made from a template under the content,
// one per request of FriendManager in order; showing the list redraws it.

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Weak.h"

namespace brisora {

class FriendRequestPanel;

class FriendRequestListBgPanel : public platform::Behaviour<FriendRequestListBgPanel> {
 public:
  platform::Weak<FriendRequestPanel> friendRequestPanel;  // row template
  std::vector<platform::Weak<FriendRequestPanel>> curUsingfriendRequestPanelList;
  platform::Weak<platform::GameObject> contentsRectTr;

  void ActivePanel(bool _b);
  void UpdateFriendPanel();
  bool IsOpen() const;

 private:
  FriendRequestPanel* TakeRow();
};

}  // namespace brisora
