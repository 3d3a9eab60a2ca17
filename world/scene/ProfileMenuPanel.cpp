#include "world/scene/ProfileMenuPanel.h"

#include "platform/anim/Ease.h"
#include "platform/anim/TransformTweens.h"
#include "platform/anim/Tween.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "world/character/Character.h"
#include "world/scene/CharCanvasManager.h"
#include "world/portrait/ScreenAnchor.h"

namespace brisora {

namespace {

void CloseThroughCanvas() {
  if (CharCanvasManager* canvas = CharCanvasManager::Instance()) canvas->ActiveProfileMenu(false, nullptr);
}

}  // namespace

void ProfileMenuPanel::InitProfileMenu() {
  tr = &transform();
  ActiveProfileMenu(false, nullptr);
}

void ProfileMenuPanel::ActiveProfileMenu(bool show, world::Character* c) {
  CancelInvoke();
  if (!c) return;
  if (!show) {
    targetChar = nullptr;
    userId_.clear();
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  transform().set_localScale({0, 0, 1});
  platform::anim::TweenScale(transform(), 1, kOpenSeconds).SetEase(platform::anim::Ease::InOutCubic);
  targetChar = c;
  userId_ = c->userId();
  if (platform::ui::Label* nick = txt_nick.get()) nick->set_text(c->worldCharInfo().charData.name);
  UpdateProfileMenu();
  Invoke(CloseThroughCanvas, kAutoCloseSeconds);
}

void ProfileMenuPanel::UpdateProfileMenu() {
  world::Character* c = targetChar.get();
  if (!c) {
    if (!userId_.empty()) CloseThroughCanvas();
    return;
  }
  platform::GameObject* anchor = c->profileMenuTr ? c->profileMenuTr.get() : c->gameObject();
  if (auto* rect = gameObject()->GetComponent<platform::ui::RectTransform>())
    ScreenAnchor::Place(*rect, anchor->transform().position());
}

void ProfileMenuPanel::LeavePlayer(const std::string& uId) {
  if (!userId_.empty() && userId_ == uId) CloseThroughCanvas();
}

void ProfileMenuPanel::CloseFromButton() { CloseThroughCanvas(); }

}  // namespace brisora
