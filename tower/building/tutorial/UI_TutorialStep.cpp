/*
 * Finds a step's target by name and keeps the blocker, tap area, bubble and skip button in line
 * with whether it is there. OnEnable forgets the last target and runs Update at once; after that
 * Update keeps target_ while it is active and otherwise searches at intervals. Show hands target_
 * to the follower on the tap area, so target_ must be up to date before Show is called. A step
 * without target names skips the search and only sets its blocker and bubble.
 */
#include "tower/building/tutorial/UI_TutorialStep.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "tower/building/hud/LobbyHud.h"
#include "tower/building/tutorial/UI_TutorialHandFollowTransform.h"

namespace brisora {

namespace {

// Update comes through here every frame, so an object already in the wanted state is left alone.
void SetActive(const platform::Weak<platform::GameObject>& go, bool on) {
  if (platform::GameObject* g = go.get(); g && g->activeSelf() != on) g->SetActive(on);
}

}  // namespace

void UI_TutorialStep::Tap() {
  for (const auto& action : onTap)
    if (action) action();
}

void UI_TutorialStep::ForwardTap() const {
  platform::GameObject* t = target_.get();
  auto* button = t ? t->GetComponent<platform::ui::Button>() : nullptr;
  // A button that is not interactable ignores the forwarded tap, as it would a real one.
  if (button && button->interactable()) button->onClick.Invoke();
}

void UI_TutorialStep::OnEnable() {
  target_.Reset(nullptr);
  missing_ = 0;
  // Starting at the full interval makes the Update call below search right away instead of 0.25
  // seconds later.
  sinceSearch_ = kSearchSeconds;
  SetActive(skipButton, false);
  Show(false);
  Update();
}

void UI_TutorialStep::PlaceBubble(bool low) {
  platform::GameObject* b = bubble.get();
  if (!b) return;
  platform::Vector3 at = b->transform().localPosition();
  // a high bubble stands below the app's banner, as the lobby's top controls do
  at.y = low ? bubbleLowY : bubbleHighY - LobbyHud::TopInset();
  if (at.y != b->transform().localPosition().y) b->transform().set_localPosition(at);
}

void UI_TutorialStep::Update() {
  if (targetNames.empty()) {
    SetActive(blocker, blocking);
    PlaceBubble(false);
    return;
  }
  platform::GameObject* t = target_.get();
  // An inactive target counts as lost for this frame, but target_ keeps it until the next search,
  // so it is picked up again if it comes back before then.
  if (t && !t->activeInHierarchy()) t = nullptr;
  // The clock runs only while there is no active target, which limits the search by name to about
  // four times a second.
  if (!t && (sinceSearch_ += platform::Time::deltaTime()) >= kSearchSeconds) {
    sinceSearch_ = 0;
    t = FindFirstActive(targetNames);
    target_.Reset(t);
  }
  Show(t != nullptr);
  if (t) {
    missing_ = 0;
    SetActive(skipButton, false);
    platform::GameObject* area = tapTarget.get();
    auto* rect = area ? area->GetComponent<platform::ui::RectTransform>() : nullptr;
    auto* targetRect = t->GetComponent<platform::ui::RectTransform>();
    if (area) area->transform().set_position(t->transform().position());  // at once, not only from the next frame
    PlaceBubble(t->transform().position().y > transform().position().y);
    if (rect && targetRect) {
      // Converts the target's size into the tap area's own units: a target 200 wide at world scale
      // 0.5 needs a width of 100 in an area at scale 1. The lower bound avoids division by zero,
      // and the x scale serves for both width and height.
      const float scale = t->transform().lossyScale().x / std::max(1e-4f, area->transform().lossyScale().x);
      const platform::Rect r = targetRect->rect();
      rect->set_sizeDelta(platform::Vector2{r.width, r.height} * scale);
    }
  } else if ((missing_ += platform::Time::deltaTime()) >= skipAfter) {
    SetActive(skipButton, true);
  }
}

void UI_TutorialStep::Show(bool found) {
  SetActive(blocker, found || (targetNames.empty() && blocking));
  SetActive(tapTarget, found);
  if (platform::GameObject* area = tapTarget.get())
    if (auto* follow = area->GetComponent<UI_TutorialHandFollowTransform>()) follow->targetTrans = target_;
}

platform::GameObject* UI_TutorialStep::FindFirstActive(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    const size_t slash = name.find('/');
    // Without a slash, npos as the length takes the whole name. With "a/b/c" the object "a" is
    // found first and "b/c" is then looked up under it.
    platform::GameObject* go = platform::GameObject::Find(std::string_view(name).substr(0, slash));
    if (go && slash != std::string::npos) go = go->FindChild(std::string_view(name).substr(slash + 1));
    if (go && go->activeInHierarchy()) return go;
  }
  return nullptr;
}

}  // namespace brisora
