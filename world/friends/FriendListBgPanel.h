#pragma once
// The friend list of the friend screen: pooled rows (never destroyed while the screen lives) made
// from a template under the scroll content. A redraw fills one row per friend in list order and
// moves online friends to the top, in list order; a shown list then scrolls to its top.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/core/Weak.h"

namespace platform::ui {
class ScrollRect;
}

namespace brisora {

class FriendListPanel;

class FriendListBgPanel : public platform::Behaviour<FriendListBgPanel> {
 public:
  platform::Weak<FriendListPanel> friendListPanel;  // row template
  std::vector<platform::Weak<FriendListPanel>> curUsingFriendListPanelList;
  platform::Weak<platform::GameObject> contentsRectTr;
  platform::Weak<platform::ui::ScrollRect> scrollRect;

  void ActivePanel(bool _b);
  void UpdateFriendPanel();
  void LeavePlayer(const std::string& _uid);
  // The shown rows, top first.
  std::vector<FriendListPanel*> ShownRows() const;

 private:
  FriendListPanel* TakeRow();
  platform::Routine ScrollToTop();
  platform::RoutineHandle scroll_;
};

}  // namespace brisora
