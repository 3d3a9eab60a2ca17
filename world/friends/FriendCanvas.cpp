/*
 * Switches the friend screen between its two lists and animates its window open and shut.
 * InitCanvas must run first, as it collects the tabs that PaintCategories later repaints. A switch
 * goes through ChangeCategory, which paints the tabs, swaps the lists, raises the tab's event and
 * then redraws. The linked widgets are held weakly and checked on use, so a partly wired screen
 * still works with what it has.
 */
#include "world/friends/FriendCanvas.h"

#include "platform/anim/Tweens.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "world/friends/FriendCategoryBtn.h"
#include "world/friends/FriendListBgPanel.h"
#include "world/friends/FriendRequestListBgPanel.h"
#include "world/friends/RedDot.h"

namespace brisora {

namespace anim = platform::anim;

void FriendCanvas::InitCanvas() {
  categoryBtns.clear();
  for (FriendCategoryBtn* tab : gameObject()->GetComponentsInChildren<FriendCategoryBtn>(true)) {
    tab->InitCategoryBtn(this);
    categoryBtns.emplace_back(tab);
  }
  PaintCategories(FriendCategory::LIST);
  HideLists();
  if (RedDot* dot = friendListRedDot.get()) dot->InitRedDot();
  if (RedDot* dot = requestRedDot.get()) dot->InitRedDot();
  // Scaled to nothing so that the first opening grows from zero, as later ones do after a close.
  if (platform::GameObject* window = bgTr.get()) window->transform().set_localScale({0, 0, 0});
  gameObject()->SetActive(false);
}

void FriendCanvas::ActivePanel(bool _b) {
  platform::GameObject* window = bgTr.get();
  // Stops a closing scale still in progress; left running, its completion would hide a screen that
  // has just been reopened.
  if (window) anim::KillTweens(&window->transform());
  if (_b) {
    // Must come before ChangeCategory: the friend list starts its scroll to the top only when it
    // is active in the hierarchy.
    gameObject()->SetActive(true);
    ChangeCategory(FriendCategory::LIST);
    if (window) anim::TweenScale(window->transform(), {1, 1, 1}, kScaleSeconds).SetEase(anim::Ease::InOutCubic);
    return;
  }
  if (!window) {
    HideLists();
    gameObject()->SetActive(false);
    return;
  }
  // The canvas may be gone before the scale ends, so the callback holds it weakly.
  platform::Weak<FriendCanvas> self(this);
  anim::TweenScale(window->transform(), {0, 0, 0}, kScaleSeconds).SetEase(anim::Ease::InOutCubic).OnComplete([self] {
    if (FriendCanvas* c = self.get()) {
      c->HideLists();
      c->gameObject()->SetActive(false);
    }
  });
}

void FriendCanvas::ChangeCategory(FriendCategory category) {
  PaintCategories(category);
  FriendListBgPanel* list = listBgPanel.get();
  FriendRequestListBgPanel* requests = requestListBgPanel.get();
  if (category == FriendCategory::REQUEST) {
    if (list) list->ActivePanel(false);
    if (requests) requests->ActivePanel(true);
    if (RedDot* dot = requestRedDot.get()) dot->ActiveRedDot(false);
    friendRequestOpenListener.Invoke();
    // Redraws after the event, so that changes its listeners make at once are included.
    if (requests) requests->UpdateFriendPanel();
  } else if (category == FriendCategory::LIST) {
    if (list) list->ActivePanel(true);
    if (requests) requests->ActivePanel(false);
    if (RedDot* dot = friendListRedDot.get()) dot->ActiveRedDot(false);
    friendListOpenListener.Invoke();
    if (list) list->UpdateFriendPanel();
  }
}

void FriendCanvas::PaintCategories(FriendCategory chosen) {
  cur_ = chosen;
  for (const auto& tab : categoryBtns)
    if (FriendCategoryBtn* t = tab.get()) t->ActiveCategory(chosen);
}

void FriendCanvas::LeavePlayer(const std::string& _uid) {
  if (FriendListBgPanel* list = listBgPanel.get()) list->LeavePlayer(_uid);
}

// Stays true while the window scales down, since the object is switched off when the scale ends.
bool FriendCanvas::IsOpen() const { return gameObject()->activeSelf(); }

bool FriendCanvas::IsRequestListOpen() const {
  const FriendRequestListBgPanel* requests = requestListBgPanel.get();
  return requests && requests->IsOpen();
}

bool FriendCanvas::AnyRedDot() const {
  const RedDot* a = friendListRedDot.get();
  const RedDot* b = requestRedDot.get();
  return (a && a->IsShown()) || (b && b->IsShown());
}

void FriendCanvas::HideLists() {
  if (FriendListBgPanel* list = listBgPanel.get()) list->ActivePanel(false);
  if (FriendRequestListBgPanel* requests = requestListBgPanel.get()) requests->ActivePanel(false);
}

}  // namespace brisora
