#pragma once
// The friend screen of the world: the tabs (friend list, incoming requests), the two lists and the
// tabs' red dots. Built hidden; ActivePanel(true) opens it on the friend list, scaling the window
// up in 0.25 s; closing scales it down and then hides it. Opening a tab hides that tab's dot and
// raises its event. Driven by WorldFriendManager, which also answers its events.

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Weak.h"
#include "world/friends/FriendCategory.h"

namespace brisora {

class FriendCategoryBtn;
class FriendListBgPanel;
class FriendRequestListBgPanel;
class RedDot;

class FriendCanvas : public platform::Behaviour<FriendCanvas> {
 public:
  static constexpr float kScaleSeconds = 0.25f;

  std::vector<platform::Weak<FriendCategoryBtn>> categoryBtns;  // found by InitCanvas
  platform::Weak<RedDot> friendListRedDot, requestRedDot;
  platform::Weak<platform::GameObject> bgTr;  // the window that scales in and out
  platform::Weak<FriendListBgPanel> listBgPanel;
  platform::Weak<FriendRequestListBgPanel> requestListBgPanel;
  platform::Event<> friendListOpenListener;
  platform::Event<> friendRequestOpenListener;

  void InitCanvas();
  void ActivePanel(bool _b);
  void ChangeCategory(FriendCategory category);
  void OnClickedCategory(int category) { ChangeCategory(static_cast<FriendCategory>(category)); }
  void LeavePlayer(const std::string& _uid);
  bool IsOpen() const;
  bool IsRequestListOpen() const;
  bool AnyRedDot() const;
  FriendCategory category() const { return cur_; }
  // The tab labels follow the friend count.
  void PaintCategories(FriendCategory chosen);

 private:
  void HideLists();
  FriendCategory cur_ = FriendCategory::LIST;
};

}  // namespace brisora
