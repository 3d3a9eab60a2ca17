/*
 * Builds the row of heart pass steps and keeps it in line with the player's hearts. Build makes
 * the scroll area and its empty content, InitMgr fills it with one panel per step, and
 * UpdateHeartPass redraws the panels and moves the scroll. Build has to come first, because
 * InitMgr returns without panels when contentsRectTr is not set. Claims travel upward from a
 * panel's onClaimed to the manager's own.
 */
#include "lobby/rewards/HeartPassManager.h"

#include "app/widgets/UiKit.h"
#include "lobby/rewards/HeartPassDataLoader.h"
#include "lobby/rewards/HeartPassStepPanel.h"
#include "online/player/User.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectMask2D.h"

namespace brisora {

namespace {
// Extra content width after the last step.
constexpr float kEndWidth = 120;
}  // namespace

// Meant to run once: each call appends another full set of panels to usingPanelList.
void HeartPassManager::InitMgr() {
  platform::ui::RectTransform* content = contentsRectTr.get();
  const int n = static_cast<int>(heartPassSetting.heartPassDatas.size());
  if (!content || n == 0) return;
  platform::Weak<HeartPassManager> self(this);
  for (int i = 0; i < n; ++i) {
    HeartPassStepPanel* panel = HeartPassStepPanel::Build(content->gameObject(), i);
    panel->InitPanel(heartPassSetting, i);
    // Looks up the manager's onClaimed at claim time, so the lobby may set it after the panels are
    // built. The weak pointer covers a manager that is already gone.
    panel->onClaimed = [self] {
      if (HeartPassManager* m = self.get(); m && m->onClaimed) m->onClaimed();
    };
    usingPanelList.emplace_back(panel);
  }
  // Seven steps give 260 * 7 + 120 = 1940. The width must be set before UpdateHeartPass, which
  // divides by what lies outside the view.
  content->set_sizeDelta({HeartPassStepPanel::kWidth * static_cast<float>(n) + kEndWidth, content->sizeDelta().y});
  UpdateHeartPass();
}

// Without a user the row is drawn for 0 hearts. The panels and targetPanelIdx are updated even if
// a part of the scroll view is missing.
void HeartPassManager::UpdateHeartPass() {
  User* user = User::Instance();
  const int hearts = user ? user->GetTotalHeartCount(false) : 0;
  for (auto& panel : usingPanelList)
    if (panel) panel->UpdatePanel(heartPassSetting, hearts);
  targetPanelIdx = HeartPassDataLoader::TargetPanel(heartPassSetting, hearts);
  platform::ui::ScrollRect* scroll = scrollRect.get();
  platform::ui::RectTransform* content = contentsRectTr.get();
  platform::ui::RectTransform* view = scroll ? scroll->viewport() : nullptr;
  if (!scroll || !content || !view) return;
  // When every goal is reached the target is kNoTarget, which fails ScrollFor's panel count test
  // and scrolls to the far end.
  scroll->set_horizontalNormalizedPosition(HeartPassDataLoader::ScrollFor(
      targetPanelIdx, static_cast<int>(usingPanelList.size()) + 1, view->rect().width, content->sizeDelta().x));
}

HeartPassManager* HeartPassManager::Build(platform::GameObject* parent) {
  using K = UiKit;
  platform::GameObject* area = K::Rect("heartPassMgr", parent, {{960, 320}, {0, 0}});
  auto* manager = area->AddComponent<HeartPassManager>();
  auto* scroll = area->AddComponent<platform::ui::ScrollRect>();
  scroll->set_vertical(false);
  scroll->set_movementType(platform::ui::ScrollRect::MovementType::Clamped);
  platform::GameObject* viewport = K::Rect("Viewport", area, K::Box::Fill());
  viewport->AddComponent<platform::ui::RectMask2D>();
  K::Image("dragArea", viewport, K::Box::Fill(), {0, 0, 0, 0});
  // Starts with no width; InitMgr sets it once the number of steps is known.
  platform::GameObject* content = K::Rect("contents", viewport, {{0, 320}, {0, 0}, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}});
  scroll->set_viewport(viewport->GetComponent<platform::ui::RectTransform>());
  scroll->set_content(content->GetComponent<platform::ui::RectTransform>());
  manager->scrollRect = scroll;
  manager->contentsRectTr = content->GetComponent<platform::ui::RectTransform>();
  return manager;
}

}  // namespace brisora
